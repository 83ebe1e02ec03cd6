/*
 * Offers a pedestal to the hero as the thing to interact with, and keeps its lit, spent and broken
 * states. Entering the trigger sets the hero's interactable and leaving clears it; Interact spends
 * the pedestal and has the hero use the whistle with this id. SetPedestalUsed is a separate step
 * that sets the visuals, the collider and the respawn point. Once broken, the pedestal can no
 * longer be lit.
 */
#include "world/interactables/WhistlePedestal.hpp"

#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/Events.hpp"

namespace Brem {

namespace {

Hero* HeroOf(Engine::Collider2D& collider) { return collider.Owner().GetComponent<Hero>(); }

/// Clears the hero's interactable when it is this pedestal.
void ClearInteractable(IInteractable* pedestal) {
    Hero* hero = Hero::Instance();
    if (hero && hero->Interactable() == pedestal) hero->SetInteractable(nullptr);
}

}  // namespace

// --- the pedestal ---

void WhistlePedestal::Describe(Engine::TypeBuilder<WhistlePedestal>& t) {
    t.Field("respawnPoint", &WhistlePedestal::respawnPoint)
        .Field("particles", &WhistlePedestal::particles)
        .Field("used", &WhistlePedestal::used)
        .Field("broken", &WhistlePedestal::broken);
}

void WhistlePedestal::Awake() {
    // The id follows the order of the siblings in the scene, so reordering them changes it.
    id = GetTransform().GetSiblingIndex();
    animator_ = GetComponent<Engine::Animator>();
    collider_ = GetComponent<Engine::Collider2D>();
}

void WhistlePedestal::OnTriggerEnterAction(Engine::Collider2D& collider) {
    if (used || broken) return;
    if (Hero* hero = HeroOf(collider)) hero->SetInteractable(this);
}

void WhistlePedestal::OnTriggerExitAction(Engine::Collider2D& collider) {
    // Nothing is left to clear here: each path that sets one of these flags to true also clears
    // the interactable.
    if (used || broken) return;
    // The hero may already have entered another interactable's area, and that one must stay set.
    if (Hero* hero = HeroOf(collider); hero && hero->Interactable() == this) hero->SetInteractable(nullptr);
}

void WhistlePedestal::Interact() {
    ClearInteractable(this);
    // Set before UseItem, so IsInteractionAvailable already answers false while the hero acts.
    used = true;
    if (Hero* hero = Hero::Instance()) hero->UseItem(ItemTypes::Whistle, id);
}

void WhistlePedestal::SetPedestalUsed(bool value) {
    Engine::Collider2D* collider = collider_.Get();
    if (broken) {
        if (collider) collider->SetEnabled(false);
        return;
    }
    used = value;
    if (Engine::Animator* animator = animator_.Get()) animator->SetBool("Activated", value);
    Engine::ParticleSystem* ps = particles.Get();
    // Putting the pedestal out makes it usable again, but leaves the session's respawn point as it
    // was.
    if (!value) {
        if (ps) ps->Stop();
        if (collider) collider->SetEnabled(true);
        return;
    }
    ClearInteractable(this);
    const Engine::SceneObject* point = respawnPoint.Get();
    // Without a respawn object the pedestal's own position is used.
    GameplayDirector::SetRespawnPoint((point ? point->GetTransform() : GetTransform()).Position2D(), id);
    if (ps) ps->Play();
    if (collider) collider->SetEnabled(false);
}

void WhistlePedestal::SetPedestalBroken() {
    if (Engine::Animator* animator = animator_.Get()) animator->SetBool("Broken", true);
    if (Engine::ParticleSystem* ps = particles.Get()) ps->Stop();
    broken = true;
    ClearInteractable(this);
}

}  // namespace Brem
