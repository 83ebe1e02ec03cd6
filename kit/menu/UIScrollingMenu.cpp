/*
 * Moves the rows past a pointer that stays put, instead of moving the pointer. Init builds a
 * content object to hold the rows, ContentTarget works out where it must stand for a row to meet
 * the pointer, and UpdatePointer tweens it there while SetPointer jumps. Horizontal menus read
 * their input here; vertical ones leave that to UIBasicMenu.
 */
#include "kit/menu/UIScrollingMenu.hpp"

#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit::Extras {

void UIScrollingMenu::Init() {
    // A tweener already on the object keeps its own time setting; only one added here is taken off
    // game time.
    PositionTweener* t = GetComponent<PositionTweener>();
    if (!t) {
        t = Owner().AddComponent<PositionTweener>();
        // Menus are shown in the pause, when game time stands still.
        t->UseGameTime = false;
    }
    tweener = t;
    Engine::SceneObject* visible = visibleComponent.Get();
    Engine::SceneObject* content =
        GetWorld().CreateObject("ScrollingContent", visible ? &visible->GetTransform() : &GetTransform());
    Engine::RectTransform& rect = Engine::RectTransform::Require(*content);
    rect.SetSizeDelta(Engine::Vec2{0, 0});
    content->GetTransform().SetLocalPosition(Engine::Vec3{0, 0, 0});
    scrollingContent = content;
    if (!pointerImage)
        Engine::Console::Warning(
            "Pointer image is required for a scrolling menu. If you don't want to use a sprite pick an empty game "
            "object to indicate the selection position.");
    // The rows are made inside the content, which then stands where the visible object stood.
    visibleComponent = content;
    UIBasicMenu::Init();
    // Restored after the rows are built, so that later uses of visibleComponent act on the whole
    // menu and not just on the scrolling content.
    visibleComponent = visible;
}

void UIScrollingMenu::CreateUI() { UIBasicMenu::CreateUI(); }

// Shifts the content by the gap between row and pointer along the menu's axis. With the content at
// y 100, the row at 40, the pointer at 70 and no offset, the target is 100 - (40 - 70) = 130,
// which lifts the row to 70. On false, target is left unset.
bool UIScrollingMenu::ContentTarget(int index, Engine::Vec3& target) const {
    Engine::SceneObject* pointer = pointerImage.Get();
    Engine::SceneObject* content = scrollingContent.Get();
    if (!pointer || !content) return false;
    if (index < 0 || index >= static_cast<int>(activeMenuItems.size())) return false;
    const UIMenuItem* item = activeMenuItems[static_cast<size_t>(index)].Get();
    Engine::SceneObject* row = item ? RowFor(*item) : nullptr;
    if (!row) return false;
    const Engine::Vec3 rowPosition = row->GetTransform().Position();
    const Engine::Vec3 pointerPosition = pointer->GetTransform().Position();
    target = content->GetTransform().Position();
    if (horizontalMenu) target.x -= rowPosition.x - pointerPosition.x + pointerOffset.x;
    else target.y -= rowPosition.y - pointerPosition.y + pointerOffset.y;
    return true;
}

// The target stays right even while an earlier tween is running, because row and content move
// together and their distance does not change.
void UIScrollingMenu::UpdatePointer(int index) {
    Engine::Vec3 target;
    if (!ContentTarget(index, target)) return;
    if (PositionTweener* t = tweener.Get())
        t->TweenWithTime(tweenMode, scrollingContent->GetTransform(), target, moveTime);
    else scrollingContent->GetTransform().SetPosition(target);
}

void UIScrollingMenu::SetPointer(int index) {
    Engine::Vec3 target;
    if (!ContentTarget(index, target)) return;
    // A tween still running would pull the content away from the position set next.
    if (PositionTweener* t = tweener.Get()) t->Stop();
    scrollingContent->GetTransform().SetPosition(target);
}

void UIScrollingMenu::ProcessUserInput() {
    if (!horizontalMenu) {
        UIBasicMenu::ProcessUserInput();
        return;
    }
    if (!BeginInputFrame(true)) return;
    Stridekit::Input* in = MenuInput();
    const int horizontal = in ? in->HorizontalAxisDigital() : 0;
    const int last = static_cast<int>(activeMenuItems.size()) - 1;
    // Notes the direction only for a step that came from the axis, with neither the arrow key nor
    // any key of the input pressed.
    auto fromAxis = [&](bool key, bool axis, int direction) {
        if (!key && axis && in && !in->AnyKey()) lastAxisValue = direction;
    };
    const bool leftKey = Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow);
    if (inputCoolDown <= coolDownTolerance && (leftKey || horizontal == -1)) {
        // The selection stops at the ends instead of wrapping, but the cool-down restarts there
        // too.
        if (currentlySelectedItem > 0) Select(currentlySelectedItem - 1);
        inputCoolDown = inputCoolDownTime;
        fromAxis(leftKey, horizontal == -1, -10);
        return;
    }
    const bool rightKey = Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow);
    if (inputCoolDown <= coolDownTolerance && (rightKey || horizontal == 1)) {
        if (currentlySelectedItem < last) Select(currentlySelectedItem + 1);
        inputCoolDown = inputCoolDownTime;
        fromAxis(rightKey, horizontal == 1, 10);
        return;
    }
    // The cool-down is not tested for confirming, so a press counts even right after a step.
    const bool confirm =
        Engine::Input::GetKeyDown(Engine::KeyCode::Return) || Engine::Input::GetKeyDown(Engine::KeyCode::Space) ||
        (in && (in->JumpButton() == ButtonState::DOWN || in->GetActionButtonState(0) == ButtonState::DOWN ||
                in->GetActionButtonState(1) == ButtonState::DOWN));
    if (confirm) Confirm();
}

}  // namespace Stridekit::Extras
