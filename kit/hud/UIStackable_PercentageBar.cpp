/*
 * Shows an item count as a share of its maximum on a bar image. Init settles the image and the
 * inventory, then UpdateView reads the inventory afresh on every Update, so no change events are
 * needed.
 */
#include "kit/hud/UIStackable_PercentageBar.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/hud/IUIInventory.hpp"

namespace Stridekit::Extras {

void UIStackable_PercentageBar::SetItemManager(IUIInventory* inventory) {
    itemManager_ = dynamic_cast<Engine::Component*>(inventory);
}

IUIInventory* UIStackable_PercentageBar::ItemManager() const { return dynamic_cast<IUIInventory*>(itemManager_.Get()); }

void UIStackable_PercentageBar::Init() {
    if (!barImage) barImage = GetComponent<Engine::UIImage>();
    if (!ItemManager() && itemManager) SetItemManager(itemManager.Get());
    if (ItemManager()) return;
    if (IUIInventory* first = GetWorld().FindObjectOfType<IUIInventory>()) {
        Engine::Console::Warning("No ItemManager assigned, using the first one found.");
        SetItemManager(first);
        return;
    }
    Engine::Console::Error("UIStackable_PercentageBar could not find an ItemManager.");
}

void UIStackable_PercentageBar::UpdateView() {
    IUIInventory* inventory = ItemManager();
    Engine::UIImage* bar = barImage.Get();
    if (!inventory || !bar) return;
    const int max = inventory->ItemMax(itemType);
    // A maximum of 0 gives an empty bar instead of a division by zero. The casts keep the
    // fraction: 3 of 4 gives 0.75, where integer division would give 0.
    const float ratio = max != 0 ? static_cast<float>(inventory->ItemCount(itemType)) / static_cast<float>(max) : 0.0f;
    if (useFill) {
        bar->SetFillAmount(ratio);
        return;
    }
    Engine::RectTransform& rect = Engine::RectTransform::Require(bar->Owner());
    // A ratio of 0.75 sets the width component to 75 and keeps the height component.
    rect.SetSizeDelta(Engine::Vec2{ratio * 100.0f, rect.SizeDelta().y});
}

}  // namespace Stridekit::Extras
