#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act only while the character is grounded.
class MustBeGroundedCondition : public AdditionalCondition {
public:
    bool CheckCondition(Character* character, const ConditionAsker& other) override;
};

}  // namespace Stridekit
