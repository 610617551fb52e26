#pragma once
// Loading the points of one source, as the Select Points dialog and `vktool points` do: the
// checks of the name the user gave, then the points of a coordinate file (in key order) or of
// a text point file (in line order). Failures are told through the Ui in the suite's words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coords/load_progress.h"
#include "coords/point.h"
#include "coords/point_source.h"

namespace vk {

class Ui;
struct AppState;

// A file to load points from and the kind it is read as.
struct PointSourceFile {
    std::string path;
    PointSourceType type = PointSourceType::Vkc;
};

// Limits of a file name's parts, in characters.
inline constexpr size_t kMaxFolderLength = 257;
inline constexpr size_t kMaxNamePartLength = 255;
inline constexpr size_t kMaxPathLength = 259;

// The file a name stands for: trimmed; refused with a message when a part is too long or the
// file does not exist; the kind follows from the extension (an extension of no kind keeps
// current), and a name without one gets current's. Nothing for an empty name (no message).
[[nodiscard]] std::optional<PointSourceFile> ResolvePointSource(std::string_view name,
                                                                PointSourceType current, Ui& ui);

enum class PointLoadStatus {
    Loaded,     // points holds the points
    Empty,      // the source holds no point (a coordinate file says so with a message)
    Failed,     // a message said why; no point is kept
    Cancelled,  // the progress callback asked to stop; no point is kept, no message
};

// Replaces points with the points of source. Descriptions are blank-padded (or cut) to
// descLength for text files; coordinate files keep their own length.
[[nodiscard]] PointLoadStatus LoadPoints(AppState& app, Ui& ui, const PointSourceFile& source,
                                         int descLength, const LoadProgress& progress,
                                         std::vector<Point>& points);

// The path of an existing file whose name differs from path's only in case (the suite writes
// its names in upper case); path itself when it exists or when no such file is found.
[[nodiscard]] std::string MatchNameCase(const std::string& path);

}  // namespace vk
