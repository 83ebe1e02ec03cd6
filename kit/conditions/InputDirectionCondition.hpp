#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act while the character's digital input points the given way (0 on an axis
/// does not check that axis); the horizontal way can be relative to the facing direction.
class InputDirectionCondition : public AdditionalCondition {
public:
    int32_t horizontalInput = 0;
    bool relativeToFacingDirection = false;
    int32_t verticalInput = 0;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<InputDirectionCondition>& t) {
        t.Field("horizontalInput", &InputDirectionCondition::horizontalInput)
            .Field("relativeToFacingDirection", &InputDirectionCondition::relativeToFacingDirection)
            .Field("verticalInput", &InputDirectionCondition::verticalInput);
    }
};

}  // namespace Stridekit
