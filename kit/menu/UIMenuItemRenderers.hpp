#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/menu/IMenu.hpp"

namespace Stridekit::Extras {

class UIMenuItem;

/// What every row renderer shares: it keeps its item and the menu found on the item or its
/// ancestors, refreshes on activation and deactivation, and hands clicks and pointing to the
/// menu. The four looks below differ in what they show and recolour.
class UIMenuItemRendererBase : public Engine::Component, public IMenuItemRenderer {
public:
    void InitMenuItem(UIMenuItem& item) override;
    void Activate() override { Refresh(); }
    void Deactivate() override { Refresh(); }
    void Click() override;
    void MouseOver() override;

    UIMenuItem* MenuItem() const { return menuItem.Get(); }
    IMenu* Menu() const;

protected:
    /// Gives the texts (and image) their default colour.
    virtual void ApplyDefaultColours() = 0;

    Engine::Handle<UIMenuItem> menuItem;
    Engine::Handle<Engine::Component> menu;
};

/// The title and extra information in one text.
class UIMenuItemRenderer_SimpleText : public UIMenuItemRendererBase {
public:
    Engine::Handle<Engine::TextLabel> textField;
    Engine::Color defaultColor = Engine::Color::White();
    Engine::Color selectedColor{1, 1, 0, 1};

    void Refresh() override;
    void Select() override;
    void Deselect() override;

    static void Describe(Engine::TypeBuilder<UIMenuItemRenderer_SimpleText>& t) {
        t.Field("textField", &UIMenuItemRenderer_SimpleText::textField)
            .Field("defaultColor", &UIMenuItemRenderer_SimpleText::defaultColor)
            .Field("selectedColor", &UIMenuItemRenderer_SimpleText::selectedColor);
    }

protected:
    void ApplyDefaultColours() override;
};

/// The title on the left, the extra information on the right.
class UIMenuItemRenderer_TwoColumn : public UIMenuItemRendererBase {
public:
    Engine::Handle<Engine::TextLabel> leftText;
    Engine::Handle<Engine::TextLabel> rightText;
    Engine::Color defaultColor = Engine::Color::White();
    Engine::Color selectedColor{1, 1, 0, 1};

    void Refresh() override;
    void Select() override { Colour(selectedColor); }
    void Deselect() override { Colour(defaultColor); }

    static void Describe(Engine::TypeBuilder<UIMenuItemRenderer_TwoColumn>& t) {
        t.Field("leftText", &UIMenuItemRenderer_TwoColumn::leftText)
            .Field("rightText", &UIMenuItemRenderer_TwoColumn::rightText)
            .Field("defaultColor", &UIMenuItemRenderer_TwoColumn::defaultColor)
            .Field("selectedColor", &UIMenuItemRenderer_TwoColumn::selectedColor);
    }

protected:
    void ApplyDefaultColours() override { Colour(defaultColor); }
    void Colour(Engine::Color c);
};

/// A picture named by the item's title (a sprite resource path) with the extra information.
class UIMenuItemRenderer_Image : public UIMenuItemRendererBase {
public:
    Engine::Handle<Engine::UIImage> image;
    Engine::Handle<Engine::TextLabel> textField;
    Engine::Color defaultColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color selectedColor = Engine::Color::White();

    void Refresh() override;
    void Select() override { Colour(selectedColor); }
    void Deselect() override { Colour(defaultColor); }

    static void Describe(Engine::TypeBuilder<UIMenuItemRenderer_Image>& t) {
        t.Field("image", &UIMenuItemRenderer_Image::image)
            .Field("textField", &UIMenuItemRenderer_Image::textField)
            .Field("defaultColor", &UIMenuItemRenderer_Image::defaultColor)
            .Field("selectedColor", &UIMenuItemRenderer_Image::selectedColor);
    }

protected:
    void ApplyDefaultColours() override { Colour(defaultColor); }
    void Colour(Engine::Color c);
};

/// Two columns and a row of pips for a volume item: as many pips lit as the volume fills.
/// Pointing at a pip sets the volume it stands for.
class UIMenuItemRenderer_Volume : public UIMenuItemRenderer_TwoColumn {
public:
    std::vector<Engine::Handle<Engine::UIImage>> volumeImages;
    Engine::Handle<Engine::SceneObject> zeroVolumePip;

    void InitMenuItem(UIMenuItem& item) override;
    void Refresh() override;

    static void Describe(Engine::TypeBuilder<UIMenuItemRenderer_Volume>& t) {
        t.Field("volumeImages", &UIMenuItemRenderer_Volume::volumeImages)
            .Field("zeroVolumePip", &UIMenuItemRenderer_Volume::zeroVolumePip);
    }
};

}  // namespace Stridekit::Extras
