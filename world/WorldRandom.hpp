#pragma once
#include <cmath>
#include <random>

#include "engine/Math.hpp"
#include "engine/Repeatable.hpp"

namespace Brem {

/// The level objects' random draws (pitches, pushes, torques, sways), from one engine seeded
/// through the repeatable seed, so that a repeatable run draws the same values.
class WorldRandom {
public:
    /// Uniform in [from, to].
    static float Range(float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(Engine());
    }
    /// Uniform among the integers from `from` to `to` - 1 (`from` when the range is empty).
    static int RangeInt(int from, int to) {
        if (to <= from) return from;
        return std::uniform_int_distribution<int>(from, to - 1)(Engine());
    }
    /// A point inside the unit circle, uniform over its area.
    static Engine::Vec2 InsideUnitCircle() {
        const float angle = Range(0, 6.2831853f);
        const float r = std::sqrt(Range(0, 1));
        return {std::cos(angle) * r, std::sin(angle) * r};
    }

private:
    static std::mt19937& Engine() {
        static std::mt19937 engine{::Engine::Repeatable::Seed()};
        return engine;
    }
};

}  // namespace Brem
