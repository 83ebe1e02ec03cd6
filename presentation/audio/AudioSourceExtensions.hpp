#pragma once
#include <functional>

namespace Engine {
class AudioSource;
}

namespace Brem {

/// Small helpers for playing level sounds.
class AudioSourceExtensions {
public:
    /// Sets the source's pitch to a value drawn uniformly from [min, max] and plays it.
    static void PlayRandomPitch(Engine::AudioSource& audioSource, float min, float max);

    /// A value drawn uniformly from [min, max], from the sounds' random source.
    static float RandomRange(float min, float max);
    /// Replaces the sounds' random source with one giving values in [0, 1] (tests make the
    /// pitches known); none puts back the own generator.
    static void SetRandomSource(std::function<float()> source);
};

}  // namespace Brem
