/*
 * Sends "Respawn" to whatever enters a trigger, picks a random sprite for a cloud and schedules an
 * object's timed destruction.
 */
#include "proto/world/SmallWorldObjects.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "world/WorldRandom.hpp"

namespace Proto {

void KillZone::OnTriggerEnter2D(Engine::Collider2D& other) { other.Owner().SendMessage("Respawn"); }

void Cloud::Describe(Engine::TypeBuilder<Cloud>& t) { t.Field("cloudSprites", &Cloud::cloudSprites); }

void Cloud::Start() {
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    if (!renderer || cloudSprites.empty()) return;
    // The index must stay below the size: three sprites allow 0 to 2, so RangeInt has to exclude
    // its upper bound.
    renderer->sprite = cloudSprites[static_cast<size_t>(Brem::WorldRandom::RangeInt(0, static_cast<int>(cloudSprites.size())))];
}

void DestroyAfterTime::Describe(Engine::TypeBuilder<DestroyAfterTime>& t) {
    t.Field("timeToDestroy", &DestroyAfterTime::timeToDestroy);
}

void DestroyAfterTime::Start() { GetWorld().Destroy(&Owner(), timeToDestroy); }

}  // namespace Proto
