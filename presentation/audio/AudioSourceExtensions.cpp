/*
 * Draws uniform random values for sound pitches, either from a replaceable function or, when none
 * is set, from one generator seeded on first use.
 */
#include "presentation/audio/AudioSourceExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/Repeatable.hpp"
#include "engine/audio/AudioSource.hpp"

namespace Brem {

namespace {

std::function<float()>& Source() {
    static std::function<float()> source;
    return source;
}

float Unit() {
    if (const auto& source = Source()) return source();
    static std::mt19937 generator{Engine::Repeatable::Seed()};
    // Both ends included, as the range is given.
    std::uniform_real_distribution<float> unit(0.0f, std::nextafter(1.0f, 2.0f));
    // Rounding can yield the bound just above 1, so the clamp keeps the result within [0, 1].
    return std::min(unit(generator), 1.0f);
}

}  // namespace

// A unit draw of 0.75 over -0.1 to 0.1 gives 0.05.
float AudioSourceExtensions::RandomRange(float min, float max) { return min + (max - min) * Unit(); }

void AudioSourceExtensions::SetRandomSource(std::function<float()> source) { Source() = std::move(source); }

void AudioSourceExtensions::PlayRandomPitch(Engine::AudioSource& audioSource, float min, float max) {
    audioSource.pitch = RandomRange(min, max);
    audioSource.Play();
}

}  // namespace Brem
