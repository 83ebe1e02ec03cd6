#include "presentation/narration/GameplayLinks.hpp"

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "presentation/camera/LetterboxController.hpp"

namespace Brem::GameplayLinks {

bool IsHero(const Engine::SceneObject& object) {
    // A scene without a run (the test level) has only the player's character.
    const Stridekit::Character* character = object.GetComponentInParent<Stridekit::Character>();
    return character && character->Owner().Layer() == Engine::LayerMask::NameToLayer("Player");
}

void SetHeroInputEnabled(bool) {}

bool HeroJumpDown() { return false; }

void DisablePause(bool) {}

void SetLetterbox(bool on) {
    if (LetterboxController* bars = LetterboxController::Instance()) bars->Set(on);
}

void EndGame(bool) {}

}  // namespace Brem::GameplayLinks
