#pragma once
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// Muffles the audio sources on its object: frequencies above `cutoffFrequency` are cut.
/// A disabled filter, or one at kOpenCutoff or above, leaves the sound as it is.
class AudioLowPassFilter : public Component {
public:
    static void Describe(Engine::TypeBuilder<AudioLowPassFilter>& t);

    static constexpr float kOpenCutoff = 22000.0f;
    static constexpr float kMinCutoff = 10.0f;

    /// Hz.
    float cutoffFrequency = kOpenCutoff;

    /// The gain of the high frequencies (at the 5 kHz reference the output filter works with)
    /// for a cutoff: 1 when open, falling as a first-order low-pass falls, 0.12 at 600 Hz.
    static float HighFrequencyGain(float cutoffHz);
    /// The gain for this filter, 1 when it is not active.
    float CurrentHighFrequencyGain() const;
};

}  // namespace Engine
