#pragma once
#include <memory>
#include <vector>

#include "character/input/Input.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/FX_Base.hpp"
#include "kit/menu/IMenu.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit::Extras {

/// A vertical list of the items on the menu's direct children, one row per item made from
/// `menuItemTemplate` (which carries an IMenuItemRenderer), driven by the character input or
/// the arrow, return and space keys, with an optional pointer image beside the selected row.
/// Rows are made once; a refresh only moves, shows, hides and refreshes them.
class UIBasicMenu : public Engine::Component, public IMenu {
public:
    /// The delay in seconds between two moves.
    static constexpr float inputCoolDownTime = 0.2f;
    /// What is left of a cool-down counted down in whole frames is a rounding error below this:
    /// twelve steps of 1/60 s end the 0.2 s, not thirteen.
    static constexpr float coolDownTolerance = 1e-4f;

    Engine::Handle<Engine::SceneObject> visibleComponent;
    Engine::Handle<Engine::SceneObject> pointerImage;
    Engine::Vec2 pointerOffset{0, 0};
    /// Kept for scene data; neither the basic nor the scrolling menu reads it.
    float pointerMoveSpeed = 0;
    std::shared_ptr<Engine::ObjectTemplate> menuItemTemplate;
    std::vector<Engine::Handle<FX_Base>> showEffects;
    /// When there are any they hide the rows (in place of switching visibleComponent off).
    std::vector<Engine::Handle<FX_Base>> hideEffects;
    /// The item whose action means "back" (the pause menu runs it from a sub-menu).
    Engine::Handle<UIMenuItem> backItem;
    int initialSelection = 0;

    /// The menu shown last, shared by all menus; it keeps naming a menu after it was hidden.
    static UIBasicMenu* ActiveMenu() { return activeMenu_.Get(); }
    static void SetActiveMenu(UIBasicMenu* menu) { activeMenu_ = menu; }

    // --- IMenu ---
    bool AcceptingInput() const override { return acceptingInput; }
    /// False stops input at once; true accepts it from the next frame on, after a cool-down.
    void SetAcceptingInput(bool accepting) override;
    int CurrentSelection() const override { return currentlySelectedItem; }
    void Refresh() override;
    void Show() override;
    void Hide() override;
    void Select(UIMenuItem& item) override;
    void Activate(UIMenuItem& item) override;

    virtual void Select(int newSelection);

    /// Every item, in child order, and the shown ones (every selection index refers to these).
    const std::vector<Engine::Handle<UIMenuItem>>& MenuItems() const { return menuItems; }
    const std::vector<Engine::Handle<UIMenuItem>>& ActiveMenuItems() const { return activeMenuItems; }
    /// The renderer made for an item; none for an item without a row.
    IMenuItemRenderer* RendererFor(const UIMenuItem& item) const;
    /// The row object made for an item; none for an item without a row.
    Engine::SceneObject* RowFor(const UIMenuItem& item) const;
    Stridekit::Input* MenuInput() const;
    float InputCoolDown() const { return inputCoolDown; }

    static void Describe(Engine::TypeBuilder<UIBasicMenu>& t) {
        t.Field("visibleComponent", &UIBasicMenu::visibleComponent)
            .Field("pointerImage", &UIBasicMenu::pointerImage)
            .Field("pointerOffset", &UIBasicMenu::pointerOffset)
            .Field("pointerMoveSpeed", &UIBasicMenu::pointerMoveSpeed)
            .Field("menuItemTemplate", &UIBasicMenu::menuItemTemplate)
            .Field("showEffects", &UIBasicMenu::showEffects)
            .Field("hideEffects", &UIBasicMenu::hideEffects)
            .Field("backItem", &UIBasicMenu::backItem)
            .Field("initialSelection", &UIBasicMenu::initialSelection);
    }

protected:
    struct Row {
        Engine::Handle<UIMenuItem> item;
        Engine::Handle<Engine::SceneObject> row;
        Engine::Handle<Engine::Component> rendererComponent;
        IMenuItemRenderer* renderer = nullptr;
        bool Live() const { return item && row && rendererComponent; }
    };

    void Start() override { Init(); }
    void Update() override { ProcessUserInput(); }

    virtual void Init();
    virtual Engine::Routine StartAcceptInputAfterOneFrame();
    virtual void CreateUI();
    virtual Engine::Routine DoShow();
    virtual Engine::Routine DoHide();
    virtual void ProcessUserInput();
    virtual void UpdatePointer(int index);
    virtual void SetPointer(int index);
    /// Rows run left to right instead of top to bottom.
    virtual bool IsHorizontal() const { return false; }

    /// The rows' layout pass: shows, places and refreshes the rows of shown items one after the
    /// other along the menu's axis, hides the others, and rebuilds the list of shown items.
    void LayoutRows(bool horizontal);
    /// The cool-down's count-down and the early repeat of a released stick (the first steps of
    /// reading input); whether input may be read this frame.
    bool BeginInputFrame(bool horizontal);
    void Confirm();
    void FindInput();
    void PlacePointer(int index);
    const Row* RowOf(const UIMenuItem& item) const;
    const Row* SelectedRow() const;

    std::vector<Engine::Handle<UIMenuItem>> menuItems;
    std::vector<Engine::Handle<UIMenuItem>> activeMenuItems;
    int currentlySelectedItem = -1;
    std::vector<Row> menuItemToRenderer;
    Engine::Handle<Stridekit::Input> input;
    float inputCoolDown = 0;
    /// The direction of a move made from an axis in the previous frame: 1 up, -1 down, 10 right,
    /// -10 left, 0 none.
    int lastAxisValue = 0;
    bool acceptingInput = false;

private:
    static inline Engine::Handle<UIBasicMenu> activeMenu_;
    Engine::RoutineId acceptRoutine_ = 0;
};

}  // namespace Stridekit::Extras
