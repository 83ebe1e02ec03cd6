#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act while the character faces `facingDirection` (-1 left, 1 right; by default
/// the direction it last faced).
class FacingDirectionCondition : public AdditionalCondition {
public:
    int32_t facingDirection = 0;
    bool useLastFacedDirection = true;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;
    bool CheckInverseCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<FacingDirectionCondition>& t) {
        t.Field("facingDirection", &FacingDirectionCondition::facingDirection)
            .Field("useLastFacedDirection", &FacingDirectionCondition::useLastFacedDirection);
    }
};

}  // namespace Stridekit
