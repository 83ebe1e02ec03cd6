/*
 * Enters the menu, item, renderer and screen classes in the type registry under their names, then
 * binds the pointer messages that rows and volume pips answer to. The type registrations run at
 * each call, while the message bindings run once per process because they sit in a static
 * initialiser.
 */
#include "kit/menu/MenuTypes.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Messages.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/menu/UIBasicMenu.hpp"
#include "kit/menu/UIGameOverScreen.hpp"
#include "kit/menu/UILevelSelectCharacter.hpp"
#include "kit/menu/UILevelSelectTile.hpp"
#include "kit/menu/UILevelStartScreen.hpp"
#include "kit/menu/UIMenuItem.hpp"
#include "kit/menu/UIMenuItemRenderers.hpp"
#include "kit/menu/UIMenuItem_CharacterSelect.hpp"
#include "kit/menu/UIMenuItem_KeyConfig.hpp"
#include "kit/menu/UIMenuItem_NumberOfPlayers.hpp"
#include "kit/menu/UIMenuItem_SwitchInputType.hpp"
#include "kit/menu/UIMenuItem_Volume.hpp"
#include "kit/menu/UIPauseMenu.hpp"
#include "kit/menu/UIScrollingMenu.hpp"
#include "kit/menu/UIVolumePip.hpp"

namespace Stridekit {

void RegisterMenuTypes() {
    using Engine::TypeRegistry;
    using namespace Extras;

    // --- menus and items ---
    TypeRegistry::Component<UIBasicMenu>("UIBasicMenu");
    // The second type argument names the base class. In this function a base is registered before
    // the types that name it; keep that order when adding a type.
    TypeRegistry::Component<UIScrollingMenu, UIBasicMenu>("UIScrollingMenu");
    TypeRegistry::Component<UIMenuItem>("UIMenuItem");
    TypeRegistry::Component<UIMenuItem_KeyConfig, UIMenuItem>("UIMenuItem_KeyConfig");
    // Registered as a record, not a component, since it is a plain value with fields and is not
    // attached to an object by itself.
    TypeRegistry::Record<NameAndPref>("NameAndPref");
    TypeRegistry::Component<UIMenuItem_SwitchInputType, UIMenuItem>("UIMenuItem_SwitchInputType");
    TypeRegistry::Component<UIMenuItem_NumberOfPlayers, UIMenuItem>("UIMenuItem_NumberOfPlayers");
    TypeRegistry::Component<UIMenuItem_Volume, UIMenuItem>("UIMenuItem_Volume");
    TypeRegistry::Component<UIMenuItem_CharacterSelect, UIMenuItem>("UIMenuItem_CharacterSelect");
    TypeRegistry::Component<UIVolumePip>("UIVolumePip");

    // --- row renderers ---
    TypeRegistry::Component<UIMenuItemRenderer_SimpleText>("UIMenuItemRenderer_SimpleText");
    TypeRegistry::Component<UIMenuItemRenderer_TwoColumn>("UIMenuItemRenderer_TwoColumn");
    TypeRegistry::Component<UIMenuItemRenderer_Image>("UIMenuItemRenderer_Image");
    // This renderer names the two-column renderer as its base, while the three above it are
    // registered without one.
    TypeRegistry::Component<UIMenuItemRenderer_Volume, UIMenuItemRenderer_TwoColumn>("UIMenuItemRenderer_Volume");

    // --- screens ---
    TypeRegistry::Component<UIPauseMenu>("UIPauseMenu");
    TypeRegistry::Component<UIGameOverScreen>("UIGameOverScreen");
    TypeRegistry::Component<UILevelStartScreen>("UILevelStartScreen");
    TypeRegistry::Component<UILevelSelectTile>("UILevelSelectTile");
    TypeRegistry::Component<UILevelSelectCharacter>("UILevelSelectCharacter");

    // A row template binds its pointer events to these by name.
    static const bool messages = [] {
        // Click and MouseOver are registered once on the shared renderer base, not again for each
        // renderer. The strings must stay equal to the names used in the row templates, or the
        // events find no method.
        Engine::Messages::Register<UIMenuItemRendererBase>("Click", &UIMenuItemRendererBase::Click);
        Engine::Messages::Register<UIMenuItemRendererBase>("MouseOver", &UIMenuItemRendererBase::MouseOver);
        Engine::Messages::Register<UIVolumePip>("MouseOver", &UIVolumePip::MouseOver);
        // The value itself carries nothing; it gives the static something to be initialised with,
        // so the lambda runs on the first call only.
        return true;
    }();
    (void)messages;
}

}  // namespace Stridekit
