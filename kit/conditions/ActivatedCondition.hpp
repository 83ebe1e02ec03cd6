#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/activation/ActivationGroup.hpp"

namespace Stridekit {

class ActivationGroup;

/// Lets the owner act while `itemId` is active in an activation group of the character (the
/// group given, or the first of the character's groups that lists the identifier).
/// With deactivateWhenActivated, acting deactivates it.
class ActivatedCondition : public AdditionalCondition {
public:
    Engine::Handle<ActivationGroup> group;
    std::string itemId;
    bool deactivateWhenActivated = false;
    bool cacheActivationGroup = true;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;
    void Activated(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<ActivatedCondition>& t) {
        t.Field("group", &ActivatedCondition::group)
            .Field("itemId", &ActivatedCondition::itemId)
            .Field("deactivateWhenActivated", &ActivatedCondition::deactivateWhenActivated)
            .Field("cacheActivationGroup", &ActivatedCondition::cacheActivationGroup);
    }

private:
    ActivationGroup* FindGroup(Character* character);
};

}  // namespace Stridekit
