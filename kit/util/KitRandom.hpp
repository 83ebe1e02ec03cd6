#pragma once
#include <cstdint>
#include <functional>

namespace Stridekit {

/// The random numbers of the kit's enemies (their decision components and scripted sequences):
/// one generator for the whole game, seeded so that a run can be replayed, and replaceable by a
/// fixed source in tests.
class KitRandom {
public:
    /// Gives a number in [minInclusive, maxExclusive).
    using Source = std::function<int(int minInclusive, int maxExclusive)>;

    /// A number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Restarts the built-in generator from that seed (and drops a source set in its place).
    static void Seed(uint32_t seed);
    /// Uses `source` instead of the built-in generator; an empty one restores the generator.
    static void SetSource(Source source);
};

}  // namespace Stridekit
