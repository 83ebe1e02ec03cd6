#pragma once
#include <string>

#include "character/core/Character.hpp"
#include "character/core/EventRecords.hpp"
#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIEventData.hpp"
#include "kit/hud/LoaderWait.hpp"

namespace Stridekit {
class IUIInventory;
}  // namespace Stridekit

namespace Stridekit::Extras {

/// One button of the kit's action bar: pressed by a pointer click or by an action button of the
/// character's input, it shows how many of its item are left and one of three looks (disabled
/// when none are left, enabled, active). What a press does is the subclass's.
class UIActionBarButton : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerClickHandler {
public:
    Engine::Handle<Engine::SceneObject> disabledContent;
    Engine::Handle<Engine::SceneObject> enabledContent;
    Engine::Handle<Engine::SceneObject> activeContent;
    Engine::Handle<Engine::TextLabel> itemCountText;
    Engine::Handle<Stridekit::Character> character;
    Engine::Handle<CharacterLoader> characterLoader;
    /// A click on an active activation button deactivates it.
    bool allowDeactivate = false;
    /// The action button that presses this button; negative: none.
    int actionButton = 0;
    /// Clicks and action buttons are ignored.
    bool displayOnly = false;
    bool canClickWhenPaused = false;
    /// The item type counted (and consumed).
    std::string itemId;
    bool isActive = false;

    HandlerList<EventArgs> Activated;

    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerClick(Engine::PointerEventData& data) override;
    virtual Stridekit::Character* GetButtonCharacter() const { return character.Get(); }
    /// The inventory the button counts from; none before one is found.
    IUIInventory* ItemManager() const;

    virtual void Disable();
    virtual void Enable();
    virtual void Activate();
    virtual void Deactivate();
    virtual void DoPointerClick() {}

    static void Describe(Engine::TypeBuilder<UIActionBarButton>& t) {
        t.Field("disabledContent", &UIActionBarButton::disabledContent)
            .Field("enabledContent", &UIActionBarButton::enabledContent)
            .Field("activeContent", &UIActionBarButton::activeContent)
            .Field("itemCountText", &UIActionBarButton::itemCountText)
            .Field("character", &UIActionBarButton::character)
            .Field("characterLoader", &UIActionBarButton::characterLoader)
            .Field("allowDeactivate", &UIActionBarButton::allowDeactivate)
            .Field("actionButton", &UIActionBarButton::actionButton)
            .Field("displayOnly", &UIActionBarButton::displayOnly)
            .Field("canClickWhenPaused", &UIActionBarButton::canClickWhenPaused)
            .Field("itemId", &UIActionBarButton::itemId);
    }

protected:
    void Start() override { Init(); }
    void Update() override;
    void LateUpdate() override { pointerPressed_ = false; }
    void OnDestroy() override { DoDestroy(); }

    virtual void OnActivated();
    virtual void DoDestroy();
    virtual void Init();
    virtual void GetCharacter();
    virtual void GetItemManager();
    virtual void UpdateItemCount();
    virtual void HandleItemChanged(const std::string& itemType);
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);

    /// The kit's pause holds every press unless the button may be used in the pause.
    bool PressAllowed() const;
    void ShowOnly(Engine::SceneObject* shown);

    LoaderWait loaderWait_;

private:
    void StopListeningToItems();

    /// A pointer press this frame: an attack press shows as its action button held down until
    /// the frame ends, which is the button's own doing, not a second press.
    bool pointerPressed_ = false;

    Engine::Handle<Engine::Component> itemManager_;
    int changeId_ = 0;
    HandlerList<EventArgs>::Id loadedId_ = 0;
};

}  // namespace Stridekit::Extras
