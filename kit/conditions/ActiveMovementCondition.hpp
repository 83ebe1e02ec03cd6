#pragma once
#include <cstdint>
#include <string>

#include "character/core/Movement.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class Movement;

/// Lets the owner act while the character's active movement is of the same concrete kind as
/// `requiredMovement` (the implementation a movement family puts in its place).
class ActiveMovementCondition : public AdditionalCondition {
public:
    Engine::Handle<Movement> requiredMovement;
    Engine::Handle<Movement> actualRequiredMovement;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;
    bool CheckInverseCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<ActiveMovementCondition>& t) {
        t.Field("requiredMovement", &ActiveMovementCondition::requiredMovement);
    }

private:
    bool resolved_ = false;
};

}  // namespace Stridekit
