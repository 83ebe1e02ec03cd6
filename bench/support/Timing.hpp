#pragma once
#include <chrono>

namespace BenchSupport {

/// Mean seconds of one call of `f`, called again and again for at least `minSeconds`. For a
/// figure taken beside a benchmark in the same run, so that the two can be divided on a noisy
/// machine.
template <class F> double SecondsPerCall(F&& f, double minSeconds = 0.2) {
    using Clock = std::chrono::steady_clock;
    long calls = 0;
    const auto start = Clock::now();
    std::chrono::duration<double> took{};
    do {
        for (int i = 0; i < 16; ++i) f();
        calls += 16;
        took = Clock::now() - start;
    } while (took.count() < minSeconds);
    return took.count() / static_cast<double>(calls);
}

}  // namespace BenchSupport
