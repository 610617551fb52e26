// Stand-in for sanitised builds, whose allocator must not be replaced: no figures.
#include "support/alloc_counter.h"

namespace vk::bench {

size_t HeapInUse() { return 0; }
void ResetHeapPeak() {}
size_t HeapPeak() { return 0; }

}  // namespace vk::bench
