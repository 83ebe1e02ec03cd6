#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act while the character's action button `button` is pressed (or held,
/// unless mustBePressNotHold).
class ActionButtonCondition : public AdditionalCondition {
public:
    int32_t button = 0;
    bool mustBePressNotHold = false;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<ActionButtonCondition>& t) {
        t.Field("button", &ActionButtonCondition::button)
            .Field("mustBePressNotHold", &ActionButtonCondition::mustBePressNotHold);
    }
};

}  // namespace Stridekit
