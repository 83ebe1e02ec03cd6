/*
 * Turns a pointer entering a pip into two steps on its row: the owning menu, remembered by Init,
 * selects the item, then the item takes the pip's volume.
 */
#include "kit/menu/UIVolumePip.hpp"

#include "kit/menu/IMenu.hpp"
#include "kit/menu/UIMenuItem_Volume.hpp"

namespace Stridekit::Extras {

void UIVolumePip::Init(UIMenuItem_Volume& item, float pipVolume) {
    volumeItem = &item;
    volume = pipVolume;
    menu_ = dynamic_cast<Engine::Component*>(item.OwningMenu());
}

void UIVolumePip::MouseOver() {
    UIMenuItem_Volume* item = volumeItem.Get();
    if (!item) return;
    if (IMenu* menu = dynamic_cast<IMenu*>(menu_.Get())) menu->Select(*item);
    item->SetVolume(volume);
}

}  // namespace Stridekit::Extras
