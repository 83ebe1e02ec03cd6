#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class Movement;

/// Holds the owner back while the character's active movement is of the same concrete kind as
/// any of `blockedMovements`.
class ActiveMovementNotInListCondition : public AdditionalCondition {
public:
    std::vector<Engine::Handle<Movement>> blockedMovements;
    std::vector<Engine::Handle<Movement>> actualBlockedMovements;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;
    bool CheckInverseCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<ActiveMovementNotInListCondition>& t) {
        t.Field("blockedMovements", &ActiveMovementNotInListCondition::blockedMovements);
    }

private:
    bool resolved_ = false;
};

}  // namespace Stridekit
