#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/items/ItemManager.hpp"

namespace Stridekit {
class IUIInventory;
}

namespace Stridekit::Extras {

/// How full one stackable item type is (count over maximum), as the bar image's fill amount or
/// its width times 100.
class UIStackable_PercentageBar : public Engine::Component {
public:
    /// The inventory to show; none: the first in the scene.
    Engine::Handle<Stridekit::ItemManager> itemManager;
    std::string itemType;
    bool useFill = false;
    Engine::Handle<Engine::UIImage> barImage;

    void SetItemManager(IUIInventory* inventory);
    IUIInventory* ItemManager() const;

    virtual void UpdateView();

    static void Describe(Engine::TypeBuilder<UIStackable_PercentageBar>& t) {
        t.Field("itemManager", &UIStackable_PercentageBar::itemManager)
            .Field("itemType", &UIStackable_PercentageBar::itemType)
            .Field("useFill", &UIStackable_PercentageBar::useFill)
            .Field("barImage", &UIStackable_PercentageBar::barImage);
    }

protected:
    void Start() override { Init(); }
    void Update() override { UpdateView(); }
    virtual void Init();

private:
    Engine::Handle<Engine::Component> itemManager_;
};

}  // namespace Stridekit::Extras
