/*
 * Plays scripted keyboard, mouse, touch and joystick input into the UI event system frame by
 * frame, and checks which object is selected and which events reach which object. The navigation
 * tests start from a grid of buttons whose clicks are logged by name; the pointer tests put
 * recorder components on panels and compare the whole event lists, so missing, extra and misplaced
 * events all fail. Input takes effect at the next Step, and a device has to be moved or released
 * in a later frame for the change to be seen as a separate event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/inputmap/InputMapData.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UIEventBindings.hpp"

using namespace Engine;
using UITest::UIFixture;

namespace {

/// Writes down the pointer events its object gets, as "Kind" or "Kind:finger".
class PressRecorder : public UIBehaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    std::vector<std::string> events;
    // One entry for each click, holding the click count that came with it; empty when no click
    // arrived.
    std::vector<int> clickCounts;
    // One entry for each Enter, telling whether the pointer's press could still become a click at
    // that moment.
    std::vector<bool> eligibleOnEnter;

    void OnPointerEnter(PointerEventData& e) override {
        Add("Enter", e);
        eligibleOnEnter.push_back(e.eligibleForClick);
    }
    void OnPointerExit(PointerEventData& e) override { Add("Exit", e); }
    void OnPointerDown(PointerEventData& e) override { Add("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("Up", e); }
    void OnPointerClick(PointerEventData& e) override {
        Add("Click", e);
        clickCounts.push_back(e.clickCount);
    }

protected:
    // Pointer -1, the mouse in these tests, gives the bare kind; other pointers add their number,
    // so finger 1 pressing is "Down:1".
    void Add(const char* kind, const PointerEventData& e) {
        events.push_back(e.pointerId == -1 ? std::string(kind) : std::string(kind) + ":" + std::to_string(e.pointerId));
    }
};

/// The same, and the drags and the wheel.
class Recorder : public PressRecorder,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    // Overwritten by each drag event, so after a gesture it holds the movement of the last one.
    Vec2 lastDragDelta;

    void OnBeginDrag(PointerEventData& e) override { Add("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override {
        Add("Drag", e);
        lastDragDelta = e.delta;
    }
    void OnEndDrag(PointerEventData& e) override { Add("EndDrag", e); }
    void OnScroll(PointerEventData& e) override { Add("Scroll", e); }
};

using Events = std::vector<std::string>;

// ------------------------------------------------------------------------------ navigation

/// A grid of 3 x 3 buttons named "B<column><row>", row 0 at the top.
class UINavigation : public UIFixture {
protected:
    UINavigation() {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const std::string name = "B" + std::to_string(col) + std::to_string(row);
                // Columns are 50 apart and rows 40, with y pointing up: B00 is at (-50, 40), B11
                // at the centre and B22 at (50, -40). The choice of neighbours in the tests
                // depends on these distances.
                Button* b = MakeButton(name, nullptr, {(col - 1) * 50.0f, (1 - row) * 40.0f}, {30, 20});
                // The name is captured by copy, because the loop's string is gone by the time a
                // click comes.
                b->onClick.AddListener([this, name] { clicked.push_back(name); });
                buttons[col][row] = b;
            }
        // Has to be set before the first Step, in which the event system starts and makes its
        // first selection.
        eventSystem->firstSelected = &buttons[0][0]->Owner();
        Step();
    }
    std::string Selected() const {
        SceneObject* s = eventSystem->CurrentSelected();
        return s ? s->Name() : "(none)";
    }

    // Indexed by column first and then row, as in the names: buttons[0][2] is B02, the lower left
    // one.
    Button* buttons[3][3] = {};
    std::vector<std::string> clicked;
};

TEST_F(UINavigation, KeyboardMovesTheSelectionAcrossTheGridAndSubmits) {
    ASSERT_EQ(Selected(), "B00") << "the first selection is made when the event system starts";
    struct Move {
        KeyCode key;
        const char* then;
    };
    const Move moves[] = {
        {KeyCode::RightArrow, "B10"}, {KeyCode::RightArrow, "B20"}, {KeyCode::RightArrow, "B20"},  // no wrap
        {KeyCode::DownArrow, "B21"},  {KeyCode::LeftArrow, "B11"},  {KeyCode::S, "B12"},           // WASD too
        {KeyCode::UpArrow, "B11"},    {KeyCode::A, "B01"},
    };
    // Each tap gets its own frame and continues from where the previous one ended. The third right
    // arrow finds nothing beyond the last column and leaves the selection alone.
    for (const Move& m : moves) {
        Script().TapKey(m.key);
        Step();
        EXPECT_EQ(Selected(), m.then) << "after " << KeyCodeName(m.key);
    }
    EXPECT_EQ(buttons[0][1]->CurrentState(), SelectionState::Selected);
    EXPECT_EQ(buttons[1][1]->CurrentState(), SelectionState::Normal);
    // Submitting from the keyboard goes through the same onClick as a pointer click, so it shows
    // in the log.
    Script().TapKey(KeyCode::Return);
    Step();
    EXPECT_EQ(clicked, (std::vector<std::string>{"B01"}));
    EXPECT_EQ(buttons[0][1]->CurrentState(), SelectionState::Pressed) << "a submit shows the press for a moment";
    // Ten frames are enough for the brief pressed look to end and the button to show as selected
    // again.
    Step(10);
    EXPECT_EQ(buttons[0][1]->CurrentState(), SelectionState::Selected);
}

TEST_F(UINavigation, AMoveFindsTheNeighboursOfARowLaidOutSinceTheLastDrawing) {
    // A row that its layout group places, made and selected in this frame: nothing has drawn it.
    SceneObject* row = Element("Row", nullptr, {0, -70}, {120, 20});
    // Both buttons are made at the same place and come apart only when the group lays them out.
    // Unless the layout is brought up to date before the neighbour search, there is nothing to the
    // right of "Left".
    row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
    Button* left = MakeButton("Left", row, {}, {30, 20});
    MakeButton("Right", row, {}, {30, 20});
    eventSystem->SetSelected(&left->Owner());
    Script().TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(Selected(), "Right");
    Script().TapKey(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(Selected(), "Left");
}

TEST_F(UINavigation, AControllerStickMovesOnceThenRepeatsWhileHeldAndItsButtonSubmits) {
    // The pad is connected in a frame of its own, ahead of its first movement.
    Script().ConnectJoystick(0);
    Step();
    Script().SetJoystickAxis(0, 1, 1);  // left stick right
    Step();
    EXPECT_EQ(Selected(), "B10");
    // At 60 frames a second, 25 frames are about 0.42 s of holding the stick.
    Step(25);  // less than the repeat delay
    EXPECT_EQ(Selected(), "B10");
    Step(6);  // past half a second: the next move
    EXPECT_EQ(Selected(), "B20");
    // Centring the stick ends the hold, so the next push counts as a new move and not as a repeat.
    Script().SetJoystickAxis(0, 1, 0);
    Step();
    Script().SetJoystickAxis(0, 2, -1);  // down
    Step();
    EXPECT_EQ(Selected(), "B21");
    // 30 frames after the first step down the half second is reached, and holding gives exactly
    // one more move.
    Step(30);
    EXPECT_EQ(Selected(), "B22");
    Script().SetJoystickAxis(0, 2, 0);
    // Button 0 submits once, on the way down; holding it into the next frame and releasing it adds
    // no second click.
    Script().PressJoystickButton(0, 0);
    Step();
    Script().ReleaseJoystickButton(0, 0);
    Step();
    EXPECT_EQ(clicked, (std::vector<std::string>{"B22"}));
}

TEST_F(UINavigation, HeldKeysRepeatAfterTheDelayAtTheirRate) {
    // A column of five buttons below the grid's first column: B00, B01, B02, then two more.
    Button* b3 = MakeButton("B03", nullptr, {-50, -80}, {30, 20});
    Button* b4 = MakeButton("B04", nullptr, {-50, -120}, {30, 20});
    (void)b3;
    (void)b4;
    // PressKey keeps the key down until ReleaseKey, which is what makes it repeat.
    Script().PressKey(KeyCode::DownArrow);
    Step();
    EXPECT_EQ(Selected(), "B01");
    Step(29);  // 0.5 s after the press
    EXPECT_EQ(Selected(), "B01");
    // Frame 30 after the first move completes the delay; one frame earlier the selection had not
    // changed.
    Step();
    EXPECT_EQ(Selected(), "B02");
    Step(6);  // 10 moves a second afterwards
    EXPECT_EQ(Selected(), "B03");
    // The rate stays even: 10 moves a second at 60 frames a second is one every 6 frames.
    Step(6);
    EXPECT_EQ(Selected(), "B04");
    Script().ReleaseKey(KeyCode::DownArrow);
    Step();
    Script().PressKey(KeyCode::UpArrow);
    Step();
    EXPECT_EQ(Selected(), "B03") << "a new direction moves at once";
}

TEST_F(UINavigation, NavigationSkipsWhatCannotBeUsedAndFollowsExplicitNeighbours) {
    // With B10 out, both B20 and B11 lie to the right of B00. B20 is straight ahead but 100 away;
    // B11 is 50 across and 40 down, about 64 away, and wins.
    buttons[1][0]->SetInteractable(false);
    Script().TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(Selected(), "B11") << "the disabled button is passed over for the nearest usable one that way";
    // A canvas group that is not interactable takes its buttons out of the navigation.
    buttons[1][0]->SetInteractable(true);
    SceneObject* box = Element("Box", nullptr, {0, 0}, {10, 10});
    // Moving the button under the group is enough to make it unusable; its own interactable
    // setting is not touched.
    buttons[0][2]->GetTransform().SetParent(&box->GetTransform());
    box->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(buttons[0][2]->IsInteractable(), false);
    eventSystem->SetSelected(&buttons[0][1]->Owner());
    Script().TapKey(KeyCode::DownArrow);
    Step();
    EXPECT_EQ(Selected(), "B12") << "the nearest usable one below, a little to the side";
    // Explicit neighbours; an unset one stops the move.
    eventSystem->SetSelected(&buttons[1][1]->Owner());
    // Only the right neighbour is set; the other directions stay empty.
    Navigation n;
    n.mode = NavigationMode::Explicit;
    n.selectOnRight = buttons[0][0];
    // The settings are copied into the button, so later changes have to go through
    // buttons[1][1]->navigation and not through n.
    buttons[1][1]->navigation = n;
    Script().TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(Selected(), "B00");
    eventSystem->SetSelected(&buttons[1][1]->Owner());
    // B01 lies directly to the left, but explicit mode does not fall back to searching by
    // position.
    Script().TapKey(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(Selected(), "B11");
    // Horizontal-only navigation ignores up and down.
    buttons[1][1]->navigation.mode = NavigationMode::Horizontal;
    Script().TapKey(KeyCode::UpArrow);
    Step();
    EXPECT_EQ(Selected(), "B11");
    // The explicit right neighbour is still B00, yet the selection goes to B21: outside explicit
    // mode the neighbour is found by position.
    Script().TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(Selected(), "B21");
}

TEST_F(UINavigation, AnInputMapPlayerCanDriveNavigationWithThePad) {
    InputMap& map = world->AddSystem<InputMapSystem>()->Map();
    InputMapData d;
    // The action names here must match the ones given to the event system below, since it looks
    // its input up by name.
    d.actions = {{1, "UIHorizontal", InputActionType::Axis},
                 {2, "UIVertical", InputActionType::Axis},
                 {3, "UISubmit", InputActionType::Button}};
    InputPlayerData p;
    p.id = 0;
    p.name = "Player";
    ControllerMapData pad;
    pad.controllerType = ControllerType::Joystick;
    // Builds a map entry that binds one joystick axis to one action.
    auto axis = [](const char* action, int n) {
        ActionElementData e;
        e.action = action;
        e.axis = n;
        return e;
    };
    ActionElementData submit;
    submit.action = "UISubmit";
    submit.button = 2;
    pad.elements = {axis("UIHorizontal", 5), axis("UIVertical", 6), submit};
    p.maps = {pad};
    d.players = {p};
    map.Configure(d);
    // Matches the id of the player set up above. From here on navigation reads this player's
    // actions, which is why the arrow key further down has no effect.
    eventSystem->inputMapPlayer = 0;
    eventSystem->horizontalAction = "UIHorizontal";
    eventSystem->verticalAction = "UIVertical";
    eventSystem->submitAction = "UISubmit";
    Script().ConnectJoystick(0);
    Step();
    // The test uses axes and a button other than the stick's 1 and 2 and button 0, so a move here
    // can come only from the map.
    Script().SetJoystickAxis(0, 5, 1);  // the pad, right
    Step();
    // The axis goes back to 0 for a frame before the next push, which keeps the two moves apart:
    // B00 to B10, then down to B11.
    Script().SetJoystickAxis(0, 5, 0);
    Step();
    Script().SetJoystickAxis(0, 6, -1);  // down
    Step();
    Script().SetJoystickAxis(0, 6, 0);
    Step();
    EXPECT_EQ(Selected(), "B11");
    // The arrow keys are not this player's: nothing moves.
    Script().TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(Selected(), "B11");
    // The press alone submits; no release is needed.
    Script().PressJoystickButton(0, 2);
    Step();
    EXPECT_EQ(clicked, (std::vector<std::string>{"B11"}));
}

TEST_F(UINavigation, SelectionChangesSendDeselectThenSelectAndCanWaitAFrame) {
    // Logs through a pointer that it does not check, so log has to be set right after the
    // component is added and before any selection changes.
    struct Watch : public UIBehaviour, public ISelectHandler, public IDeselectHandler {
        std::vector<std::string>* log = nullptr;
        void OnSelect(BaseEventData&) override { log->push_back("select " + Owner().Name()); }
        void OnDeselect(BaseEventData&) override { log->push_back("deselect " + Owner().Name()); }
    };
    std::vector<std::string> log;
    buttons[0][0]->Owner().AddComponent<Watch>()->log = &log;
    buttons[1][0]->Owner().AddComponent<Watch>()->log = &log;
    // B00 has been selected since the fixture was built, so it is told first that it loses the
    // selection. Both events are sent inside the call, without a frame.
    eventSystem->SetSelected(&buttons[1][0]->Owner());
    EXPECT_EQ(log, (std::vector<std::string>{"deselect B00", "select B10"}));
    eventSystem->SetSelected(&buttons[1][0]->Owner());
    EXPECT_EQ(log.size(), 2u) << "selecting the selected object again sends nothing";
    eventSystem->ClearSelection();
    // Unlike SetSelected, this waits: the selection still reads as empty until the next Step.
    eventSystem->SetSelectedNextFrame(&buttons[0][0]->Owner());
    EXPECT_EQ(Selected(), "(none)");
    Step();
    EXPECT_EQ(Selected(), "B00");
    // A destroyed selection reads as none.
    world->DestroyImmediate(&buttons[0][0]->Owner());
    EXPECT_EQ(eventSystem->CurrentSelected(), nullptr);
}

// ---------------------------------------------------------------------------------- pointers

class UIPointers : public UIFixture {};

TEST_F(UIPointers, AClickThroughAGroupThatDoesNotBlockRaycastsReachesTheButtonBeneath) {
    int clicks = 0;
    MakeButton("Button", nullptr, {0, 0}, {40, 20}, &clicks);
    // An overlay drawn over the button.
    UIImage* cover = Panel("Cover", nullptr, {0, 0}, {100, 60}, Color(0, 0, 0, 0.5f));
    // The recorder on the cover shows that a blocked click is not lost but goes to the topmost
    // object.
    Recorder* coverEvents = cover->Owner().AddComponent<Recorder>();
    Click(Screen({5, 0}));
    EXPECT_EQ(clicks, 0) << "a blocking cover takes the click";
    EXPECT_EQ(coverEvents->events, (Events{"Enter", "Down", "Up", "Click"}));
    CanvasGroup* group = cover->Owner().AddComponent<CanvasGroup>();
    // The group's setting takes its own image out of the search too, so the pointer finds the
    // button below.
    group->blocksRaycasts = false;
    Click(Screen({5, 0}));
    EXPECT_EQ(clicks, 1) << "the click goes through the group to the button";
    // An image that is not a raycast target lets clicks through as well.
    group->blocksRaycasts = true;
    // The group blocks again at this point, so it is the image's own setting that lets the click
    // pass.
    cover->raycastTarget = false;
    Click(Screen({5, 0}));
    EXPECT_EQ(clicks, 2);
    // Without an enabled raycaster the canvas takes no pointer at all.
    canvas->GetComponent<CanvasRaycaster>()->SetEnabled(false);
    Click(Screen({5, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIPointers, AMousePressReleasedElsewhereIsNoClickAndEnterExitFollowTheParents) {
    SceneObject* parent = &Panel("Parent", nullptr, {0, 0}, {100, 60}, Color::White())->Owner();
    UIImage* child = Panel("Child", parent, {-20, 0}, {20, 20}, Color(1, 0, 0, 1));
    Recorder* p = parent->AddComponent<Recorder>();
    // The child takes presses but has no drag handlers, so a drag that begins on it goes up to the
    // parent.
    PressRecorder* c = child->Owner().AddComponent<PressRecorder>();
    Script().MoveMouse(Screen({-20, 0}));
    Step();
    EXPECT_EQ(c->events, (Events{"Enter"}));
    EXPECT_EQ(p->events, (Events{"Enter"})) << "entering the child enters its parents";
    // The child handles the press, and the parent's list accordingly shows no Down.
    Script().PressMouseButton(0);
    Step();
    Script().MoveMouse(Screen({20, 0}));  // off the child, still on the parent
    Step();
    Script().ReleaseMouseButton(0);
    Step();
    // The parent takes drags: once the pointer moved, the drag takes the press from the child.
    EXPECT_EQ(c->events, (Events{"Enter", "Down", "Exit", "Up"}));
    EXPECT_EQ(p->events, (Events{"Enter", "BeginDrag", "Drag", "EndDrag"}));
    EXPECT_TRUE(c->clickCounts.empty());
    Script().MoveMouse(Screen({200, 0}));
    Step();
    EXPECT_EQ(p->events.back(), "Exit");
}

TEST_F(UIPointers, DragsBeginAfterTheThresholdAndGoToTheDragReceiver) {
    UIImage* handle = Panel("Handle", nullptr, {0, 0}, {40, 40}, Color::White());
    Recorder* r = handle->Owner().AddComponent<Recorder>();
    // A small known value: a move of 2 stays below it, and one of 5 goes past it.
    eventSystem->dragThreshold = 4;
    Script().MoveMouse(Screen({0, 0})).PressMouseButton(0);
    Step();
    Script().MoveMouse(Screen({2, 0}));
    Step();
    EXPECT_EQ(r->events, (Events{"Enter", "Down"})) << "not yet past the threshold";
    Script().MoveMouse(Screen({5, 0}));
    Step();
    // The handle reaches from -20 to 20, so the pointer leaves it here. The drag stays with the
    // object it began on, which gets an Exit and then another Drag.
    Script().MoveMouse(Screen({30, 0}));  // past the element: the drag goes on
    Step();
    Script().ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(r->events, (Events{"Enter", "Down", "BeginDrag", "Drag", "Exit", "Drag", "Up", "EndDrag"}));
    // The delta is the movement since the previous frame, 30 - 5 = 25, not the distance from the
    // press.
    EXPECT_EQ(r->lastDragDelta, Vec2(25, 0));
}

TEST_F(UIPointers, QuickPressesOnTheSameObjectCountClicks) {
    UIImage* cell = Panel("Cell", nullptr, {0, 0}, {40, 40}, Color::White());
    Recorder* r = cell->Owner().AddComponent<Recorder>();
    Click(Screen({0, 0}));
    Click(Screen({0, 0}));  // 2 frames later
    // Half a second without a press ends the series, so the next click counts as 1 again.
    Step(30);
    Click(Screen({0, 0}));
    EXPECT_EQ(r->clickCounts, (std::vector<int>{1, 2, 1}));
}

TEST_F(UIPointers, FingersAreSeparatePointersThatEnterOnPressAndLeaveOnRelease) {
    UIImage* left = Panel("Left", nullptr, {-60, 0}, {40, 40}, Color::White());
    UIImage* right = Panel("Right", nullptr, {60, 0}, {40, 40}, Color::White());
    PressRecorder* l = left->Owner().AddComponent<PressRecorder>();
    PressRecorder* r = right->Owner().AddComponent<PressRecorder>();
    // Both fingers go down in one frame. A finger has no position before it touches, so its Enter
    // comes together with its Down.
    Script().TouchDown(0, Screen({-60, 0})).TouchDown(1, Screen({60, 0}));
    Step();
    EXPECT_EQ(l->events, (Events{"Enter:0", "Down:0"}));
    EXPECT_EQ(r->events, (Events{"Enter:1", "Down:1"}));
    EXPECT_TRUE(eventSystem->IsPointerOverUI(0));
    // Finger 0 slides onto the right panel: it leaves the left one and enters the right one with
    // its press still able to click (the press stays with the left panel).
    Script().TouchMove(0, Screen({55, 0}));
    Step();
    EXPECT_EQ(l->events, (Events{"Enter:0", "Down:0", "Exit:0"}));
    EXPECT_EQ(r->events, (Events{"Enter:1", "Down:1", "Enter:0"}));
    // The second entry belongs to finger 0, whose press was made on the other panel and is still
    // able to click.
    EXPECT_EQ(r->eligibleOnEnter, (std::vector<bool>{true, true}));
    // Finger 0 is released over the right panel but pressed the left one, so the left gets the Up
    // and neither gets a click from it. Finger 1 stayed on its panel and clicks.
    Script().TouchUp(0, Screen({55, 0})).TouchUp(1, Screen({60, 0}));
    Step();
    Step();
    EXPECT_EQ(l->events, (Events{"Enter:0", "Down:0", "Exit:0", "Up:0"}));
    EXPECT_EQ(r->events, (Events{"Enter:1", "Down:1", "Enter:0", "Exit:0", "Up:1", "Click:1", "Exit:1"}));
    EXPECT_FALSE(eventSystem->IsPointerOverUI(0));
    // A lifted finger is forgotten altogether, while the mouse would remain as a pointer.
    EXPECT_EQ(eventSystem->Pointer(0), nullptr);
}

TEST_F(UIPointers, APressOnNothingSelectableClearsTheSelectionAndAButtonPressSelectsIt) {
    Button* button = MakeButton("Button", nullptr, {0, 0}, {40, 20});
    Panel("Backdrop", nullptr, {0, 60}, {100, 20}, Color::White());
    Script().MoveMouse(Screen({0, 0})).PressMouseButton(0);
    Step();
    // The selection is made by the press; the button has not been released yet.
    EXPECT_EQ(eventSystem->CurrentSelected(), &button->Owner());
    EXPECT_EQ(button->CurrentState(), SelectionState::Pressed);
    Script().ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(button->CurrentState(), SelectionState::Selected);
    // The backdrop takes the pointer but holds nothing selectable, so pressing it clears the
    // selection and the button returns to normal.
    Click(Screen({0, 60}));
    EXPECT_EQ(eventSystem->CurrentSelected(), nullptr);
    EXPECT_EQ(button->CurrentState(), SelectionState::Normal);
}

TEST_F(UIPointers, TheWheelScrollsWhatIsUnderTheMouse) {
    UIImage* list = Panel("List", nullptr, {0, 0}, {40, 40}, Color::White());
    Recorder* r = list->Owner().AddComponent<Recorder>();
    // The mouse is moved in an earlier frame, so the Enter is recorded before the wheel turns.
    Script().MoveMouse(Screen({0, 0}));
    Step();
    Script().Scroll({0, 1});
    Step();
    EXPECT_EQ(r->events, (Events{"Enter", "Scroll"}));
}

TEST_F(UIPointers, EventBindingsCallTheirCallsAndLetOtherKindsReachTheParent) {
    UIImage* parent = Panel("Parent", nullptr, {0, 0}, {100, 60}, Color::White());
    Recorder* p = parent->Owner().AddComponent<Recorder>();
    UIImage* row = Panel("Row", &parent->Owner(), {0, 0}, {40, 20}, Color::White());
    auto* bindings = row->Owner().AddComponent<UIEventBindings>();
    int clicks = 0, enters = 0, downs = 0;
    // The bindings take just the kinds that have been given calls here. Kinds without any, such as
    // the drags, go on to the parent.
    bindings->On(UIEventKind::PointerClick).AddListener([&] { ++clicks; });
    bindings->On(UIEventKind::PointerEnter).AddListener([&] { ++enters; });
    bindings->On(UIEventKind::PointerDown).AddListener([&] { ++downs; });
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(downs, 1);
    // The drag is not the row's: it goes up to the parent and takes the press away, so it ends
    // in no click.
    Script().PressMouseButton(0);
    Step();
    // The pointer stays inside the row, which reaches from -20 to 20, so it is the drag and not
    // leaving the row that prevents the click.
    Script().MoveMouse(Screen({10, 0}));
    Step();
    Script().ReleaseMouseButton(0);
    Step();
    // The single Enter is left from the first click, during which the pointer came over the parent
    // as well; the row's presses and its click did not reach the parent.
    EXPECT_EQ(p->events, (Events{"Enter", "BeginDrag", "Drag", "EndDrag"}));
    EXPECT_EQ(clicks, 1);
    // The second press did arrive at the row before the drag took it away, so the presses number 2
    // and the clicks stay at 1.
    EXPECT_EQ(downs, 2);
}

}  // namespace
