#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act only while the character is off the ground (for at least
/// minimumTimeSinceGrounded seconds, when that is above 0).
class MustBeAirborneCondition : public AdditionalCondition {
public:
    float minimumTimeSinceGrounded = 0;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<MustBeAirborneCondition>& t) {
        t.Field("minimumTimeSinceGrounded", &MustBeAirborneCondition::minimumTimeSinceGrounded);
    }
};

}  // namespace Stridekit
