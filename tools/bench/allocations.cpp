/*
 * Replaces the global `new` and `delete` to count allocations separately for each thread.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t bench::Allocations() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  // `malloc(0)` may return null, which would look like a failure here.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
