/*
 * Walks a source's pitch through a table of semitone offsets, with the index kept between calls as
 * the place in the scale.
 */
#include "presentation/audio/PitchTester.hpp"

#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

namespace {
// The twelfth root of two: twelve such steps double the pitch.
constexpr float kSemitone = 1.0594631f;
}

void PitchTester::Describe(Engine::TypeBuilder<PitchTester>& t) {
    t.Field("basePitch", &PitchTester::basePitch)
        .Field("currentPitchIndex", &PitchTester::currentPitchIndex)
        .Field("semitone", &PitchTester::semitone)
        .Field("indexToNote", &PitchTester::indexToNote);
}

void PitchTester::Awake() { audioSource_ = Engine::Handle<Engine::AudioSource>(GetComponent<Engine::AudioSource>()); }

float PitchTester::GetCurrentPitch(int noteIndex) const {
    if (noteIndex < 0 || noteIndex >= static_cast<int>(indexToNote.size())) return 1;
    // An offset of 7 gives about 1.498 and 12 gives about 2.
    return std::pow(kSemitone, static_cast<float>(indexToNote[static_cast<size_t>(noteIndex)]));
}

void PitchTester::PlayPitch() {
    Engine::AudioSource* source = audioSource_.Get();
    if (source) {
        source->Play();
        source->pitch = basePitch * GetCurrentPitch(currentPitchIndex);
    }
    const int count = static_cast<int>(indexToNote.size());
    // The index advances even without a source. With the eight default entries 7 wraps to 0; the
    // count check avoids a remainder by zero for an empty table.
    currentPitchIndex = count > 0 ? (currentPitchIndex + 1) % count : 0;
}

void PitchTester::ResetPitch() {
    if (Engine::AudioSource* source = audioSource_.Get()) source->pitch = 1;
    currentPitchIndex = 0;
}

void SoundTester::Test() {
    if (Engine::AudioSource* source = GetComponent<Engine::AudioSource>()) source->Play();
}

}  // namespace Brem
