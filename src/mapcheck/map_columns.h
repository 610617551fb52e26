#pragma once
// Captions of the map check grid: column 0 reads "Set"; columns 1 to 8 are the fields of a
// course, the first captioned by the file's direction form.

#include <string>

#include "mapcheck/map_options.h"

namespace vk {

// The caption of a column (0 to 8); empty for any other column.
[[nodiscard]] std::string MapColumnCaption(int column, const MapFileOptions& options);

}  // namespace vk
