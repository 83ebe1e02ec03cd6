#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class ActivationGroup;

/// Lets the owner act while `itemId` is not active in an activation group of the character (the
/// group given, or the first of the character's groups that lists the identifier).
/// With activateWhenActivated, acting activates it.
class DeactivatedCondition : public AdditionalCondition {
public:
    Engine::Handle<ActivationGroup> group;
    std::string itemId;
    bool activateWhenActivated = false;
    bool cacheActivationGroup = true;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;
    void Activated(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<DeactivatedCondition>& t) {
        t.Field("group", &DeactivatedCondition::group)
            .Field("itemId", &DeactivatedCondition::itemId)
            .Field("activateWhenActivated", &DeactivatedCondition::activateWhenActivated)
            .Field("cacheActivationGroup", &DeactivatedCondition::cacheActivationGroup);
    }

private:
    ActivationGroup* FindGroup(Character* character);
};

}  // namespace Stridekit
