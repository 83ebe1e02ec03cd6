#pragma once
#include <cstddef>

namespace TestSupport {

/// Heap allocations made while `counting` is set. The test support library replaces the global
/// operator new and delete for this; outside an armed stretch they only pass through to malloc and
/// free, so a binary that never arms the counter runs as before.
struct AllocationCounter {
    static bool counting;
    static std::size_t allocations;
};

}  // namespace TestSupport
