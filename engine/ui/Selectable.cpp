/*
 * Tracks how a UI element is being used, shows that as a tint or sprite, and passes the selection
 * on to neighbours. Event handlers only update the pointer flags or the selection, then call
 * EvaluateAndTransition, which derives the state afresh and shows it if it differs from the last
 * one shown. Update repeats that check each frame to catch changes that arrive without an event.
 * Enabled elements register in one shared list, which the directional search scans to choose a
 * neighbour by screen position.
 */
#include "engine/ui/Selectable.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIGeometry.hpp"
#include "engine/ui/UIImage.hpp"

namespace Engine {

namespace {
// Holds plain pointers that are not owned: OnEnable adds and OnDisable removes, and both must run
// for the list to stay valid. It spans all worlds, so users have to filter by world as
// FindSelectable does. Being a local static, it is built on first use, whatever the order of
// static initialisation.
std::vector<Selectable*>& EnabledSelectables() {
    static std::vector<Selectable*> all;
    return all;
}
}  // namespace

// ------------------------------------------------------------------------------------ records

Color SelectableColors::For(SelectionState state) const {
    // Starting from the normal colour covers a state value outside the enumeration.
    Color c = normalColor;
    switch (state) {
        case SelectionState::Normal: c = normalColor; break;
        case SelectionState::Highlighted: c = highlightedColor; break;
        case SelectionState::Pressed: c = pressedColor; break;
        case SelectionState::Selected: c = selectedColor; break;
        case SelectionState::Disabled: c = disabledColor; break;
    }
    // Alpha is multiplied as well, and nothing is clamped here: a multiplier of 2 turns the
    // default disabled colour into 1.56 grey with alpha 1.
    return {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
}

void SelectableColors::Describe(TypeBuilder<SelectableColors>& t) {
    t.Field("normalColor", &SelectableColors::normalColor)
        .Field("highlightedColor", &SelectableColors::highlightedColor)
        .Field("pressedColor", &SelectableColors::pressedColor)
        .Field("selectedColor", &SelectableColors::selectedColor)
        .Field("disabledColor", &SelectableColors::disabledColor)
        .Field("colorMultiplier", &SelectableColors::colorMultiplier)
        .Field("fadeDuration", &SelectableColors::fadeDuration);
}

const SpriteRef& SelectableSprites::For(SelectionState state) const {
    // A static empty reference, because the method returns by reference and Normal has no sprite
    // of its own to refer to.
    static const SpriteRef none;
    switch (state) {
        case SelectionState::Highlighted: return highlightedSprite;
        case SelectionState::Pressed: return pressedSprite;
        case SelectionState::Selected: return selectedSprite;
        case SelectionState::Disabled: return disabledSprite;
        case SelectionState::Normal: break;
    }
    return none;
}

void SelectableSprites::Describe(TypeBuilder<SelectableSprites>& t) {
    t.Field("highlightedSprite", &SelectableSprites::highlightedSprite)
        .Field("pressedSprite", &SelectableSprites::pressedSprite)
        .Field("selectedSprite", &SelectableSprites::selectedSprite)
        .Field("disabledSprite", &SelectableSprites::disabledSprite);
}

void Navigation::Describe(TypeBuilder<Navigation>& t) {
    t.Field("mode", &Navigation::mode)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);
}

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("navigation", &Selectable::navigation);
}

// ------------------------------------------------------------------------------ life cycle

const std::vector<Selectable*>& Selectable::All() { return EnabledSelectables(); }

void Selectable::Awake() {
    UIBehaviour::Awake();
    // Falls back to a graphic on the same object; a target that was already set is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EnabledSelectables().push_back(this);
    // Forces the first transition. Without it a state equal to the stored Normal would count as
    // shown already and the graphic would not be set up.
    shown_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    std::erase(EnabledSelectables(), this);
    // Pointer flags and the flash are dropped so that the element does not come back pressed or
    // highlighted from input received before it was disabled.
    pointerInside_ = false;
    pointerDown_ = false;
    pressedFlash_ = 0;
    state_ = SelectionState::Normal;
    // Called directly because EvaluateAndTransition returns early for an element that is not
    // active and enabled. The graphic goes back to its normal look at once.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    if (pressedFlash_ > 0) pressedFlash_ = std::max(0.0f, pressedFlash_ - Time::UnscaledDeltaTime());
    // Polling catches what no handler here reports: a canvas group switched off above, a direct
    // write to the public interactable field, or the end of the pressed flash.
    EvaluateAndTransition(false);
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // A selectable that cannot be used is not kept pressed.
    if (!value) pressedFlash_ = 0;
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

bool Selectable::HasSelection() const {
    EventSystem* es = EventSystem::Current();
    return es && es->CurrentSelected() == &Owner();
}

// The order of the tests is the priority. While the button is held and the pointer slides off, the
// state falls back to Selected or Normal; sliding back on gives Pressed again, as pointerDown_
// stays set until the release.
SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if ((pointerDown_ && pointerInside_) || pressedFlash_ > 0) return SelectionState::Pressed;
    if (HasSelection()) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActiveAndEnabled()) return;
    const SelectionState s = ComputeState();
    if (shown_ && s == state_) return;
    // Stored before the transition runs, so an override that asks for CurrentState sees the new
    // state, and a nested evaluation with the same result stops at the test above.
    state_ = s;
    shown_ = true;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = targetGraphic.Get();
    switch (transition) {
        case SelectableTransition::None: break;
        case SelectableTransition::ColorTint:
            // The fade length matters only for the tint; a sprite swap below happens at once in
            // either case.
            if (g) g->CrossFadeTint(colors.For(state), instant ? 0 : colors.fadeDuration);
            break;
        case SelectableTransition::SpriteSwap:
            // The cast gives null for a missing target as well as for a graphic that is not a
            // UIImage, and the swap is then skipped. For Normal the empty sprite removes the
            // override.
            if (auto* image = dynamic_cast<UIImage*>(g)) image->SetOverrideSprite(spriteState.For(state));
            break;
    }
    // Runs for each transition type, None included, so derived types can draw their states
    // entirely by themselves.
    OnStateTransition(state, instant);
}

void Selectable::FlashPressed() {
    // Lasts as long as the fade so that the tint can arrive, but at least 0.05 seconds: a
    // fadeDuration of 0 still gives a visible press. Update counts it down in unscaled time.
    pressedFlash_ = std::max(colors.fadeDuration, 0.05f);
    EvaluateAndTransition(false);
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // A request made while the event system is in the middle of changing the selection is dropped,
    // not queued.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelected(&Owner());
}

// ---------------------------------------------------------------------------------- events

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Navigation mode None also keeps a press from taking the selection; the element can still
    // show Pressed.
    if (IsInteractable() && navigation.mode != NavigationMode::None && e.eventSystem)
        e.eventSystem->SetSelected(&Owner(), &e);
    // Set even when the element is not interactable. ComputeState tests for Disabled first, so the
    // press shows only if the element becomes interactable while still held.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) { EvaluateAndTransition(false); }

void Selectable::OnDeselect(BaseEventData&) { EvaluateAndTransition(false); }

void Selectable::OnMove(AxisEventData& e) {
    switch (e.moveDir) {
        // The finders are virtual, so a derived type can redirect a move by overriding one of them
        // without touching this handler.
        case MoveDirection::Right: Navigate(e, FindSelectableOnRight()); break;
        case MoveDirection::Up: Navigate(e, FindSelectableOnUp()); break;
        case MoveDirection::Left: Navigate(e, FindSelectableOnLeft()); break;
        case MoveDirection::Down: Navigate(e, FindSelectableOnDown()); break;
        case MoveDirection::None: break;
    }
}

void Selectable::Navigate(AxisEventData& e, Selectable* target) {
    // Leaves the event unused and the selection where it is when there is nowhere to go. Whether
    // the target is interactable is not tested here: the automatic search has already done so, but
    // an explicit neighbour is taken as set.
    if (!target || !target->IsActiveAndEnabled()) return;
    e.Use();
    if (EventSystem* es = e.eventSystem ? e.eventSystem : EventSystem::Current()) es->SetSelected(&target->Owner(), &e);
}

// ------------------------------------------------------------------------------ navigation

Selectable* Selectable::FindSelectableOnLeft() {
    // An explicit neighbour is final: when unset the result is null, with no search as a fallback.
    // Vertical and None also end in null for this direction.
    if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnLeft.Get();
    if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
        return FindSelectable({-1, 0});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() {
    if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnRight.Get();
    if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
        return FindSelectable({1, 0});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() {
    if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnUp.Get();
    // Up and down accept Vertical where left and right accept Horizontal; Automatic searches in
    // all four directions.
    if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
        return FindSelectable({0, 1});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() {
    if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnDown.Get();
    if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
        return FindSelectable({0, -1});
    return nullptr;
}

Vec2 Selectable::ScreenCenter() const {
    auto* self = const_cast<Selectable*>(this);
    return UIGeometry::ScreenRect(self->GetRectTransform()).center();
}

Vec2 Selectable::ScreenEdgePoint(Vec2 direction) const {
    auto* self = const_cast<Selectable*>(this);
    const Rect r = UIGeometry::ScreenRect(self->GetRectTransform());
    const Vec2 d = direction.Normalized();
    // Each component is scaled by half the size on its axis. A 200 by 50 rectangle centred at
    // (300, 100) gives (400, 100) for right. A diagonal gives about (371, 118), which lies inside
    // the rectangle and not on its border.
    return {r.center().x + d.x * r.width * 0.5f, r.center().y + d.y * r.height * 0.5f};
}

Selectable* Selectable::FindSelectable(Vec2 direction) {
    const Vec2 dir = direction.Normalized();
    // Distances start at this element's edge towards the move, not its centre, so a wide element
    // does not make its neighbours seem far away.
    const Vec2 origin = ScreenEdgePoint(dir);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : EnabledSelectables()) {
        if (s == this || &s->GetWorld() != &GetWorld()) continue;
        // An element with navigation mode None is skipped as a target too; it can then be reached
        // only through an explicit neighbour.
        if (!s->IsActiveAndEnabled() || s->navigation.mode == NavigationMode::None || !s->IsInteractable()) continue;
        const Vec2 to = s->ScreenCenter() - origin;
        const float along = Vec2::Dot(dir, to);
        // Drops centres that lie behind the edge point or level with it. A centre exactly on the
        // origin goes too, before the division below.
        if (along <= 0) continue;
        // Nearer wins, and one straight ahead wins over one as near but off to the side.
        const float score = along / to.SqrLength();
        // The strict comparison leaves a tie with the element that was enabled first, as the list
        // is in that order.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

}  // namespace Engine
