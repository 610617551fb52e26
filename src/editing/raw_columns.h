#pragma once
// Column captions of the raw data grid. The header row shows the captions of the
// record type of the current row; some depend on the file's settings: the angle column on the
// traverse-angle setting, the coordinate columns on the coordinate order, the Reference
// Bearing's third column on the direction, the distance columns on the record's form.

#include <array>
#include <string>

#include "platform/file_settings.h"

namespace vk {

// Data columns of the raw data grid, numbered 1 to 10.
inline constexpr int kRawColumnCount = 10;

// The caption of a data column (1 to 10) for a record type under the file's settings; empty
// for a column the type does not use and for types shown in no row.
[[nodiscard]] std::string RawColumnCaption(int type, int column, const FileSettings& settings);

// The ten captions of a record type's row, column 1 first.
[[nodiscard]] std::array<std::string, kRawColumnCount> RawColumnCaptions(
    int type, const FileSettings& settings);

}  // namespace vk
