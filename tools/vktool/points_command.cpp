// points: the points of a coordinate file or a text point file, loaded as the Select Points
// dialog loads them, one line each in load order.

#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "coords/expression.h"
#include "coords/point_loader.h"
#include "core/text_util.h"
#include "platform/app_state.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "stderr_ui.h"

namespace vktool {
namespace {

// Each line has six fields and five tabs. For a point without elevation, the elevation field is
// empty, so two tabs fall side by side. For example, ID "P1 " with an empty code starts "P1\t\t".
void PrintPoint(const vk::Point& p) {
    std::string line = vk::Trimmed(p.id);
    for (const std::string& field :
         {vk::Trimmed(p.code), vk::FormatCoordinate(p.north), vk::FormatCoordinate(p.east),
          p.HasElevation() ? vk::FormatCoordinate(p.elevation) : std::string(),
          vk::Trimmed(p.description)}) {
        line += '\t';
        line += field;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

int RunPoints(const std::vector<std::string>& operands) {
    // The type stays unset until --type names one; if --type is given more than once, the last one
    // wins.
    std::optional<vk::PointSourceType> type;
    std::string path;
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string& a = operands[i];
        // Both "--type T" and "--type=T" are accepted; substr(7) skips the seven characters of
        // "--type=". A trailing "--type" with nothing after it passes an empty name to the lookup.
        if (a == "--type" || a.rfind("--type=", 0) == 0) {
            const std::string name =
                a == "--type" ? (i + 1 < operands.size() ? operands[++i] : "") : a.substr(7);
            type = vk::SourceTypeForName(name);
            if (!type) return Usage("unknown point file type '" + name + "'");
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage("unknown option " + a);
        } else if (!path.empty()) {
            return Usage("points takes one file");
        } else {
            path = a;
        }
    }
    if (path.empty()) return Usage("points takes one file");
    // Without --type, the extension decides. If the type is still empty, the check below gives a
    // usage error that asks for --type.
    if (!type) type = vk::SourceTypeForExtension(vk::ExtensionOf(path), vk::PointSourceType::Sdr33);
    if (!type) return Usage("cannot tell the kind of points file of " + path + "; give --type");

    vk::StderrUi ui;
    vk::AppState app;
    // Only coordinate files have their path passed through MatchNameCase; text point files are
    // opened under the path exactly as given.
    vk::PointSourceFile source{vk::IsCoordinateFile(*type) ? vk::MatchNameCase(path) : path, *type};
    // Existence is checked before loading, so a missing file gives the editor's own message and
    // status 2.
    if (!vk::FileExists(source.path)) {
        ui.Tell("ERROR: File does not exist.");
        return kExitUsage;
    }
    std::vector<vk::Point> points;
    // Empty maps to status 1, and every other status apart from Loaded maps to 2, matching the
    // exit statuses in the help text.
    switch (vk::LoadPoints(app, ui, source, app.descLength, nullptr, points)) {
        case vk::PointLoadStatus::Loaded:
            break;
        case vk::PointLoadStatus::Empty:
            return kExitRefused;
        default:
            return kExitUsage;
    }
    // Nothing is printed unless the whole load succeeded; points are printed in the vector's
    // order, which is the load order.
    for (const vk::Point& p : points) PrintPoint(p);
    return kExitOk;
}

}  // namespace

const Command kPointsCommand = {
    "points",
    "  points [--type T] FILE  List the points of a coordinate file or a text point file.\n",
    "points lists the points of FILE as the editor's Select Points dialog loads them, in load\n"
    "order (key order for a coordinate file), one line each: ID, code, north, east, elevation\n"
    "and description, separated by tabs; ID, code and description without padding blanks;\n"
    "north, east and elevation with ten decimals; an empty field for a point without\n"
    "elevation. T is vkc or crd (coordinate files), asc (ASCII), neo (Geolab), pts (StarNet),\n"
    "sdr2x or sdr33; without --type it follows from the extension (.dat means SDR33). A\n"
    "coordinate file whose header counts its points wrong is listed in full and its header\n"
    "repaired, as the dialog does. The dialog's messages go to standard error. Exit status\n"
    "1 when the file holds no point, 2 when it cannot be read or is damaged.\n",
    RunPoints,
};

}  // namespace vktool
