/*
 * Builds a menu's rows and drives selection in it. Start runs Init, which gathers the items, has
 * CreateUI make a row for each, and makes the first selection. LayoutRows rebuilds
 * activeMenuItems, the list that selection indexes refer to, so a change in which items are shown
 * needs a Refresh. Each Update runs ProcessUserInput, which turns keys and axes into a selection
 * move, a confirm or an item's left or right action. Show and Hide finish in routines one frame
 * later, and rows are reached through handles so that destroyed ones are passed over.
 */
#include "kit/menu/UIBasicMenu.hpp"

#include <string>

#include "character/input/Input.hpp"
#include "character/input/StandardInput.hpp"
#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/ui/RectTransform.hpp"
#include "kit/menu/MenuTime.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit::Extras {

namespace {

Engine::Rect RectOf(Engine::SceneObject& object) {
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(object)) return rect->GetRect();
    return {};
}

}  // namespace

// --- input acceptance ---

void UIBasicMenu::SetAcceptingInput(bool accepting) {
    // A pending start is cancelled first; otherwise a false given right after a true would be
    // undone one frame later.
    if (acceptRoutine_ != 0) StopRoutine(acceptRoutine_);
    acceptRoutine_ = 0;
    if (!accepting) {
        acceptingInput = false;
        return;
    }
    // While the menu is inactive or disabled no routine is started and acceptingInput keeps its
    // value.
    if (!IsActiveAndEnabled()) return;
    acceptRoutine_ = StartRoutine(StartAcceptInputAfterOneFrame());
}

Engine::Routine UIBasicMenu::StartAcceptInputAfterOneFrame() {
    co_await Engine::NextFrame{};
    // The press that opened the menu must not also move or confirm in it.
    inputCoolDown = inputCoolDownTime;
    acceptingInput = true;
    // The routine is about to end, so its id is dropped and a later call does not try to stop it.
    acceptRoutine_ = 0;
}

// --- start-up and rows ---

void UIBasicMenu::Init() {
    Engine::SceneObject* visible = visibleComponent.Get();
    SetAcceptingInput(visible && visible->ActiveInHierarchy());
    menuItems.clear();
    for (Engine::Transform* child : GetTransform().Children()) {
        std::vector<UIMenuItem*> items;
        child->Owner().GetComponents(items);
        // A child may carry several items; each gets its own entry, in child order.
        for (UIMenuItem* item : items) menuItems.emplace_back(item);
    }
    CreateUI();
    // Select returns early when the index is unchanged, so the selection is cleared first to make
    // sure the initial row's renderer is told.
    currentlySelectedItem = -1;
    SetPointer(initialSelection);
    Select(initialSelection);
    FindInput();
    // A menu that starts out visible still goes through Show, which makes it the active menu and
    // plays its show effects.
    if (visible && visible->ActiveInHierarchy()) Show();
}

void UIBasicMenu::FindInput() {
    std::vector<Stridekit::Input*> inputs;
    GetWorld().FindObjectsOfType(inputs);
    Stridekit::Input* chosen = nullptr;
    for (Stridekit::Input* candidate : inputs) {
        auto* standard = dynamic_cast<StandardInput*>(candidate);
        // The Player1 input is preferred, and the last match wins. Without one the first input
        // found is used; with no input at all, the menu still answers to the keyboard.
        if (standard && standard->dataToLoad == "Player1") chosen = candidate;
    }
    if (!chosen && !inputs.empty()) chosen = inputs.front();
    input = chosen;
}

void UIBasicMenu::CreateUI() {
    activeMenuItems.clear();
    menuItemToRenderer.clear();
    Engine::SceneObject* parent = visibleComponent.Get();
    for (const Engine::Handle<UIMenuItem>& handle : menuItems) {
        UIMenuItem* item = handle.Get();
        if (!item) continue;
        Engine::SceneObject* row = nullptr;
        if (menuItemTemplate) row = Engine::Templates::Instantiate(*menuItemTemplate);
        IMenuItemRenderer* renderer = row ? row->GetComponentInChildren<IMenuItemRenderer>(true) : nullptr;
        // With no template, or one without a renderer, the item gets a warning and no row. It then
        // never enters activeMenuItems and cannot be selected.
        if (!renderer) {
            Engine::Console::Warning("MenuItem prefab does not include a IMenuItemRenderer component.");
            if (row) GetWorld().Destroy(row);
            continue;
        }
        row->SetName("UI_" + item->title);
        if (parent) row->GetTransform().SetParent(&parent->GetTransform(), false);
        row->GetTransform().SetLocalScale(Engine::Vec3{1, 1, 1});
        renderer->InitMenuItem(*item);
        Row entry;
        entry.item = item;
        entry.row = row;
        // The raw renderer pointer cannot tell when its component is destroyed. This handle can,
        // and Row::Live checks it before the pointer is used.
        entry.rendererComponent = dynamic_cast<Engine::Component*>(renderer);
        entry.renderer = renderer;
        menuItemToRenderer.push_back(entry);
    }
    LayoutRows(IsHorizontal());
}

void UIBasicMenu::LayoutRows(bool horizontal) {
    activeMenuItems.clear();
    // Each row starts where the one before ended. Vertical rows whose rects have a yMin of -30
    // land at y 0, -30 and -60; horizontal rows with an xMax of 100 land at x 0, 100 and 200.
    float running = 0;
    for (Row& r : menuItemToRenderer) {
        if (!r.Live()) continue;
        Engine::SceneObject& row = *r.row;
        if (!r.item->IsActive()) {
            // A hidden item takes up neither space nor an index: with A shown, B hidden and C
            // shown, C has index 1.
            row.SetActive(false);
            continue;
        }
        row.SetActive(true);
        Engine::Transform& t = row.GetTransform();
        const float z = t.LocalPosition().z;
        const Engine::Rect rect = RectOf(row);
        if (horizontal) {
            t.SetLocalPosition(Engine::Vec3{running, 0, z});
            running += rect.xMax();
        } else {
            t.SetLocalPosition(Engine::Vec3{0, running, z});
            running += rect.yMin();
        }
        r.renderer->Refresh();
        activeMenuItems.push_back(r.item);
    }
}

void UIBasicMenu::Refresh() {
    LayoutRows(IsHorizontal());
    if (const Row* selected = SelectedRow()) selected->renderer->Refresh();
    // Before the first selection the index is -1, so the pointer goes to the initial row instead.
    SetPointer(currentlySelectedItem >= 0 ? currentlySelectedItem : initialSelection);
}

// --- selection ---

const UIBasicMenu::Row* UIBasicMenu::RowOf(const UIMenuItem& item) const {
    for (const Row& r : menuItemToRenderer)
        if (r.Live() && r.item.Get() == &item) return &r;
    return nullptr;
}

const UIBasicMenu::Row* UIBasicMenu::SelectedRow() const {
    // A layout pass can shorten the list below the stored index, so the range is checked at each
    // lookup.
    if (currentlySelectedItem < 0 || currentlySelectedItem >= static_cast<int>(activeMenuItems.size())) return nullptr;
    const UIMenuItem* item = activeMenuItems[static_cast<size_t>(currentlySelectedItem)].Get();
    return item ? RowOf(*item) : nullptr;
}

IMenuItemRenderer* UIBasicMenu::RendererFor(const UIMenuItem& item) const {
    const Row* r = RowOf(item);
    return r ? r->renderer : nullptr;
}

Engine::SceneObject* UIBasicMenu::RowFor(const UIMenuItem& item) const {
    const Row* r = RowOf(item);
    return r ? r->row.Get() : nullptr;
}

Stridekit::Input* UIBasicMenu::MenuInput() const { return input.Get(); }

void UIBasicMenu::Select(int newSelection) {
    if (newSelection == currentlySelectedItem) return;
    // Deselect must come before the index changes, because SelectedRow finds the old row by it.
    if (const Row* current = SelectedRow()) current->renderer->Deselect();
    const int count = static_cast<int>(activeMenuItems.size());
    auto rendererAt = [&](int index) -> IMenuItemRenderer* {
        const UIMenuItem* item = activeMenuItems[static_cast<size_t>(index)].Get();
        const Row* r = item ? RowOf(*item) : nullptr;
        return r ? r->renderer : nullptr;
    };
    if (newSelection >= 0 && newSelection < count) {
        if (IMenuItemRenderer* r = rendererAt(newSelection)) r->Select();
    } else if (count > 0) {
        // An index outside the list falls back to the first row: 7 in a list of three becomes 0.
        // With an empty list the index is stored as given and no renderer is called.
        newSelection = 0;
        if (IMenuItemRenderer* r = rendererAt(0)) r->Select();
    }
    // The pointer is moved while currentlySelectedItem still holds the old index, so an override
    // can compare the two.
    UpdatePointer(newSelection);
    currentlySelectedItem = newSelection;
}

void UIBasicMenu::Select(UIMenuItem& item) {
    for (size_t i = 0; i < activeMenuItems.size(); ++i) {
        if (activeMenuItems[i].Get() == &item) {
            Select(static_cast<int>(i));
            return;
        }
    }
    Engine::Console::Warning("Tried to select a menu item that wasn't active.");
}

void UIBasicMenu::Activate(UIMenuItem& item) {
    // Only the item's action runs here. Confirm also tells the row's renderer.
    if (item.IsActive()) item.DoAction();
}

// --- pointer ---

void UIBasicMenu::PlacePointer(int index) {
    Engine::SceneObject* pointer = pointerImage.Get();
    if (!pointer) return;
    if (index < 0 || index >= static_cast<int>(activeMenuItems.size())) {
        pointer->SetActive(false);
        return;
    }
    const UIMenuItem* item = activeMenuItems[static_cast<size_t>(index)].Get();
    const Row* r = item ? RowOf(*item) : nullptr;
    if (!r) {
        pointer->SetActive(false);
        return;
    }
    pointer->SetActive(true);
    Engine::Transform& rowTransform = r->row->GetTransform();
    const Engine::Vec3 rowPosition = rowTransform.LocalPosition();
    const Engine::Rect rect = RectOf(*r->row);
    Engine::Transform& t = pointer->GetTransform();
    // A row at (0, -30) with an xMin of -80 and an offset of (-10, 5) puts the pointer at (-90,
    // -25), keeping its own z. These are local positions, so the pointer lines up only if its
    // parent shares the rows' space.
    t.SetLocalPosition(Engine::Vec3{rowPosition.x + rect.xMin() + pointerOffset.x, rowPosition.y + pointerOffset.y,
                                    t.LocalPosition().z});
}

// Select calls UpdatePointer, while Init and Refresh call SetPointer, so a derived menu can treat
// a move differently from a plain placement. Here both jump straight to the row.
void UIBasicMenu::UpdatePointer(int index) { PlacePointer(index); }
void UIBasicMenu::SetPointer(int index) { PlacePointer(index); }

// --- showing and hiding ---

void UIBasicMenu::Show() {
    activeMenu_ = this;
    StartRoutine(DoShow());
}

Engine::Routine UIBasicMenu::DoShow() {
    co_await Engine::NextFrame{};
    if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(true);
    // This waits one more frame and then starts the cool-down, so the rows are visible before the
    // menu takes input.
    SetAcceptingInput(true);
    for (const Engine::Handle<FX_Base>& effect : showEffects)
        if (FX_Base* fx = effect.Get()) fx->StartEffect();
    if (Engine::SceneObject* pointer = pointerImage.Get()) pointer->SetActive(true);
}

void UIBasicMenu::Hide() {
    // Input stops at once, while the rows stay until the routine runs in the next frame.
    SetAcceptingInput(false);
    if (Engine::SceneObject* pointer = pointerImage.Get()) pointer->SetActive(false);
    StartRoutine(DoHide());
}

Engine::Routine UIBasicMenu::DoHide() {
    co_await Engine::NextFrame{};
    bool anyEffect = false;
    for (const Engine::Handle<FX_Base>& effect : hideEffects) {
        if (FX_Base* fx = effect.Get()) {
            fx->StartEffect();
            // Only effects that still exist count. If every handle is empty, the rows are hidden
            // by switching visibleComponent off.
            anyEffect = true;
        }
    }
    if (!anyEffect)
        if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(false);
}

// --- input ---

bool UIBasicMenu::BeginInputFrame(bool /*horizontal*/) {
    inputCoolDown -= MenuDeltaTime();
    if (Stridekit::Input* in = input.Get()) {
        // A stick released right after its move may move again at once: quick taps are not
        // held back by the cool-down meant for a held stick.
        const bool released = (lastAxisValue == 1 && in->VerticalAxisDigital() != 1) ||
                              (lastAxisValue == -1 && in->VerticalAxisDigital() != -1) ||
                              (lastAxisValue == 10 && in->HorizontalAxisDigital() != 1) ||
                              (lastAxisValue == -10 && in->HorizontalAxisDigital() != -1);
        if (released) inputCoolDown = 0;
    }
    // The direction is remembered for one frame only. A stick let go in the frame right after its
    // move clears the cool-down; one still held then must wait out the full 0.2 s.
    lastAxisValue = 0;
    return acceptingInput && !activeMenuItems.empty();
}

void UIBasicMenu::Confirm() {
    const Row* selected = SelectedRow();
    if (!selected) return;
    selected->renderer->Activate();
    // The item is looked up again after the renderer's Activate, so one destroyed by that call is
    // skipped.
    if (UIMenuItem* item = selected->item.Get()) item->DoAction();
}

void UIBasicMenu::ProcessUserInput() {
    // At most one action is taken per frame, tried in the order up, down, confirm, right, left.
    // This call must come first, since it counts the cool-down even while input is refused.
    if (!BeginInputFrame(false)) return;
    Stridekit::Input* in = input.Get();
    const int vertical = in ? in->VerticalAxisDigital() : 0;
    const int horizontal = in ? in->HorizontalAxisDigital() : 0;
    const int last = static_cast<int>(activeMenuItems.size()) - 1;
    auto fromAxis = [&](bool key, bool axis, int direction) {
        // Only a move made by the axis alone is recorded; after a key press the early repeat does
        // not apply.
        if (!key && axis && in && !in->AnyKey()) lastAxisValue = direction;
    };

    const bool upKey = Engine::Input::GetKeyDown(Engine::KeyCode::UpArrow);
    if (inputCoolDown <= coolDownTolerance && (upKey || vertical == 1)) {
        // The selection stops at the first row without wrapping round, yet the cool-down starts
        // even when nothing moved.
        if (currentlySelectedItem > 0) Select(currentlySelectedItem - 1);
        inputCoolDown = inputCoolDownTime;
        fromAxis(upKey, vertical == 1, 1);
        return;
    }
    const bool downKey = Engine::Input::GetKeyDown(Engine::KeyCode::DownArrow);
    if (inputCoolDown <= coolDownTolerance && (downKey || vertical == -1)) {
        if (currentlySelectedItem < last) Select(currentlySelectedItem + 1);
        inputCoolDown = inputCoolDownTime;
        fromAxis(downKey, vertical == -1, -1);
        return;
    }
    const bool confirm =
        Engine::Input::GetKeyDown(Engine::KeyCode::Return) || Engine::Input::GetKeyDown(Engine::KeyCode::Space) ||
        (in && (in->JumpButton() == ButtonState::DOWN || in->GetActionButtonState(0) == ButtonState::DOWN ||
                in->GetActionButtonState(1) == ButtonState::DOWN));
    // Confirming does not wait for the cool-down, so a row can be confirmed right after moving to
    // it.
    if (confirm) {
        Confirm();
        return;
    }
    const bool rightKey = Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow);
    if (inputCoolDown <= coolDownTolerance && (rightKey || horizontal == 1)) {
        // Right and left act on the selected item and leave the selection alone. They share the
        // cool-down with up and down, so a held direction repeats at the same pace.
        if (const Row* selected = SelectedRow()) selected->item->DoRightAction();
        inputCoolDown = inputCoolDownTime;
        fromAxis(rightKey, horizontal == 1, 10);
        return;
    }
    const bool leftKey = Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow);
    if (inputCoolDown <= coolDownTolerance && (leftKey || horizontal == -1)) {
        if (const Row* selected = SelectedRow()) selected->item->DoLeftAction();
        inputCoolDown = inputCoolDownTime;
        fromAxis(leftKey, horizontal == -1, -10);
    }
}

}  // namespace Stridekit::Extras
