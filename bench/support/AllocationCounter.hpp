#pragma once
#include <benchmark/benchmark.h>

namespace BenchSupport {

/// Heap allocations made so far by this binary. The bench support library replaces the global
/// operator new and delete (over malloc and free) to count them.
long Allocations();

/// Puts the allocations made since `before` into the benchmark's "allocs/iter" counter.
void ReportAllocations(benchmark::State& state, long before);

}  // namespace BenchSupport
