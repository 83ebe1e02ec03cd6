#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act while the character is at least `height` high (or at most, with
/// mustBeBelow), measured from this object's y when isRelative.
class HeightCondition : public AdditionalCondition {
public:
    float height = 0;
    bool isRelative = true;
    bool mustBeBelow = false;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<HeightCondition>& t) {
        t.Field("height", &HeightCondition::height)
            .Field("isRelative", &HeightCondition::isRelative)
            .Field("mustBeBelow", &HeightCondition::mustBeBelow);
    }
};

}  // namespace Stridekit
