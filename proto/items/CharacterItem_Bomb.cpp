/*
 * Puts bombs down and blows them up. The item's box stays off until OnWithdraw has set
 * isWithdrawed, which happens when the skill is gained; from then on entering a bomb area creates
 * a bomb at the item's position. The bomb then acts alone: Explode removes what it can break
 * within its radius and finally itself.
 */
#include "proto/items/CharacterItem_Bomb.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Proto {

void CharacterItem_Bomb::Describe(Engine::TypeBuilder<CharacterItem_Bomb>& t) {
    t.Field("bombPrefab", &CharacterItem_Bomb::bombPrefab);
}

void CharacterItem_Bomb::Awake() {
    CharacterItem::Awake();
    box = GetComponent<Engine::BoxCollider2D>();
}

void CharacterItem_Bomb::Update() {
    // Set anew each frame, because the base class switches its own collider off in Withdraw and
    // that may be this same box.
    if (Engine::BoxCollider2D* b = box.Get()) b->SetEnabled(isWithdrawed);
}

void CharacterItem_Bomb::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (other.Owner().Name() != kBombAreaName) return;
    isNextToBomb = true;
    if (bombPrefab) Engine::Templates::Instantiate(*bombPrefab, nullptr, GetTransform().Position());
}

void CharacterItem_Bomb::OnTriggerExit2D(Engine::Collider2D&) { isNextToBomb = false; }

void Bomb::Describe(Engine::TypeBuilder<Bomb>& t) { t.Field("explosionParticles", &Bomb::explosionParticles); }

void Bomb::Explode() {
    std::vector<Engine::Collider2D*> hits;
    Engine::Physics2D::OverlapCircleAll(GetTransform().Position2D(), kBlastRadius, Engine::AllLayers, hits);
    for (Engine::Collider2D* hit : hits) {
        Engine::SceneObject& o = hit->Owner();
        if (o.Name() == "Boulder" || o.Name() == CharacterItem_Bomb::kBombAreaName) o.GetWorld().Destroy(&o);
    }
    // Created without a parent, so the explosion does not go away with the bomb destroyed below.
    if (explosionParticles)
        Engine::Templates::Instantiate(*explosionParticles, nullptr, GetTransform().Position());
    GetWorld().Destroy(&Owner());
}

}  // namespace Proto
