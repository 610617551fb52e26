#pragma once
// Counts the bytes the program holds on the heap, so a benchmark can report the peak memory of
// an operation. Link alloc_counter.cpp into exactly one benchmark program to use it.

#include <cstddef>

namespace vk::bench {

// Bytes currently allocated through operator new.
size_t HeapInUse();
// Restarts the peak at the current use; HeapPeak() then reports the highest use since.
void ResetHeapPeak();
size_t HeapPeak();

}  // namespace vk::bench
