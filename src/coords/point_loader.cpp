#include "coords/point_loader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <new>
#include <system_error>

#include "coords/coord_file.h"
#include "coords/text_points.h"
#include "core/string_table.h"
#include "core/text_util.h"
#include "platform/app_state.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "store/app_store.h"
#include "store/indexed_store.h"
#include "store/store_errors.h"

namespace vk {

namespace {

// How many points a coordinate file load reads between two reports of its progress.
constexpr size_t kProgressEvery = 4096;

constexpr const char* kTooLong =
    "\" %1 \"\nis too long for file %2,\nonly %3 characters are accepted.";

bool RefuseLong(Ui& ui, const std::string& part, size_t limit, const char* what) {
    if (part.size() <= limit) return false;
    // The message has a third placeholder, which the string-table formatter does not know.
    std::string text = kTooLong;
    text.replace(text.find("%3"), 2, std::to_string(limit));
    ui.Tell(FormatMessageText(text, part, what), MsgIcon::Exclamation);
    return true;
}

}  // namespace

std::string MatchNameCase(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
    const std::filesystem::path p(path);
    const std::filesystem::path folder =
        p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    const std::string wanted = p.filename().string();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != wanted.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < name.size(); ++i)
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(wanted[i]));
        if (same) return p.has_parent_path() ? (folder / name).string() : name;
    }
    return path;
}

std::optional<PointSourceFile> ResolvePointSource(std::string_view name, PointSourceType current,
                                                  Ui& ui) {
    std::string path = Trimmed(name);
    if (path.empty()) return std::nullopt;
    const std::string folder = FolderOf(path);
    const std::string extension = ExtensionOf(path);
    const std::string base = BaseNameOf(path);
    if (RefuseLong(ui, folder, kMaxFolderLength, "path") ||
        RefuseLong(ui, base, kMaxNamePartLength, "name") ||
        RefuseLong(ui, extension, kMaxNamePartLength, "extension") ||
        RefuseLong(ui, path, kMaxPathLength, "full path"))
        return std::nullopt;

    PointSourceFile source;
    source.type = current;
    if (extension.empty()) {
        path += SourceInfo(current).extension;
    } else if (std::optional<PointSourceType> type = SourceTypeForExtension(extension, current)) {
        source.type = *type;
    }
    source.path = IsCoordinateFile(source.type) ? MatchNameCase(path) : path;
    if (!FileExists(source.path)) {
        ui.Tell("ERROR: File does not exist.", MsgIcon::Exclamation);
        return std::nullopt;
    }
    return source;
}

namespace {

// Walks a coordinate file in key order into points. The file is read only; when the number of
// points differs from the header's count, the count alone is put right afterwards.
PointLoadStatus WalkCoordFile(CoordFile& file, Ui& ui, const LoadProgress& progress,
                              std::vector<Point>& points) {
    auto failed = [&](const char* message) {
        ui.Tell(message, MsgIcon::Exclamation);
        points.clear();
        return PointLoadStatus::Failed;
    };
    // The first point follows the header record, whose key is all zero bytes.
    Point point;
    std::string key;
    if (file.header.count == 0 ||
        ReadNextPoint(file, std::string(kPointIdWidth, '\0'), point, &key) != 1) {
        ui.Tell("File is EMPTY", MsgIcon::Exclamation);
        return PointLoadStatus::Empty;
    }
    // A walk that goes on for 100 points beyond the count has left the file the header tells of.
    const uint64_t limit = static_cast<uint64_t>(file.header.count) + 100;
    std::vector<uint8_t> record;
    try {
        // Room for every point and for the read that finds the end.
        points.reserve(std::min<size_t>(file.header.count, CoordRecordCapacity(file)) + 1);
        points.push_back(std::move(point));
        for (;;) {
            // Each point is read into its place in the list.
            const int next = ReadFollowingPoint(file, key, points.emplace_back(), record);
            if (next <= 0) points.pop_back();
            if (next == 0) break;
            if (next < 0) return failed("File Format ERROR");
            if (points.size() >= limit) return failed("File Format ERROR");
            if (progress && points.size() % kProgressEvery == 0 &&
                !progress(points.size(), file.header.count)) {
                points.clear();
                return PointLoadStatus::Cancelled;
            }
        }
    } catch (const std::bad_alloc&) {
        return failed("Memory ERROR.");
    }
    return PointLoadStatus::Loaded;
}

PointLoadStatus LoadCoordFile(AppState& app, Ui& ui, const PointSourceFile& source,
                              const LoadProgress& progress, std::vector<Point>& points) {
    points.clear();
    if (StartStore(app) != kStoreOk) {
        ui.Tell("ERROR initialize store.", MsgIcon::Exclamation);
        return PointLoadStatus::Failed;
    }
    IndexedStore& store = *RunningStore(app);
    CoordFile& file = CoordContext(app, 0);
    PointLoadStatus status = PointLoadStatus::Failed;
    if (!NameCoordFile(file, source.path, source.type == PointSourceType::Vkc ? 3 : 0) ||
        OpenCoordFile(store, file, false, true) != 0) {
        ui.Tell("ERROR open coord file", MsgIcon::Exclamation);
    } else {
        status = WalkCoordFile(file, ui, progress, points);
        if (status == PointLoadStatus::Loaded && points.size() != file.header.count) {
            // The header repair: the only write a load makes. A file that may not be written
            // keeps its count; its points are listed all the same.
            CloseCoordFile(file);
            if (OpenCoordFile(store, file, false, false) == 0) {
                file.header.count = static_cast<uint32_t>(points.size());
                (void)WriteCoordHeader(file);
            }
        }
    }
    CloseCoordFile(file);
    (void)ShutDownStore(app);
    return status;
}

}  // namespace

PointLoadStatus LoadPoints(AppState& app, Ui& ui, const PointSourceFile& source, int descLength,
                           const LoadProgress& progress, std::vector<Point>& points) {
    if (IsCoordinateFile(source.type)) return LoadCoordFile(app, ui, source, progress, points);
    std::vector<Point> read;
    switch (ReadTextPointFile(source.path, source.type, descLength, progress, read)) {
        case TextReadResult::Cancelled:
            return PointLoadStatus::Cancelled;
        case TextReadResult::CannotOpen:
            // The name exists but cannot be read (no permission, a folder): say so rather than
            // show an empty list as if the file held no points.
            ui.Tell("ERROR: Cannot read the file.", MsgIcon::Exclamation);
            points.clear();
            return PointLoadStatus::Failed;
        case TextReadResult::Ok:
            break;
    }
    points = std::move(read);
    return points.empty() ? PointLoadStatus::Empty : PointLoadStatus::Loaded;
}

}  // namespace vk
