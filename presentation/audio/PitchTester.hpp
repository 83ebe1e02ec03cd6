#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Plays the audio source on its object one note higher each time, up a major scale, and back
/// to the first note after the last.
class PitchTester : public Engine::Component {
public:
    float basePitch = 1;
    int currentPitchIndex = 0;
    /// Kept for the scene files; the steps come from `indexToNote`.
    float semitone = 0;
    /// Semitones above the base of each note played in turn.
    std::vector<int> indexToNote{0, 2, 4, 5, 7, 9, 11, 12};

    /// Plays the source at the current note and moves to the next.
    void PlayPitch();
    /// Back to pitch 1 and the first note.
    void ResetPitch();
    /// The pitch factor of note `noteIndex`: one equal-tempered semitone per step of
    /// `indexToNote`; 1 for an index outside it.
    float GetCurrentPitch(int noteIndex) const;

    static void Describe(Engine::TypeBuilder<PitchTester>& t);

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::AudioSource> audioSource_;
};

/// Plays the audio source on its object when asked (a test hook bound in scenes).
class SoundTester : public Engine::Component {
public:
    void Test();
};

}  // namespace Brem
