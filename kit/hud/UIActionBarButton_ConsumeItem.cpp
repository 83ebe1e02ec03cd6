/*
 * Copies `item` into itemId before the base set-up runs, then takes one of it from the inventory
 * on each permitted click.
 */
#include "kit/hud/UIActionBarButton_ConsumeItem.hpp"

#include "kit/hud/IUIInventory.hpp"

namespace Stridekit::Extras {

void UIActionBarButton_ConsumeItem::Init() {
    itemId = item;
    UIActionBarButton::Init();
}

void UIActionBarButton_ConsumeItem::DoPointerClick() {
    if (!PressAllowed()) return;
    OnActivated();
    if (IUIInventory* inventory = ItemManager()) inventory->ConsumeItem(itemId, 1);
}

}  // namespace Stridekit::Extras
