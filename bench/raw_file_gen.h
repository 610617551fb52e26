#pragma once
// Generates raw data files of N records of mixed types, as a surveyor's traverse would hold
// them: instrument points with their foresights, coordinates, elevations, bearings, standard
// errors and comments.

#include <cstdint>
#include <string>

namespace vk::bench {

[[nodiscard]] std::string MakeRawFile(int records, int descLength = 20, uint32_t seed = 1);

}  // namespace vk::bench
