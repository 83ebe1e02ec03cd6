/*
 * Switches between two sets of movements when the action button goes down, with an animation in
 * between. DoSpecialMove disables the set being left and sets weildStarted, which holds control
 * through ForceMaintainControl. Update then waits for AnimationFinished, changes the animation
 * override, enables the other set, flips weildActive and raises the event. Until that flip
 * weildActive still stands for the old side, and both the set to disable and the animation state
 * are chosen from it.
 */
#include "character/movements/special/SpecialMovement_WeildWeapon.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void SpecialMovement_WeildWeapon::Setup() {
    eventArgs = CharacterEventArgs(character);
    animator = character ? character->Owner().GetComponentInChildren<Engine::Animator>() : nullptr;
    if (!animator.Get())
        Engine::Console::Warning("WeildWeapon requires an animator to check for end of the weild weapon animation");
}

Movement* SpecialMovement_WeildWeapon::Init(Character& c) {
    // Setup reads character, so the references are assigned first.
    AssignReferences(c);
    Setup();
    return this;
}

// The movement data is ignored; the settings are the serialized fields listed in Describe.
Movement* SpecialMovement_WeildWeapon::Init(Character& c, const MovementData&) {
    AssignReferences(c);
    Setup();
    return this;
}

bool SpecialMovement_WeildWeapon::WantsSpecialMove() {
    Input* input = character ? character->GetInput() : nullptr;
    return input && input->GetActionButtonState(actionButton) == ButtonState::DOWN;
}

void SpecialMovement_WeildWeapon::Switch(std::vector<Engine::Handle<Movement>>& movements, bool enabled) {
    // Handles whose movement is gone are skipped.
    for (Engine::Handle<Movement>& m : movements)
        if (Movement* movement = m.Get()) movement->SetEnabled(enabled);
}

void SpecialMovement_WeildWeapon::DoSpecialMove() {
    weildStarted = true;
    Switch(weildActive ? weaponMovements : nonWeaponMovements, false);
}

AnimationState SpecialMovement_WeildWeapon::GetAnimationState() const {
    return weildActive ? AnimationState::ATTACK_WEILD1 : AnimationState::ATTACK_WEILD0;
}

bool SpecialMovement_WeildWeapon::AnimationFinished() const {
    const Engine::Animator* a = animator.Get();
    if (!a) return true;
    // Layer 0 alone decides. A normalizedTime of 1 is one full play: at 0.6 the wield goes on, at
    // 1.0 it ends.
    const Engine::AnimatorStateInfo info = a->GetCurrentStateInfo(0);
    const std::string_view wield = AsString(GetAnimationState());
    // Another state still showing (the wield has not started yet) does not end the wield.
    if (a->HasState(0, Engine::Animator::StringToHash(wield)) && !info.IsName(wield)) return false;
    return info.normalizedTime >= 1;
}

void SpecialMovement_WeildWeapon::Update() {
    if (!weildStarted || !AnimationFinished()) return;
    weildStarted = false;
    if (weildActive) {
        if (character) character->RemoveAnimationOverride(overrideName);
        Switch(nonWeaponMovements, true);
        weildActive = false;
    } else {
        if (character) character->AddAnimationOverride(overrideName);
        Switch(weaponMovements, true);
        weildActive = true;
    }
    // Raised last, so a handler that asks WeildActive or WeildStarted sees the new side and no
    // wield in progress.
    if (WeildedWeapon.HasHandlers()) WeildedWeapon.Raise(*this, eventArgs);
}

void SpecialMovement_WeildWeapon::Describe(Engine::TypeBuilder<SpecialMovement_WeildWeapon>& t) {
    t.Field("overrideName", &SpecialMovement_WeildWeapon::overrideName)
        .Field("actionButton", &SpecialMovement_WeildWeapon::actionButton)
        .Field("weaponMovements", &SpecialMovement_WeildWeapon::weaponMovements)
        .Field("nonWeaponMovements", &SpecialMovement_WeildWeapon::nonWeaponMovements);
}

}  // namespace Stridekit
