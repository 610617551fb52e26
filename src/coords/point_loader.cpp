#include "coords/point_loader.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "coords/text_points.h"
#include "core/string_table.h"
#include "core/text_util.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace vk {

namespace {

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

PointLoadStatus LoadPoints(AppState& app, Ui& ui, const PointSourceFile& source, int descLength,
                           const LoadProgress& progress, std::vector<Point>& points) {
    (void)app;
    if (IsCoordinateFile(source.type)) {
        ui.Tell("ERROR open coord file", MsgIcon::Exclamation);
        points.clear();
        return PointLoadStatus::Failed;
    }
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
