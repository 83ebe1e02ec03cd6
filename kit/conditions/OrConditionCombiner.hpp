#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Lets the owner act when any listed condition does (an empty list holds it back). The
/// listed conditions must sit on another object: the owner gathers every condition on its own.
class OrConditionCombiner : public AdditionalCondition {
public:
    std::vector<Engine::Handle<AdditionalCondition>> conditions;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<OrConditionCombiner>& t) {
        t.Field("conditions", &OrConditionCombiner::conditions);
    }

protected:
    void Start() override;
};

}  // namespace Stridekit
