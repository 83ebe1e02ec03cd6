#pragma once
#include <string>

#include "character/common/HandlerList.hpp"
#include "character/core/EventRecords.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/hud/LoaderWait.hpp"
#include "kit/items/ItemManager.hpp"

namespace Stridekit {
class IUIInventory;
class LevelManager;
}  // namespace Stridekit

namespace Stridekit::Extras {

/// How many of one stackable item type the inventory holds, through `formatString` when set.
/// The inventory is the one set in the scene (`itemManager`) or given in code (SetItemManager),
/// else the first in the scene, else the loaded character's.
class UIStackableItemCounter : public Engine::Component {
public:
    /// The inventory to count from; none: found when the widget starts.
    Engine::Handle<Stridekit::ItemManager> itemManager;
    std::string itemType;
    std::string formatString;
    Engine::Handle<Engine::TextLabel> counterText;
    Engine::Handle<CharacterLoader> characterLoader;

    void SetItemManager(IUIInventory* inventory);
    IUIInventory* ItemManager() const;

    virtual void UpdateText();
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);
    virtual void HandleRespawned(Engine::Component& sender, const SceneEventArgs& args);

    static void Describe(Engine::TypeBuilder<UIStackableItemCounter>& t) {
        t.Field("itemManager", &UIStackableItemCounter::itemManager)
            .Field("itemType", &UIStackableItemCounter::itemType)
            .Field("formatString", &UIStackableItemCounter::formatString)
            .Field("counterText", &UIStackableItemCounter::counterText)
            .Field("characterLoader", &UIStackableItemCounter::characterLoader);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;
    virtual void Init();

private:
    void Listen();
    void Unlisten();

    Engine::Handle<Engine::Component> itemManager_;
    LoaderWait loaderWait_;
    Engine::Handle<Engine::Component> listened_;
    int changeId_ = 0;
    HandlerList<EventArgs>::Id loadedId_ = 0;
    Engine::Handle<LevelManager> levelManager_;
    HandlerList<SceneEventArgs>::Id respawnedId_ = 0;
};

}  // namespace Stridekit::Extras
