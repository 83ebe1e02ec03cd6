#include "kit/util/KitRandom.hpp"

#include <random>

namespace Stridekit {

namespace {

struct RandomState {
    std::mt19937 generator{0x51d3u};
    KitRandom::Source source;
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

int KitRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    RandomState& s = State();
    if (s.source) {
        const int value = s.source(minInclusive, maxExclusive);
        // A source that answers outside the range is held to it, so callers can rely on the range.
        if (value < minInclusive) return minInclusive;
        if (value >= maxExclusive) return maxExclusive - 1;
        return value;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(s.generator);
}

void KitRandom::Seed(uint32_t seed) {
    RandomState& s = State();
    s.generator.seed(seed);
    s.source = nullptr;
}

void KitRandom::SetSource(Source source) { State().source = std::move(source); }

}  // namespace Stridekit
