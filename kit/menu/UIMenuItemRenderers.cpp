/*
 * Draws menu items as text, two columns, an image or a volume bar, and passes mouse input back to
 * the menu. InitMenuItem links a renderer to its item and menu, then applies the default colours
 * and calls Refresh. Refresh pulls the current Title and ExtraInfo from the item, so it has to run
 * again whenever those change. Click and MouseOver go the other way, through the menu, which
 * decides what activating or selecting means.
 */
#include "kit/menu/UIMenuItemRenderers.hpp"

#include <exception>
#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/menu/UIMenuItem.hpp"
#include "kit/menu/UIMenuItem_Volume.hpp"
#include "kit/menu/UIVolumePip.hpp"

namespace Stridekit::Extras {

// --- shared ---

void UIMenuItemRendererBase::InitMenuItem(UIMenuItem& item) {
    menuItem = &item;
    // IMenu is an interface, so the menu is kept as a component handle and Menu() casts it back.
    // An item without a menu gives null here, and clicks then do nothing.
    menu = dynamic_cast<Engine::Component*>(item.OwningMenu());
    ApplyDefaultColours();
    Refresh();
}

IMenu* UIMenuItemRendererBase::Menu() const { return dynamic_cast<IMenu*>(menu.Get()); }

void UIMenuItemRendererBase::Click() {
    IMenu* m = Menu();
    if (m && menuItem) m->Activate(*menuItem);
}

void UIMenuItemRendererBase::MouseOver() {
    IMenu* m = Menu();
    if (m && menuItem) m->Select(*menuItem);
}

// --- simple text ---

void UIMenuItemRenderer_SimpleText::Refresh() {
    // The separating space is added even when ExtraInfo is empty, so "Start" becomes "Start " with
    // a trailing space.
    if (textField && menuItem) textField->SetText(menuItem->Title() + " " + menuItem->ExtraInfo());
}
void UIMenuItemRenderer_SimpleText::Select() {
    if (textField) textField->color = selectedColor;
}
void UIMenuItemRenderer_SimpleText::Deselect() {
    if (textField) textField->color = defaultColor;
}
void UIMenuItemRenderer_SimpleText::ApplyDefaultColours() { Deselect(); }

// --- two columns ---

void UIMenuItemRenderer_TwoColumn::Refresh() {
    if (!menuItem) return;
    if (leftText) leftText->SetText(menuItem->Title());
    if (rightText) rightText->SetText(menuItem->ExtraInfo());
}

void UIMenuItemRenderer_TwoColumn::Colour(Engine::Color c) {
    if (leftText) leftText->color = c;
    if (rightText) rightText->color = c;
}

// --- image ---

void UIMenuItemRenderer_Image::Refresh() {
    if (!menuItem) return;
    if (textField) textField->SetText(menuItem->ExtraInfo());
    Engine::UIImage* picture = image.Get();
    if (!picture) return;
    // For this renderer the item's title is the name of a sprite, not text to show.
    const std::string wanted = menuItem->Title();
    const Engine::SpriteRef& shown = picture->sprite;
    // Skips the load when the right sprite is already showing, as Refresh can run often.
    if (shown && shown->name == wanted) return;
    try {
        // An empty result or an exception leaves the earlier picture in place.
        if (Engine::SpriteRef loaded = Engine::Sprites::Load(wanted)) picture->sprite = loaded;
    } catch (const std::exception& e) {
        Engine::Console::Warning("Menu item image '" + wanted + "' could not be loaded: " + e.what());
    }
}

void UIMenuItemRenderer_Image::Colour(Engine::Color c) {
    if (image) image->color = c;
    if (textField) textField->color = c;
}

// --- volume ---

void UIMenuItemRenderer_Volume::InitMenuItem(UIMenuItem& item) {
    if (auto* volume = dynamic_cast<UIMenuItem_Volume*>(&item)) {
        const size_t n = volumeImages.size();
        for (size_t i = 0; i < n; ++i) {
            Engine::UIImage* pip = volumeImages[i].Get();
            if (!pip) continue;
            UIVolumePip* p = pip->Owner().GetComponent<UIVolumePip>();
            if (!p) p = pip->Owner().AddComponent<UIVolumePip>();
            // Each pip gets the level it stands for: with 5 images the first gets 0.2 and the last
            // 1.
            p->Init(*volume, static_cast<float>(i + 1) / static_cast<float>(n));
        }
        if (Engine::SceneObject* zero = zeroVolumePip.Get()) {
            UIVolumePip* p = zero->GetComponent<UIVolumePip>();
            if (!p) p = zero->AddComponent<UIVolumePip>();
            // A separate pip for silence, since the lowest level in the row above is 1/n and never
            // 0.
            p->Init(*volume, 0);
        }
    }
    // Comes last because the base call ends in Refresh, by which time the pips are set up.
    UIMenuItemRenderer_TwoColumn::InitMenuItem(item);
}

void UIMenuItemRenderer_Volume::Refresh() {
    UIMenuItemRenderer_TwoColumn::Refresh();
    auto* volume = dynamic_cast<UIMenuItem_Volume*>(menuItem.Get());
    const int n = static_cast<int>(volumeImages.size());
    // Rounds down, so a pip lights only when its full share is reached: 8 pips at volume 0.6 give
    // 4.8, hence 4 lit. An item that is not a volume item lights none.
    const int lit = volume ? static_cast<int>(static_cast<float>(n) * volume->Volume()) : 0;
    for (int i = 0; i < n; ++i)
        if (Engine::UIImage* pip = volumeImages[static_cast<size_t>(i)].Get()) pip->SetEnabled(i < lit);
}

}  // namespace Stridekit::Extras
