/*
 * Runs the use cycle shared by the items: Use swaps the idle look for the active one and turns the
 * collider on, and Withdraw swaps back and returns control. Subclasses add their behaviour in
 * OnUse and OnWithdraw, which run last in their step. The available and inUse flags gate Use, so a
 * second use waits until the first is withdrawn.
 */
#include "proto/items/CharacterItem.hpp"

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "proto/hero/Hero.hpp"

namespace Proto {

void CharacterItem::Describe(Engine::TypeBuilder<CharacterItem>& t) {
    t.Field("removeControlWhileInUse", &CharacterItem::removeControlWhileInUse)
        .Field("actionDuration", &CharacterItem::actionDuration)
        .Field("available", &CharacterItem::available)
        .Field("inUse", &CharacterItem::inUse);
}

void CharacterItem::Awake() {
    owner = GetComponentInParent<Hero>();
    col2D = GetComponentInChildren<Engine::Collider2D>(true);
    idleSprite = GetComponent<Engine::SpriteRenderer>();
    soundOnUse = GetComponent<Engine::AudioSource>();
    const auto& children = GetTransform().Children();
    // The active look is the first child's sprite, so the order of children matters; with no
    // children the handle stays empty.
    activeSprite = children.empty() ? nullptr : children.front()->Owner().GetComponent<Engine::SpriteRenderer>();
}

void CharacterItem::Use(const std::any& data) {
    if (!available || inUse) return;
    if (removeControlWhileInUse)
        if (Hero* hero = owner.Get(); hero && hero->character) hero->character->SetInputEnabled(false);
    // With a duration of 0 no timer is set, and the item stays in use until something else ends
    // it.
    if (actionDuration > 0) Invoke("Withdraw", actionDuration);
    if (Engine::AudioSource* sound = soundOnUse.Get()) sound->Play();
    if (Engine::Collider2D* c = col2D.Get()) c->SetEnabled(true);
    if (Engine::SpriteRenderer* s = idleSprite.Get()) s->SetEnabled(false);
    if (Engine::SpriteRenderer* s = activeSprite.Get()) s->SetEnabled(true);
    // Set before OnUse, so an OnUse that withdraws at once still leaves the flag false.
    inUse = true;
    OnUse(data);
}

void CharacterItem::Withdraw() {
    if (Engine::Collider2D* c = col2D.Get()) c->SetEnabled(false);
    // Control comes back whether or not this item took it, unless a pick-up holds it.
    if (Hero* hero = owner.Get()) hero->ItemReleasesControl();
    if (Engine::SpriteRenderer* s = idleSprite.Get()) s->SetEnabled(true);
    if (Engine::SpriteRenderer* s = activeSprite.Get()) s->SetEnabled(false);
    inUse = false;
    OnWithdraw();
}

void CharacterItem::MakeAvailable() {
    available = true;
    // OnWithdraw therefore also runs when an item is gained, without a use before it; the bomb and
    // the rod rely on this.
    Withdraw();
}

void CharacterItem::MakeUnavailable() {
    available = false;
    if (Engine::SpriteRenderer* s = idleSprite.Get()) s->SetEnabled(false);
    if (Engine::SpriteRenderer* s = activeSprite.Get()) s->SetEnabled(false);
    inUse = false;
    if (Engine::Collider2D* c = col2D.Get()) c->SetEnabled(false);
}

}  // namespace Proto
