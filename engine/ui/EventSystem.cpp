/*
 * Turns touches, mouse and navigation input into UI events for scene objects. Update first carries
 * out a postponed selection, then handles the fingers, the mouse and last the navigation, which
 * therefore acts on the selection the pointers left. A pointer keeps its state in a slot between
 * frames: it is aimed at the canvases, enters and leaves what it hits, and its clicks and drags
 * are worked out from what the slot remembers of the press. Canvases are prepared when an Update
 * first needs them, and later aims in that Update share the result.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasRaycaster.hpp"

namespace Engine {

namespace {

// Kept in the order of enabling; the last entry is the current system, so disabling it hands the
// role back to the one enabled before it.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The mouse buttons have negative ids so that ProcessTouches can tell their slots from those of
// fingers when it clears out fingers that are gone.
constexpr int kMouseLeft = -1;
constexpr int kMouseRight = -2;
constexpr int kMouseMiddle = -3;
constexpr size_t kPointerSlots = 16;
constexpr float kMoveDeadZone = 0.5f;

SceneObject* ParentOf(SceneObject* o) {
    Transform* p = o ? o->GetTransform().Parent() : nullptr;
    return p ? &p->Owner() : nullptr;
}

// An object counts as its own ancestor here: for a parent and its child the result is the parent.
// Null when either is null or they share no root.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = ParentOf(x))
        for (SceneObject* y = b; y; y = ParentOf(y))
            if (x == y) return x;
    return nullptr;
}

MoveDirection DirectionOf(Vec2 v) {
    // Both parts must be under the dead zone to read as no move: (0.6, 0.3) is Right. An exact
    // diagonal such as (0.7, 0.7) falls through to the vertical choice and reads as Up.
    if (std::fabs(v.x) < kMoveDeadZone && std::fabs(v.y) < kMoveDeadZone) return MoveDirection::None;
    if (std::fabs(v.x) > std::fabs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& t) {
    t.Field("firstSelected", &EventSystem::firstSelected)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("dragThreshold", &EventSystem::dragThreshold)
        .Field("doubleClickTime", &EventSystem::doubleClickTime)
        .Field("repeatDelay", &EventSystem::repeatDelay)
        .Field("inputActionsPerSecond", &EventSystem::inputActionsPerSecond)
        .Field("horizontalAxis", &EventSystem::horizontalAxis)
        .Field("verticalAxis", &EventSystem::verticalAxis)
        .Field("submitButton", &EventSystem::submitButton)
        .Field("cancelButton", &EventSystem::cancelButton)
        .Field("inputMapPlayer", &EventSystem::inputMapPlayer)
        .Field("horizontalAction", &EventSystem::horizontalAction)
        .Field("verticalAction", &EventSystem::verticalAction)
        .Field("submitAction", &EventSystem::submitAction)
        .Field("cancelAction", &EventSystem::cancelAction);
}

EventSystem* EventSystem::Current() {
    auto& all = EnabledSystems();
    return all.empty() ? nullptr : all.back();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    // Reserved up front so that the usual number of pointers never moves the slots; more of them
    // still can.
    if (pointers_.capacity() < kPointerSlots) pointers_.reserve(kPointerSlots);
    if (hits_.capacity() < 64) hits_.reserve(64);
    if (canvases_.capacity() < 16) canvases_.reserve(16);
}

void EventSystem::OnDisable() {
    // Taken off the list before the exits are sent, so that handlers asking for the current system
    // no longer get this one.
    std::erase(EnabledSystems(), this);
    // Pointers that were over something leave it.
    for (PointerSlot& s : pointers_)
        if (s.used) {
            ExitAndEnter(s.data, nullptr);
            s.used = false;
        }
}

void EventSystem::Start() {
    // A selection made before Start wins over firstSelected.
    if (!CurrentSelected() && firstSelected) SetSelected(firstSelected.Get());
}

void EventSystem::SetSelected(SceneObject* object, BaseEventData* data) {
    // Handlers of Deselect and Select run inside this call, and a nested change would leave the
    // outer one half done. A handler that wants another selection can use SetSelectedNextFrame,
    // which only stores the request.
    if (selecting_) {
        Console::Error("EventSystem: a selection was asked for while another one was being made; it is ignored");
        return;
    }
    SceneObject* old = selected_.Get();
    if (old == object) return;
    selecting_ = true;
    BaseEventData plain(this);
    BaseEventData& d = data ? *data : plain;
    // Sent while selected_ still holds the old object; Select below is sent once it holds the new
    // one.
    if (old) UIEvents::Execute<IDeselectHandler>(old, UIEventKind::Deselect, d, &IDeselectHandler::OnDeselect);
    selected_ = object;
    if (object) UIEvents::Execute<ISelectHandler>(object, UIEventKind::Select, d, &ISelectHandler::OnSelect);
    selecting_ = false;
}

// A later request replaces an earlier one. Null is a valid request, to clear the selection, which
// is why a separate flag marks that one is waiting. The frame number keeps an Update still to come
// in this same frame from carrying it out.
void EventSystem::SetSelectedNextFrame(SceneObject* object) {
    pending_ = object;
    hasPending_ = true;
    pendingFrame_ = Time::FrameCount();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const PointerSlot& s : pointers_)
        if (s.used && s.data.pointerId == pointerId) return &s.data;
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerEventData* p = Pointer(pointerId);
    return p && p->pointerEnter.Get() != nullptr;
}

// Finds the pointer's slot, or takes a free one, or adds one. Adding can move the slots in memory,
// so references from earlier calls must not be used after a call with a new id.
PointerEventData& EventSystem::Slot(int pointerId) {
    for (PointerSlot& s : pointers_)
        if (s.used && s.data.pointerId == pointerId) return s.data;
    PointerSlot* slot = nullptr;
    for (PointerSlot& s : pointers_)
        if (!s.used) {
            slot = &s;
            break;
        }
    if (!slot) {
        pointers_.emplace_back();
        slot = &pointers_.back();
        slot->data.hovered.reserve(16);
    }
    // A reused slot keeps the capacity of its lists.
    std::vector<Handle<SceneObject>> hovered = std::move(slot->data.hovered);
    hovered.clear();
    // Wipes what the slot's previous pointer left, its last press and click count included.
    slot->data = PointerEventData(this);
    slot->data.hovered = std::move(hovered);
    slot->data.pointerId = pointerId;
    slot->used = true;
    return slot->data;
}

void EventSystem::Release(int pointerId) {
    for (PointerSlot& s : pointers_)
        if (s.used && s.data.pointerId == pointerId) s.used = false;
}

void EventSystem::PrepareCanvases() {
    if (prepared_) return;
    Canvas::PrepareAll(GetWorld());
    prepared_ = true;
}

// Appends to `out` without clearing it. Canvases are visited from the last drawn to the first, so
// hits on the uppermost canvas come first.
void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
    PrepareCanvases();
    canvases_.clear();
    Canvas::DrawOrder(GetWorld(), canvases_);
    const int count = static_cast<int>(canvases_.size());
    for (int i = count - 1; i >= 0; --i) {
        Canvas* c = canvases_[static_cast<size_t>(i)];
        auto* raycaster = c->GetComponent<CanvasRaycaster>();
        if (!raycaster || !raycaster->IsActiveAndEnabled()) continue;
        // A world canvas is reached only through its camera's part of the screen; an overlay
        // canvas has no event camera and skips this test.
        if (Camera* camera = c->EventCamera();
            camera && !camera->PixelRect().Contains(static_cast<int>(std::floor(screen.x)),
                                                    static_cast<int>(std::floor(screen.y))))
            continue;
        // The wide step keeps the depths of different canvases apart: the canvas at index 2 starts
        // at 2000000.
        c->Raycast(screen, i * 1000000, out);
    }
}

void EventSystem::Aim(PointerEventData& data) {
    hits_.clear();
    RaycastAll(data.position, hits_);
    // Only the topmost hit counts; what lies beneath it gets nothing from this pointer.
    if (hits_.empty()) data.pointerCurrentRaycast.Clear();
    else data.pointerCurrentRaycast = hits_.front();
}

void EventSystem::Update() {
    // Makes the first aim or move of this frame lay the canvases out again.
    prepared_ = false;
    if (hasPending_ && Time::FrameCount() > pendingFrame_) {
        hasPending_ = false;
        SceneObject* target = pending_.Get();
        pending_.Reset();
        SetSelected(target);
    }
    ProcessTouches();
    ProcessMouse();
    if (sendNavigationEvents) ProcessNavigation();
}

// ---------------------------------------------------------------------------------- pointers

void EventSystem::ProcessMouse() {
    const Vec2 position = Input::MousePosition();
    // Until the mouse shows a sign of use it has no slots. Otherwise, on a device without one, a
    // pointer resting at (0, 0) would hover over whatever is in that corner.
    if (!mouseSeen_) {
        const bool used = position != Vec2{} || Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) ||
                          Input::GetMouseButton(1) || Input::GetMouseButton(2) || Input::MouseScrollDelta() != Vec2{};
        if (!used) return;
        mouseSeen_ = true;
        // The first delta is therefore zero instead of a jump from an old position.
        lastMouse_ = position;
    }
    const Vec2 delta = position - lastMouse_;
    lastMouse_ = position;

    // All three first: a new slot may move the others.
    Slot(kMouseLeft);
    Slot(kMouseRight);
    Slot(kMouseMiddle);
    PointerEventData& left = Slot(kMouseLeft);
    left.position = position;
    left.delta = delta;
    left.scrollDelta = Input::MouseScrollDelta();
    left.button = PointerButton::Left;
    left.Reset();
    Aim(left);
    // Onto something and pressed in one frame: it is entered before it is pressed.
    ExitAndEnter(left, left.pointerCurrentRaycast.object.Get());
    ProcessPress(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    ProcessDrag(left);

    // The other two buttons share the left pointer's hit, so the mouse is aimed once per frame.
    // They send no enter or exit; only the left pointer tracks hovering.
    const int ids[2] = {kMouseRight, kMouseMiddle};
    for (int b = 1; b <= 2; ++b) {
        PointerEventData& d = Slot(ids[b - 1]);
        d.position = position;
        d.delta = delta;
        d.button = b == 1 ? PointerButton::Right : PointerButton::Middle;
        d.pointerCurrentRaycast = left.pointerCurrentRaycast;
        d.Reset();
        ProcessPress(d, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
        ProcessDrag(d);
    }

    if (left.IsScrolling())
        if (SceneObject* over = left.pointerCurrentRaycast.object.Get())
            UIEvents::ExecuteHierarchy<IScrollHandler>(over, UIEventKind::Scroll, left, &IScrollHandler::OnScroll);
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : Input::Touches()) {
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        const bool known = Pointer(touch.fingerId) != nullptr;
        if (!known && !pressed) {
            // A finger that was on the screen before this event system listened: it takes part
            // from now on, as if it had just come down.
            if (released) continue;
        }
        PointerEventData& data = Slot(touch.fingerId);
        data.button = PointerButton::Left;
        data.Reset();
        if (pressed || !known) {
            data.position = touch.position;
            data.delta = {};
        } else {
            // Measured from the position the slot kept, so it covers the whole way since this
            // system last handled the finger.
            data.delta = touch.position - data.position;
            data.position = touch.position;
        }
        Aim(data);
        ProcessPress(data, pressed || !known, released, true);
        // A lifted finger has already left its objects within ProcessPress, so its slot can be
        // freed without more events.
        if (released) {
            Release(touch.fingerId);
        } else {
            ExitAndEnter(data, data.pointerCurrentRaycast.object.Get());
            ProcessDrag(data);
        }
    }
    // Fingers gone without an end (the input was reset) leave what they were over.
    for (PointerSlot& s : pointers_) {
        if (!s.used || s.data.pointerId < 0) continue;
        bool present = false;
        for (const Touch& t : Input::Touches()) present = present || t.fingerId == s.data.pointerId;
        if (present) continue;
        ExitAndEnter(s.data, nullptr);
        s.used = false;
    }
}

// A press outside the selected object clears the selection; one on it, or on a child whose nearest
// select handler it is, keeps it. Nothing new is selected here.
void EventSystem::DeselectIfSelectionChanged(SceneObject* over, BaseEventData& data) {
    SceneObject* selectable = UIEvents::FindHandler<ISelectHandler>(over, UIEventKind::Select);
    if (selectable != CurrentSelected()) SetSelected(nullptr, &data);
}

// Handles the press before the release, so that a tap that starts and ends within one frame still
// gives down, up and click. The mouse has entered its target before this call; a finger enters it
// here on the press and leaves on the release.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    SceneObject* over = data.pointerCurrentRaycast.object.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, data);
        if (touch && data.pointerEnter.Get() != over) ExitAndEnter(data, over);

        SceneObject* press = UIEvents::ExecuteHierarchy<IPointerDownHandler>(over, UIEventKind::PointerDown, data,
                                                                             &IPointerDownHandler::OnPointerDown);
        SceneObject* click = UIEvents::FindHandler<IPointerClickHandler>(over, UIEventKind::PointerClick);
        // An object that handles clicks but not presses stands in as the pressed one, so that
        // repeated clicks on it are counted too.
        if (!press) press = click;
        const float now = static_cast<float>(Time::UnscaledTimeSinceStart());
        // Time runs from press to press. With a doubleClickTime of 0.3, presses on one object at
        // 1.0, 1.2 and 1.45 count 1, 2 and 3; a longer pause or another object starts again at 1.
        if (press && press == data.lastPress.Get() && now - data.clickTime < doubleClickTime) ++data.clickCount;
        else data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = press;
        data.rawPointerPress = over;
        data.pointerClick = click;
        // Chosen once, at the press: the drag stays with this object even when the pointer moves
        // off it.
        data.pointerDrag = UIEvents::FindHandler<IDragHandler>(over, UIEventKind::Drag);
    }
    if (released) {
        // Goes to the pressed object wherever the pointer is by now, so that it can end its
        // pressed look.
        if (SceneObject* press = data.pointerPress.Get())
            UIEvents::Execute<IPointerUpHandler>(press, UIEventKind::PointerUp, data, &IPointerUpHandler::OnPointerUp);
        SceneObject* clickHere = UIEvents::FindHandler<IPointerClickHandler>(over, UIEventKind::PointerClick);
        SceneObject* click = data.pointerClick.Get();
        // A click needs the same handler under the pointer at press and release. Pressing one
        // child of a button and releasing over another still clicks; releasing elsewhere does not.
        if (click && click == clickHere && data.eligibleForClick)
            UIEvents::Execute<IPointerClickHandler>(click, UIEventKind::PointerClick, data,
                                                    &IPointerClickHandler::OnPointerClick);
        data.eligibleForClick = false;
        // Saved before pointerPress is cleared, for the next press to compare with. After a drag
        // has taken the press over it is empty, and the count starts again.
        data.lastPress = data.pointerPress;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        data.pointerClick.Reset();
        // Sent only if the drag really began, and after the up and click, while `dragging` still
        // reads true for the handlers.
        if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            UIEvents::Execute<IEndDragHandler>(drag, UIEventKind::EndDrag, data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag.Reset();
        if (touch) ExitAndEnter(data, nullptr);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.IsPointerMoving() && !data.dragging) return;
    if (!data.dragging) {
        const float threshold = data.useDragThreshold ? dragThreshold : 0;
        // Compares squares to save a root. With a threshold of 10, a move of (6, 8) gives 100
        // against 100 and starts the drag. Without the threshold, the first movement does.
        if ((data.position - data.pressPosition).SqrLength() < threshold * threshold) return;
        UIEvents::Execute<IBeginDragHandler>(drag, UIEventKind::BeginDrag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // A drag under way sends nothing in frames where the pointer rests.
    if (!data.IsPointerMoving()) return;
    // An object that takes both the press and the drag keeps its press, and can still be clicked
    // at the end.
    if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
        // The drag takes the press over: the pressed object is released without a click.
        UIEvents::Execute<IPointerUpHandler>(press, UIEventKind::PointerUp, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    UIEvents::Execute<IDragHandler>(drag, UIEventKind::Drag, data, &IDragHandler::OnDrag);
}

// Moves the pointer from the object it was in to `target`, or out of everything when that is null.
// `hovered` lists the objects that were entered and not yet left, so that they can get their exit
// even when the innermost one has been destroyed.
void EventSystem::ExitAndEnter(PointerEventData& data, SceneObject* target) {
    std::erase_if(data.hovered, [](const Handle<SceneObject>& h) { return !h.Get(); });
    SceneObject* current = data.pointerEnter.Get();
    if (!target || !current) {
        // Leaves everything it was in.
        for (size_t i = data.hovered.size(); i-- > 0;)
            if (SceneObject* o = data.hovered[i].Get())
                UIEvents::Execute<IPointerExitHandler>(o, UIEventKind::PointerExit, data,
                                                       &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!target) {
            data.pointerEnter.Reset();
            return;
        }
        current = nullptr;
    }
    if (current == target) return;
    // Shared ancestors get no event. Going from C in B in A to D in A, C and B are left, D is
    // entered and A hears nothing. With no current object there is no common one either, and the
    // whole chain up to the root is entered.
    SceneObject* common = CommonRoot(current, target);
    for (SceneObject* o = current; o && o != common; o = ParentOf(o)) {
        UIEvents::Execute<IPointerExitHandler>(o, UIEventKind::PointerExit, data, &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, Handle<SceneObject>(o));
    }
    // Set between the two loops: exit handlers still see the old object, enter handlers the new
    // one.
    data.pointerEnter = target;
    for (SceneObject* o = target; o && o != common; o = ParentOf(o)) {
        UIEvents::Execute<IPointerEnterHandler>(o, UIEventKind::PointerEnter, data,
                                                &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(o);
    }
}

// ---------------------------------------------------------------------------------- navigation

Vec2 EventSystem::ReadMove(MoveDirection& tapped) {
    tapped = MoveDirection::None;
    if (navigationInput_) {
        tapped = navigationInput_->MoveDownThisFrame();
        return navigationInput_->Move();
    }
    if (inputMapPlayer >= 0) {
        if (auto player = InputMap::Current().GetPlayer(inputMapPlayer))
            return {player->GetAxisRaw(horizontalAction), player->GetAxisRaw(verticalAction)};
        return {};
    }
    // A key pressed and released within one frame reads as a move in that frame.
    for (const InputAxisSetting& s : Input::Settings().axes) {
        const bool horizontal = s.name == horizontalAxis, vertical = s.name == verticalAxis;
        if (!horizontal && !vertical) continue;
        auto down = [](KeyCode k) { return k != KeyCode::None && Input::GetKeyDown(k); };
        float sign = 0;
        if (down(s.positive) || down(s.altPositive)) sign = 1;
        else if (down(s.negative) || down(s.altNegative)) sign = -1;
        if (s.invert) sign = -sign;
        // Several axis settings can share a name; the first one with a key down decides the tap.
        if (sign != 0 && tapped == MoveDirection::None)
            tapped = horizontal ? (sign > 0 ? MoveDirection::Right : MoveDirection::Left)
                                : (sign > 0 ? MoveDirection::Up : MoveDirection::Down);
    }
    const float x = Input::HasAxis(horizontalAxis) ? Input::GetAxisRaw(horizontalAxis) : 0;
    const float y = Input::HasAxis(verticalAxis) ? Input::GetAxisRaw(verticalAxis) : 0;
    return {x, y};
}

// Follows the same order of sources as ReadMove, as ReadCancel does too, so the three must be
// changed together.
bool EventSystem::ReadSubmit() {
    if (navigationInput_) return navigationInput_->SubmitDown();
    if (inputMapPlayer >= 0) {
        auto player = InputMap::Current().GetPlayer(inputMapPlayer);
        if (player && !submitAction.empty() && player->GetButtonDown(submitAction)) return true;
        return false;
    }
    return Input::HasButton(submitButton) && Input::GetButtonDown(submitButton);
}

bool EventSystem::ReadCancel() {
    if (navigationInput_) return navigationInput_->CancelDown();
    if (inputMapPlayer >= 0) {
        auto player = InputMap::Current().GetPlayer(inputMapPlayer);
        if (player && !cancelAction.empty() && player->GetButtonDown(cancelAction)) return true;
        return false;
    }
    return Input::HasButton(cancelButton) && Input::GetButtonDown(cancelButton);
}

void EventSystem::ProcessNavigation() {
    SceneObject* selected = CurrentSelected();
    if (selected && ReadSubmit()) {
        BaseEventData data(this);
        UIEvents::Execute<ISubmitHandler>(selected, UIEventKind::Submit, data, &ISubmitHandler::OnSubmit);
    }
    // Asked again, because the submit handler may have changed the selection or removed the
    // object.
    selected = CurrentSelected();
    if (selected && ReadCancel()) {
        BaseEventData data(this);
        UIEvents::Execute<ICancelHandler>(selected, UIEventKind::Cancel, data, &ICancelHandler::OnCancel);
    }

    MoveDirection tapped = MoveDirection::None;
    const Vec2 move = ReadMove(tapped);
    MoveDirection dir = DirectionOf(move);
    const double now = Time::UnscaledTimeSinceStart();
    bool send = false;
    // The key went down this frame but the axis reads nothing: one move is sent. Clearing
    // lastMove_ lets the next press act at once instead of counting as a repeat.
    if (dir == MoveDirection::None && tapped != MoveDirection::None) {
        dir = tapped;
        send = true;
        lastMove_ = MoveDirection::None;
    } else if (dir != MoveDirection::None) {
        // A new direction is sent at once, then after repeatDelay, then at the steady rate. With a
        // delay of 0.5 and 10 actions per second, a held key moves at 0, 0.5, 0.6 and 0.7 seconds.
        if (dir != lastMove_) {
            send = true;
            nextMoveTime_ = now + repeatDelay;
        } else if (now + 1e-6 >= nextMoveTime_) {
            send = true;
            // A rate of zero or less puts the following repeat so far off that it does not come in
            // practice.
            nextMoveTime_ = now + (inputActionsPerSecond > 0 ? 1.0 / inputActionsPerSecond : 1e9);
        }
        lastMove_ = dir;
    } else {
        lastMove_ = MoveDirection::None;
    }
    selected = CurrentSelected();
    // Left only after the timing above is brought up to date, so a direction held since before
    // something was selected does not count as a new press.
    if (!send || !selected) return;
    // A move aims by where things are on the screen: the canvases are laid out first, so that a
    // list that came up since the last drawing (or in a run that draws nothing) is where it shows.
    PrepareCanvases();
    AxisEventData data(this);
    data.moveDir = dir;
    // After a tap this can be zero although moveDir is set, so the direction is the value to go
    // by.
    data.moveVector = move;
    UIEvents::Execute<IMoveHandler>(selected, UIEventKind::Move, data, &IMoveHandler::OnMove);
}

}  // namespace Engine
