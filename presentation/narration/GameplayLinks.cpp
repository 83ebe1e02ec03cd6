/*
 * Gathers the narration's requests to the hero, the run director and the letterbox into free
 * functions without state of their own. Each looks up its target at the time of the call, so
 * nothing is cached between scenes.
 */
#include "presentation/narration/GameplayLinks.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"

namespace Brem::GameplayLinks {

// Walks up from the object to a character, so a child collider counts too. The layer tested is
// that of the character's own object, not of the object passed in.
bool IsHero(const Engine::SceneObject& object) {
    // A scene without a run (the test level) has only the player's character.
    const Stridekit::Character* character = object.GetComponentInParent<Stridekit::Character>();
    return character && character->Owner().Layer() == Engine::LayerMask::NameToLayer("Player");
}

void SetHeroInputEnabled(bool enabled) {
    if (Hero* hero = Hero::Instance())
        hero->SetInputState(enabled ? HeroInputState::Enabled : HeroInputState::Disabled);
}

// A missing hero, character or input makes the next step null, and the answer is then false.
bool HeroJumpDown() {
    Hero* hero = Hero::Instance();
    Stridekit::Character* character = hero ? hero->GetCharacter() : nullptr;
    Stridekit::Input* input = character ? character->GetInput() : nullptr;
    return input && input->JumpButton() == Stridekit::ButtonState::DOWN;
}

void DisablePause(bool disabled) {
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(disabled);
}

void SetLetterbox(bool on) {
    if (LetterboxController* bars = LetterboxController::Instance()) bars->Set(on);
}

void EndGame(bool withTransition) {
    GameplayDirector::EndGame(withTransition);  // nothing without a run
}

}  // namespace Brem::GameplayLinks
