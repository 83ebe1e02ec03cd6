#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Brem {

/// A picture that fades in with its own music while the hero stands in the area (and may
/// unlock a secondary goal with a narration on the way); leaving fades it out and brings back
/// the music that played before the hero came in.
class FadeSpriteArea : public TriggerArea {
public:
    Engine::Handle<Engine::SpriteRenderer> renderer;
    float fadeTime = 1;
    float unFadeTime = 1;
    /// Empty: nothing unlocked.
    std::string unlockProgressionID;
    /// Seconds into the fade-in when the goal is unlocked.
    float unlockProgressionAt = 0;
    /// Localization term narrated with the unlock.
    std::string narrationOnEndTransition;
    Engine::AudioClipRef hdMusic;
    float hdLoopAt = 0;

    // --- run-time state ---
    Engine::Sequence sequence;
    Engine::AudioClipRef previousMusic;
    float previousLoopAt = 0;

    static void Describe(Engine::TypeBuilder<FadeSpriteArea>& t);

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;

private:
    /// The hero is inside: a second entry keeps the music remembered at the first.
    bool heroInside_ = false;
};

}  // namespace Brem
