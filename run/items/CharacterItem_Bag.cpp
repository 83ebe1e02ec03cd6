#include "run/items/CharacterItem_Bag.hpp"

#include <array>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Brem {

void CharacterItem_Bag::Update() {
    if (!OwnerHero()) return;
    std::array<Engine::Collider2D*, 16> near{};
    const int count =
        Engine::Physics2D::OverlapCircleNonAlloc(GetTransform().Position2D(), Reach, Engine::AllLayers, near);
    // Each rupee counts itself once, however often it is told.
    for (int i = 0; i < count; ++i)
        if (Services::IRupee* rupee = near[i] ? near[i]->Owner().GetComponent<Services::IRupee>() : nullptr)
            rupee->Pick(*this);
}

}  // namespace Brem
