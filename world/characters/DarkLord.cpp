/*
 * Switches a character between an idle and a walking look, moves and shakes the scene on step
 * calls, and suspends the player's input for a time. StartWalking and StopWalking pass through
 * Show, which sets sprites, animators and isWalking together so they agree. The step methods and
 * the input pause share no state with that switch.
 */
#include "world/characters/DarkLord.hpp"

#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

void DarkLord::Describe(Engine::TypeBuilder<DarkLord>& t) {
    t.Field("idleSprite", &DarkLord::idleSprite)
        .Field("walkingSprite", &DarkLord::walkingSprite)
        .Field("idleAnimator", &DarkLord::idleAnimator)
        .Field("walkingAnimator", &DarkLord::walkingAnimator)
        .Field("isWalking", &DarkLord::isWalking);
}

// One flag drives both pairs in opposite directions, so the two looks are not shown together; an
// unset handle is skipped.
void DarkLord::Show(bool walking) {
    if (auto* s = idleSprite.Get()) s->SetEnabled(!walking);
    if (auto* a = idleAnimator.Get()) a->SetEnabled(!walking);
    if (auto* s = walkingSprite.Get()) s->SetEnabled(walking);
    if (auto* a = walkingAnimator.Get()) a->SetEnabled(walking);
    isWalking = walking;
}

// Forces the idle look, even if isWalking was loaded as true.
void DarkLord::Start() { Show(false); }

void DarkLord::StartWalking() {
    if (!isWalking) Show(true);
}

void DarkLord::StopWalking() {
    if (isWalking) Show(false);
}

void DarkLordSteps::Describe(Engine::TypeBuilder<DarkLordSteps>& t) {
    t.Field("darkLordStepSound", &DarkLordSteps::darkLordStepSound)
        .Field("darkLordStepPreset", &DarkLordSteps::darkLordStepPreset);
}

void DarkLordSteps::Start() {
    audioSource = GetComponent<Engine::AudioSource>();
    events = Core::Get<Services::IEventService>();
}

void DarkLordSteps::StepOnePixelRight() {
    // The parent is moved, and this child goes with it; eight calls add up to one unit.
    if (Engine::Transform* parent = GetTransform().Parent()) parent->Translate({0.125f, 0, 0});
}

void DarkLordSteps::StepShake() {
    // Looks the service up again in case Start did not get it.
    if (!events) events = Core::Get<Services::IEventService>();
    if (events) events->Trigger<Services::E_CameraShake>(Services::E_CameraShake{darkLordStepPreset});
    Engine::AudioSource* source = audioSource.Get();
    if (darkLordStepSound && source) {
        source->SetClip(darkLordStepSound);
        source->Play();
    }
}

void DarkLordElevatorButton::DeactivateInputAtTime() {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    hero->SetPlayerInputEnabled(false);
    Engine::Tweens::NewSequence().AppendInterval(time).AppendCallback([] {
        // The hero is looked up afresh, as the one found before the wait may be gone.
        if (Hero* h = Hero::Instance()) h->SetPlayerInputEnabled(true);
    });
}

}  // namespace Brem
