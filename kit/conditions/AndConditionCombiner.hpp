#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act when every listed condition does (an empty list lets it act). The
/// listed conditions belong on another object, or the owner counts them on their own as well.
class AndConditionCombiner : public AdditionalCondition {
public:
    std::vector<Engine::Handle<AdditionalCondition>> conditions;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<AndConditionCombiner>& t) {
        t.Field("conditions", &AndConditionCombiner::conditions);
    }
};

}  // namespace Stridekit
