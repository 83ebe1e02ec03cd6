// The one replacement of the global operator new and delete in a test binary: a test that wants
// to see allocations arms TestSupport::AllocationCounter around the stretch it measures.
#include "support/AllocationCounter.hpp"

#include <cstdlib>
#include <new>

namespace TestSupport {
bool AllocationCounter::counting = false;
std::size_t AllocationCounter::allocations = 0;
}  // namespace TestSupport

namespace {
void* Allocate(std::size_t size) {
    if (TestSupport::AllocationCounter::counting) ++TestSupport::AllocationCounter::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
