#pragma once
// Allocation failures on demand, for the test program that links alloc_failure.cpp (it replaces
// the global operator new and delete): the chosen allocation throws std::bad_alloc, as a real
// one does when memory runs out. The sanitizers' own allocator never throws, so this is how
// the program's answer to running out of memory is tested under them.

namespace vk::test {

// Makes the allocation that comes after `count` more successful ones throw std::bad_alloc,
// once; a negative count disarms.
void FailAllocationAfter(long count);

// Whether the armed failure has happened since it was armed.
[[nodiscard]] bool AllocationFailed();

}  // namespace vk::test
