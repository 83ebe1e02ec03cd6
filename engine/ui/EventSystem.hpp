#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/UIEventData.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class Canvas;

/// Where the event system reads keyboard and controller navigation from, when the game wants to
/// give its own (its input service's interface actions).
class UINavigationInput {
public:
    virtual ~UINavigationInput() = default;
    /// The move wanted now, each axis -1..1 (up positive).
    virtual Vec2 Move() = 0;
    /// A move that went down in this frame, for a key pressed and released within one frame
    /// (None when there is none).
    virtual MoveDirection MoveDownThisFrame() { return MoveDirection::None; }
    virtual bool SubmitDown() = 0;
    virtual bool CancelDown() = 0;
};

/// Turns the frame's raw input into UI events and keeps the UI's current selection.
///
/// Pointers: the mouse (once it has moved or been pressed) and every finger on the screen are
/// aimed at the canvases that have a CanvasRaycaster, topmost graphic first. Each pointer sends
/// enter and exit as it moves over objects (and their parents), down and up where it is pressed
/// and released, a click when it is released over the object it was pressed on (clickCount
/// counts presses within the double-click time), begin-drag, drag and end-drag to the object
/// that takes drags once it moved by the drag threshold, and the mouse wheel as scroll events. A
/// finger enters on its press and exits on its release. A press on something that cannot be
/// selected clears the selection.
///
/// Navigation: a move (keys, stick or pad through the named axes, or an input-map player's
/// actions) goes to the selected object as a move event at once, again after `repeatDelay`
/// seconds while held, then `inputActionsPerSecond` times a second (unscaled time, so menus move
/// while the game is paused); submit and cancel go to the selected object as they are pressed.
///
/// The current event system is the one enabled last that is still enabled. It runs early in the
/// frame, so components that read the UI's state later in the same frame see the events.
class EventSystem : public Component {
public:
    /// UI events come before the game's components read them (an on-screen button pressed in
    /// this frame reads as pressed in this frame).
    static constexpr int ExecutionOrder = -800;

    /// Selected when the event system starts.
    Handle<SceneObject> firstSelected;
    bool sendNavigationEvents = true;
    /// Pixels a pointer moves before a drag begins.
    float dragThreshold = 2;
    /// Seconds between presses that still count as one more click.
    float doubleClickTime = 0.3f;
    float repeatDelay = 0.5f;
    float inputActionsPerSecond = 10;
    /// Named axes and buttons of Engine::Input read for navigation, unless a player is set.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    /// When 0 or more: navigation comes from this player of the input map, through these
    /// actions (axis actions for the moves, button actions for submit and cancel).
    int inputMapPlayer = -1;
    std::string horizontalAction = "MoveHorizontal";
    std::string verticalAction = "MoveVertical";
    std::string submitAction;
    std::string cancelAction;

    static EventSystem* Current();

    SceneObject* CurrentSelected() const { return selected_.Get(); }
    /// Makes `object` the selection: the old one gets a deselect event, then the new one a select
    /// event (`data` goes with both; a plain event data when none). Nothing happens when it is
    /// already selected. A selection asked for from inside a select or deselect handler is
    /// refused with a console error.
    void SetSelected(SceneObject* object, BaseEventData* data = nullptr);
    void ClearSelection() { SetSelected(nullptr); }
    /// Selects `object` at the start of the next frame's UI events.
    void SetSelectedNextFrame(SceneObject* object);
    /// True while a selection change is being made.
    bool AlreadySelecting() const { return selecting_; }

    /// Where navigation is read from; nullptr for the fields above. Not owned.
    void SetNavigationInput(UINavigationInput* input) { navigationInput_ = input; }

    /// Everything under a screen point that pointer rays hit, topmost first (the canvases are
    /// prepared first).
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);
    /// The state of a pointer this frame (-1 the mouse, 0 and up the fingers); nullptr when it
    /// is not on the screen.
    const PointerEventData* Pointer(int pointerId) const;
    /// Whether a pointer is over a UI element.
    bool IsPointerOverUI(int pointerId = -1) const;

    static void Describe(TypeBuilder<EventSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    /// Lays the canvases out once a frame, before the first aim or move that needs them.
    void PrepareCanvases();
    struct PointerSlot {
        bool used = false;
        PointerEventData data;
    };

    PointerEventData& Slot(int pointerId);
    void Release(int pointerId);
    void Aim(PointerEventData& data);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessDrag(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, SceneObject* target);
    void DeselectIfSelectionChanged(SceneObject* over, BaseEventData& data);
    void ProcessNavigation();
    Vec2 ReadMove(MoveDirection& tapped);
    bool ReadSubmit();
    bool ReadCancel();

    Handle<SceneObject> selected_;
    Handle<SceneObject> pending_;
    int64_t pendingFrame_ = -1;
    bool hasPending_ = false;
    bool selecting_ = false;
    UINavigationInput* navigationInput_ = nullptr;

    std::vector<PointerSlot> pointers_;
    std::vector<RaycastResult> hits_;
    std::vector<Canvas*> canvases_;
    bool mouseSeen_ = false;
    Vec2 lastMouse_;
    bool prepared_ = false;  // the canvases were laid out this frame

    MoveDirection lastMove_ = MoveDirection::None;
    double nextMoveTime_ = 0;
};

}  // namespace Engine
