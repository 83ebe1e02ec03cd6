#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class ItemManager;

/// Lets the owner act while the character's inventory holds at least requiredItemCount of
/// requiredItemType; with numberConsumed, acting uses that many up.
class MustHaveItemCondition : public AdditionalCondition {
public:
    Engine::Handle<ItemManager> itemManager;
    std::string requiredItemType;
    int32_t requiredItemCount = 1;
    int32_t numberConsumed = 0;
    bool cacheItemManager = true;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;
    void Activated(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<MustHaveItemCondition>& t) {
        t.Field("requiredItemType", &MustHaveItemCondition::requiredItemType)
            .Field("requiredItemCount", &MustHaveItemCondition::requiredItemCount)
            .Field("numberConsumed", &MustHaveItemCondition::numberConsumed)
            .Field("cacheItemManager", &MustHaveItemCondition::cacheItemManager);
    }

private:
    ItemManager* FindItemManager(Character* character);
};

}  // namespace Stridekit
