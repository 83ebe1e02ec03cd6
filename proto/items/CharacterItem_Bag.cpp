/*
 * While the bag has room, each Update sends "Bag" with a handle to this bag to the owners of the
 * colliders within kReach. The count is only read here; the calls stop once it reaches maxAmount.
 */
#include "proto/items/CharacterItem_Bag.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Proto {

void CharacterItem_Bag::Describe(Engine::TypeBuilder<CharacterItem_Bag>& t) {
    t.Field("maxAmount", &CharacterItem_Bag::maxAmount).Field("currentAmount", &CharacterItem_Bag::currentAmount);
}

void CharacterItem_Bag::Update() {
    if (currentAmount >= maxAmount) return;
    std::vector<Engine::Collider2D*> hits;
    Engine::Physics2D::OverlapCircleAll(GetTransform().Position2D(), kReach, Engine::AllLayers, hits);
    // Handles, not raw pointers, because a receiver may destroy another object in the list; a dead
    // one then reads as null and is skipped.
    std::vector<Engine::Handle<Engine::SceneObject>> near;
    for (Engine::Collider2D* hit : hits) near.emplace_back(&hit->Owner());
    const Engine::Handle<CharacterItem_Bag> self(this);
    for (const auto& object : near)
        if (Engine::SceneObject* o = object.Get()) o->SendMessage("Bag", self);
}

}  // namespace Proto
