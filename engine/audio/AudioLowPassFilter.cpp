/*
 * Turns a cutoff frequency into one gain for the high frequencies, by evaluating a first-order
 * low-pass at a fixed reference frequency. An inactive filter gives 1.
 */
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/serialization/TypeRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kReferenceHz = 5000.0f;

// A cutoff equal to the reference gives about 0.707.
float FirstOrderResponse(float cutoffHz) {
    const float r = kReferenceHz / cutoffHz;
    return 1.0f / std::sqrt(1.0f + r * r);
}

}  // namespace

float AudioLowPassFilter::HighFrequencyGain(float cutoffHz) {
    if (std::isnan(cutoffHz)) return 1;
    if (cutoffHz >= kOpenCutoff) return 1;
    // Keeps zero and negative cutoffs out of the division and the squared ratio, where a negative
    // one would pass for its positive twin.
    cutoffHz = std::max(cutoffHz, kMinCutoff);
    // Relative to the open filter, so the top of the range is exactly "no filtering".
    return std::clamp(FirstOrderResponse(cutoffHz) / FirstOrderResponse(kOpenCutoff), 0.0f, 1.0f);
}

float AudioLowPassFilter::CurrentHighFrequencyGain() const {
    return IsActiveAndEnabled() ? HighFrequencyGain(cutoffFrequency) : 1.0f;
}

void AudioLowPassFilter::Describe(Engine::TypeBuilder<AudioLowPassFilter>& t) {
    t.Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
}

}  // namespace Engine
