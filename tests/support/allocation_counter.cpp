#include "support/allocation_counter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers need their own allocator in place, and call this hook from it.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// The library's array and non-throwing forms are built on these. Its aligned `delete` calls `free` as well.
void* operator new(std::size_t size) {
    ++allocations;
    void* const memory = std::malloc(std::max<std::size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    void* memory = nullptr;
    const std::size_t boundary = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    return posix_memalign(&memory, boundary, std::max<std::size_t>(size, 1)) == 0 ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace Testing {

AllocationCounter::AllocationCounter() : m_start(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - m_start;
}

}  // namespace Testing
