#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act while the character's jump button is pressed (or held, unless
/// mustBePressNotHold).
class JumpButtonCondition : public AdditionalCondition {
public:
    bool mustBePressNotHold = false;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<JumpButtonCondition>& t) {
        t.Field("mustBePressNotHold", &JumpButtonCondition::mustBePressNotHold);
    }
};

}  // namespace Stridekit
