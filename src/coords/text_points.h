#pragma once
// The text point files of data collectors and adjustment programs: ASCII (comma-separated),
// Geolab ("NEO" lines), StarNet (space-separated), SDR2x and SDR33 (fixed columns, record
// types 02 and 08). Every line that holds no point of the format (other record types,
// headers, comments, damaged lines) is passed over. Points read from text count as points of
// the newest coordinate layout: IDs right-justified in 10 characters, 4-character codes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coords/load_progress.h"
#include "coords/point.h"
#include "coords/point_source.h"

namespace vk {

// The part of a line that is read; the rest of a longer line is passed over (no point line
// comes near it).
inline constexpr size_t kMaxPointLineLength = 4096;

// The point a line (without its line end) holds, its description blank-padded (or cut) to
// descLength; nothing when the line holds no point. type is one of the five text kinds.
[[nodiscard]] std::optional<Point> ParseTextPointLine(PointSourceType type, std::string_view line,
                                                      int descLength);

// Cuts bytes into lines (ended by LF, CR or CR LF) and appends the point of every line that
// holds one. Bytes may come in pieces of any size; Finish takes the last line.
class TextPointReader {
public:
    TextPointReader(PointSourceType type, int descLength, std::vector<Point>& out)
        : type_(type), descLength_(descLength), out_(out) {}

    void Feed(std::string_view bytes);
    void Finish();

private:
    void TakeLine(std::string_view line);

    PointSourceType type_;
    int descLength_;
    std::vector<Point>& out_;
    std::string pending_;    // the start of a line that the last piece cut
    bool skipRest_ = false;  // pending_ is full: the rest of this line is passed over
};

enum class TextReadResult { Ok, CannotOpen, Cancelled };

// Reads a text point file whole, appending its points; reports progress in bytes. On
// CannotOpen and Cancelled points is left as it was.
[[nodiscard]] TextReadResult ReadTextPointFile(const std::string& path, PointSourceType type,
                                               int descLength, const LoadProgress& progress,
                                               std::vector<Point>& points);

}  // namespace vk
