#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/menu/UIMenuAction.hpp"

namespace Stridekit::Extras {

class IMenu;

/// One entry of a kit menu, on a direct child of the menu's object. It decides what its row
/// shows and what confirming it (or pressing right or left on it) does; the specialised items
/// override these.
class UIMenuItem : public Engine::Component {
public:
    std::string title;
    UIMenuAction action = UIMenuAction::SHOW_MENU;
    std::string supportingString;
    Engine::Handle<Engine::SceneObject> supportingObject;

    virtual std::string Title() { return title; }
    virtual std::string ExtraInfo() { return {}; }
    virtual bool IsActive() { return true; }
    virtual void DoAction();
    virtual void DoRightAction() {}
    virtual void DoLeftAction() {}

    /// The menu on this item's object or its ancestors, or none.
    IMenu* OwningMenu() const;

    static void Describe(Engine::TypeBuilder<UIMenuItem>& t) {
        t.Field("title", &UIMenuItem::title)
            .Field("action", &UIMenuItem::action)
            .Field("supportingString", &UIMenuItem::supportingString)
            .Field("supportingObject", &UIMenuItem::supportingObject);
    }
};

}  // namespace Stridekit::Extras
