#include "coords/text_points.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "coords/expression.h"
#include "core/text_util.h"

namespace vk {

namespace {

constexpr size_t kReadChunk = 256 * 1024;

// Right-justifies an ID in the point's ID width; false when it is empty, too long, or holds a
// blank or control character (the ID is one word in every file that gets it later).
bool TakeId(std::string_view id, Point& p) {
    if (id.empty() || id.size() > kPointIdWidth) return false;
    for (char c : id)
        if (static_cast<unsigned char>(c) <= ' ' || c == 127) return false;
    p.id.assign(kPointIdWidth - id.size(), ' ');
    p.id.append(id);
    return true;
}

void TakeDescription(std::string_view text, int descLength, Point& p) {
    const size_t width =
        static_cast<size_t>(std::clamp(descLength, 0, static_cast<int>(kPointDescMax)));
    p.description.clear();
    AppendLeft(p.description, TrimmedView(text), width);
}

// North and east must be numbers; the elevation may be blank (none) or a number.
bool TakeCoordinates(std::string_view north, std::string_view east, std::string_view elevation,
                     Point& p) {
    if (!ParseDecimal(TrimmedView(north), p.north) || !ParseDecimal(TrimmedView(east), p.east))
        return false;
    elevation = TrimmedView(elevation);
    p.elevation = kNoElevation;
    return elevation.empty() || ParseDecimal(elevation, p.elevation);
}

// The separated formats: ASCII (","), StarNet and Geolab (" ").
std::optional<Point> ParseSeparated(PointSourceType type, std::string_view line, int descLength) {
    if (type == PointSourceType::Geolab) {
        if (Mid(line, 1, 3) != "NEO") return std::nullopt;
        line = Mid(line, 10);
    }
    // Runs of blanks become one space (tabs count as blanks); the space-separated formats
    // also drop leading ones.
    std::string work;
    work.reserve(line.size());
    for (char c : line) {
        if (c == '\t') c = ' ';
        if (c == ' ' && (work.empty() ? type != PointSourceType::Ascii : work.back() == ' '))
            continue;
        work.push_back(c);
    }
    const char sep = type == PointSourceType::Ascii ? ',' : ' ';
    std::string_view rest = work;
    const std::string_view id = TrimmedView(SplitOff(rest, sep));
    const std::string_view north = SplitOff(rest, sep);
    const std::string_view east = SplitOff(rest, sep);
    const std::string_view elevation = SplitOff(rest, sep);
    Point p;
    if (!TakeId(id, p) || !TakeCoordinates(north, east, elevation, p)) return std::nullopt;
    if (p.elevation == 0.0) p.elevation = kNoElevation;
    // A short code may follow the description after ";".
    std::string_view desc = TrimmedRightView(rest);
    std::string_view code;
    const size_t semi = desc.rfind(';');
    if (semi != std::string_view::npos && desc.size() - semi - 1 <= kPointCodeWidth) {
        code = desc.substr(semi + 1);
        desc = desc.substr(0, semi);
    }
    AppendLeft(p.code, code, kPointCodeWidth);
    TakeDescription(desc, descLength, p);
    return p;
}

// SDR2x and SDR33: fixed columns; the ID without its leading zeros.
std::optional<Point> ParseSdr(bool sdr33, std::string_view line, int descLength) {
    const std::string_view record = Mid(line, 0, 2);
    if (record != "02" && record != "08") return std::nullopt;
    const size_t idWidth = sdr33 ? 16 : 4;
    const size_t width = sdr33 ? 16 : 10;
    const size_t first = sdr33 ? 20 : 8;
    std::string_view id = TrimmedView(Mid(line, 4, idWidth));
    while (id.size() > 1 && id.front() == '0') id.remove_prefix(1);
    Point p;
    if (!TakeId(id, p) || !TakeCoordinates(Mid(line, first, width), Mid(line, first + width, width),
                                           Mid(line, first + 2 * width, width), p))
        return std::nullopt;
    // An instrument station (02) carries its instrument height before the description.
    const size_t desc = first + (record == "02" ? 4 : 3) * width;
    p.code.assign(kPointCodeWidth, ' ');
    TakeDescription(Mid(line, desc, 16), descLength, p);
    return p;
}

}  // namespace

std::optional<Point> ParseTextPointLine(PointSourceType type, std::string_view line,
                                        int descLength) {
    line = Mid(line, 0, kMaxPointLineLength);
    switch (type) {
        case PointSourceType::Ascii:
        case PointSourceType::Geolab:
        case PointSourceType::StarNet:
            return ParseSeparated(type, line, descLength);
        case PointSourceType::Sdr2x:
            return ParseSdr(false, line, descLength);
        case PointSourceType::Sdr33:
            return ParseSdr(true, line, descLength);
        default:
            return std::nullopt;
    }
}

// ---- Lines -----------------------------------------------------------------------------

void TextPointReader::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t end = bytes.find_first_of("\r\n");
        const std::string_view piece = bytes.substr(0, end);
        if (end == std::string_view::npos) {
            // The line goes on in the next piece: keep what may be read of it.
            if (!skipRest_) {
                pending_.append(piece.substr(
                    0, kMaxPointLineLength - std::min(pending_.size(), kMaxPointLineLength)));
                skipRest_ = pending_.size() >= kMaxPointLineLength;
            }
            return;
        }
        if (pending_.empty()) {
            TakeLine(piece);
        } else {
            if (!skipRest_) pending_.append(piece.substr(0, kMaxPointLineLength - pending_.size()));
            TakeLine(pending_);
            pending_.clear();
        }
        skipRest_ = false;
        bytes.remove_prefix(end + 1);
    }
}

void TextPointReader::Finish() {
    if (!pending_.empty()) TakeLine(pending_);
    pending_.clear();
    skipRest_ = false;
}

void TextPointReader::TakeLine(std::string_view line) {
    if (line.empty()) return;
    if (std::optional<Point> p = ParseTextPointLine(type_, line, descLength_))
        out_.push_back(std::move(*p));
}

// ---- Files -----------------------------------------------------------------------------

TextReadResult ReadTextPointFile(const std::string& path, PointSourceType type, int descLength,
                                 const LoadProgress& progress, std::vector<Point>& points) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return TextReadResult::CannotOpen;
    uint64_t size = 0;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long end = std::ftell(file.get());
        size = end > 0 ? static_cast<uint64_t>(end) : 0;
    }
    std::rewind(file.get());

    std::vector<Point> read;
    TextPointReader reader(type, descLength, read);
    std::string chunk(kReadChunk, '\0');
    uint64_t done = 0;
    for (;;) {
        const size_t n = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (n == 0) break;
        reader.Feed(std::string_view(chunk.data(), n));
        done += n;
        if (progress && !progress(done, std::max(size, done))) return TextReadResult::Cancelled;
    }
    // A read error part way counts as a file that cannot be read: nothing half-read is kept.
    if (std::ferror(file.get())) return TextReadResult::CannotOpen;
    reader.Finish();
    if (points.empty()) {
        points = std::move(read);
    } else {
        points.insert(points.end(), std::make_move_iterator(read.begin()),
                      std::make_move_iterator(read.end()));
    }
    return TextReadResult::Ok;
}

}  // namespace vk
