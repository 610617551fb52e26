#pragma once
// How a long load reports its progress: told how many of how many units (bytes or points) are
// done, it answers whether to go on. The editor shows a progress dialog whose Cancel button
// makes it answer false; vktool and the tests pass none.

#include <cstdint>
#include <functional>

namespace vk {

using LoadProgress = std::function<bool(uint64_t done, uint64_t total)>;

}  // namespace vk
