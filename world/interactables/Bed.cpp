/*
 * Holds an occupant in the bed frame by frame and lets it out again. Activate stores the occupant,
 * the leave condition and the start time; Update then does the waiting and calls Leave once the
 * condition returns true. The occupant handle doubles as the occupied flag, so a bed whose
 * occupant object is gone reads as empty.
 */
#include "world/interactables/Bed.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void Bed::Describe(Engine::TypeBuilder<Bed>& t) {
    t.Field("sleepRequirement", &Bed::sleepRequirement)
        .Field("emptyBedSprite", &Bed::emptyBedSprite)
        .Field("fullBedSprite", &Bed::fullBedSprite)
        .Field("endingAfterWaitForSleep", &Bed::endingAfterWaitForSleep)
        .Field("timeToFallAsleep", &Bed::timeToFallAsleep);
}

void Bed::Start() {
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    audio = GetComponent<Engine::AudioSource>();
}

void Bed::Activate(Engine::SceneObject& requester, std::function<bool()> deactivateCondition) {
    // A second activation leaves the first occupant, its leave condition and its running timer as
    // they are.
    if (Occupied()) return;
    activationTime = Engine::Time::TimeSinceStart();
    LeaveCondition = std::move(deactivateCondition);
    currentContent = Engine::Handle<Engine::SceneObject>(&requester);
    ShowSprites(false);
    if (Engine::SpriteRenderer* r = spriteRenderer.Get()) r->sprite = fullBedSprite;
}

void Bed::ShowSprites(bool show) {
    if (Hero* hero = Hero::Instance()) hero->SetVisible(show);
}

void Bed::Update() {
    Engine::SceneObject* content = currentContent.Get();
    if (!content || !LeaveCondition) return;
    content->GetTransform().SetPosition(GetTransform().Position());
    if (LeaveCondition()) {
        Leave();
        // The frame that ends the stay must not also start the ending.
        return;
    }
    if (endingAfterWaitForSleep == EndingTypes::None || asleep) return;
    // With the default of 10, a stay of exactly 10 seconds still waits and one of 10.1 goes on.
    // After that the requirement is tested again on later frames until it passes.
    if (!(Engine::Time::TimeSinceStart() - activationTime > timeToFallAsleep)) return;
    if (sleepRequirement && !sleepRequirement->CheckRequirement()) return;
    // Stays true after the hero leaves, so a later stay does not load the ending again.
    asleep = true;
    if (Hero* hero = Hero::Instance()) hero->SetInputState(HeroInputState::Blocked);
    GameplayDirector::LoadEnding(endingAfterWaitForSleep, EndingDelay);
}

void Bed::Leave() {
    if (!Occupied()) return;
    ShowSprites(true);
    currentContent = {};
    if (Engine::SpriteRenderer* r = spriteRenderer.Get()) r->sprite = emptyBedSprite;
    LeaveCondition = {};
    if (Engine::AudioSource* a = audio.Get(); a && !a->IsPlaying()) a->Play();
}

}  // namespace Brem
