#pragma once
#include <cstdint>
#include <string>

#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/items/ItemTypes.hpp"

namespace Stridekit {

class CharacterHealth;
class ItemManager;

/// Under a character: every `threshold` items of `itemType` collected become one extra life
/// (the items are used up), at most one life per collection.
class ItemsToLives : public Engine::Component {
public:
    std::string itemType;
    int32_t threshold = 100;
    Engine::Handle<CharacterHealth> characterHealth;
    Engine::Handle<ItemManager> itemManager;

    virtual void Init();
    virtual void HandleItemCollected(Engine::Component& sender, const ItemEventArgs& args);

    static void Describe(Engine::TypeBuilder<ItemsToLives>& t) {
        t.Field("itemType", &ItemsToLives::itemType).Field("threshold", &ItemsToLives::threshold);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    HandlerList<ItemEventArgs>::Id collectedId_ = 0;
};

}  // namespace Stridekit
