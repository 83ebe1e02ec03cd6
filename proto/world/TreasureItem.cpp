/*
 * Bobs a treasure around its starting point until the hero enters its trigger, then hands it over
 * and shows particles after a delay. The picked flag ends both the bobbing and any further pickup.
 */
#include "proto/world/TreasureItem.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "proto/hero/Hero.hpp"

namespace Proto {

void TreasureItem::Describe(Engine::TypeBuilder<TreasureItem>& t) {
    t.Field("skill", &TreasureItem::skill)
        .Field("amplitude", &TreasureItem::amplitude)
        .Field("floatSpeed", &TreasureItem::floatSpeed)
        .Field("localizedNameToDisplay", &TreasureItem::localizedNameToDisplay)
        .Field("picked", &TreasureItem::picked)
        .Field("itemCollectedParticlesPrefab", &TreasureItem::itemCollectedParticlesPrefab);
}

void TreasureItem::Start() { startPosition = GetTransform().Position(); }

void TreasureItem::Update() {
    if (picked) return;
    // With amplitude 0.05 the offset swings between -0.05 and 0.05.
    const float bob = amplitude * static_cast<float>(std::sin(Engine::Time::TimeSinceStart() * floatSpeed));
    // Offsets from the stored start, not the current position, so the bobbing cannot drift.
    GetTransform().SetPosition(startPosition + Engine::Vec3{0, bob, 0});
}

void TreasureItem::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (picked) return;
    Hero* hero = other.Owner().GetComponent<Hero>();
    if (!hero) return;
    // Set before the hero is called, so a repeated trigger event during the handover returns
    // early.
    picked = true;
    if (auto* own = GetComponent<Engine::Collider2D>()) own->SetEnabled(false);
    hero->PickTreasure(Owner(), skill, localizedNameToDisplay);
    // Scheduled by name, so the text must match the method.
    Invoke("DisplayParticles", kParticlesDelay);
}

void TreasureItem::DisplayParticles() {
    if (!itemCollectedParticlesPrefab) return;
    // In front of the treasure, towards the camera; it goes with the treasure.
    Engine::SceneObject* p = Engine::Templates::Instantiate(*itemCollectedParticlesPrefab, &GetTransform(),
                                                                 GetTransform().Position() + Engine::Vec3{0, 0, -1});
    if (p) p->GetTransform().SetRotation(0);
}

}  // namespace Proto
