#include "run/items/CharacterItem_Bag.hpp"

#include <array>

#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void CharacterItem_Bag::Update() {
    Hero* hero = OwnerHero();
    if (!hero) return;
    std::array<Engine::Collider2D*, 16> near{};
    int count = 0;
    // Carried on the head, the bag is well above the rupees the hero walks through: the reach
    // is the body's.
    if (Engine::BoxCollider2D* body = hero->mainCollider.Get(); body && body->IsActiveAndEnabled()) {
        const Engine::Bounds bounds = body->GetBounds();
        count = Engine::Physics2D::OverlapBoxNonAlloc(bounds.center, bounds.size + Engine::Vec2{2 * Reach, 2 * Reach},
                                                      0, Engine::AllLayers, near);
    } else {
        count = Engine::Physics2D::OverlapCircleNonAlloc(GetTransform().Position2D(), Reach, Engine::AllLayers, near);
    }
    // Each rupee counts itself once, however often it is told.
    for (int i = 0; i < count; ++i)
        if (Services::IRupee* rupee = near[i] ? near[i]->Owner().GetComponent<Services::IRupee>() : nullptr)
            rupee->Pick(*this);
}

}  // namespace Brem
