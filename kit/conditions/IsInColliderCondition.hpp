#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act while the character's position lies inside the collider on this
/// condition's own object.
class IsInColliderCondition : public AdditionalCondition {
public:
    Engine::Handle<Engine::Collider2D> colliderRef;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

protected:
    void Start() override;
};

}  // namespace Stridekit
