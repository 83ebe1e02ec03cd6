/*
 * Drives the on-screen touch controls in a live scene and checks what reaches the game, the
 * receivers that animate or switch the controls, the camera view and the adjustment screen. A test
 * feeds in scripted fingers, keys or service calls, runs frames with Step and reads the resulting
 * state. The fixtures build on one another: the base one supplies services, canvas and event
 * system, and the derived ones add the objects their tests need. Components are mostly wired on
 * inactive objects and then woken, so their fields and the provided service must be in place
 * before activation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "character/input/MultiInput.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasRaycaster.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/Slider.hpp"
#include "menus/touch/GamePanel.hpp"
#include "menus/touch/UIControlsAdjustmentController.hpp"
#include "menus/touch/UIControlsAnchorLimit.hpp"
#include "menus/touch/UIControlsHorizontalAdjustment.hpp"
#include "menus/touch/UIControlsLimits.hpp"
#include "menus/touch/UIInput.hpp"
#include "menus/touch/UIInputAnimations.hpp"
#include "menus/touch/UIInputAxis.hpp"
#include "menus/touch/UIInputButton.hpp"
#include "menus/touch/UIInputFunctionalities.hpp"
#include "menus/touch/UIInputProvider.hpp"
#include "menus/touch/UIInputAdjustmentMenuButton.hpp"
#include "menus/touch/UIInputSpriteReplacements.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "menus/touch/UIInputTransparentModeBehaviour.hpp"
#include "presentation/camera/CameraController.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"

using namespace Brem;
using namespace Brem::Services;
using Stridekit::ButtonState;

namespace {

/// What the hero would read of the touch source, written down in every frame's update (and the
/// jump button in every fixed step, where the character's movements read it).
class InputReader : public Engine::Component {
public:
    // Update fills these members by position in a braced list, so their order here and the order
    // of the calls there must change together. Four of the five share one type, and a swap among
    // those would compile.
    struct Frame {
        ButtonState jump, run, pause, axisState;
        int axis;
    };
    Engine::Handle<UIInput> source;
    std::vector<Frame> frames;
    // Kept apart from the frames because fixed steps run at another point of the frame: a change
    // made by a finger shows up here one entry later than it does there.
    std::vector<ButtonState> fixedJumps;

protected:
    void FixedUpdate() override {
        // One entry is added per fixed step. The tests compare whole sequences and count on one
        // fixed step per frame, for example five entries after five frames.
        if (UIInput* in = source.Get()) fixedJumps.push_back(in->JumpButton());
    }
    void Update() override {
        UIInput* in = source.Get();
        // Without a live source nothing is recorded, so the number of frames is the number of
        // updates that had something to read.
        if (!in) return;
        frames.push_back({in->JumpButton(), in->RunButton(), in->PauseButton(), in->HorizontalAxisState(),
                          in->HorizontalAxisDigital()});
    }
};

/// A play time that a test sets.
class PlayTime : public DummyProgressionProvider {
public:
    float seconds = 0;
    float GetCurrentTimePlaying() const override { return seconds; }
};

/// The on-screen controls on an overlay canvas over the real touch-control service, with an
/// event system that takes fingers: a stick (left, right), jump, action and pause buttons, the
/// touch source reading them and a reader of that source.
class TouchControlsTest : public MenusTest::MenusFixture {
protected:
    TouchControlsTest() {
        // Every wait in these tests is counted in frames of this length: Step(30) is half a second
        // and Step(62) a little over one second. Changing it shifts all of those waits against the
        // fade and inactivity times.
        dt = 1.0f / 60;
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
        world->AddSystem<Engine::RenderSystem>();
        Engine::SceneObject* cam = world->CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Engine::Camera>();
        // The lambda holds the same object as the fixture, so a test that sets the seconds changes
        // what the service reports at the next query. The pointer is already filled here because
        // member initialisers run before the constructor's body.
        Core::Provide<IProgressionService>([p = playTime] { return p; });
        // The constructor loads the default layout and throws when it is not found, so the fixture
        // needs the normal content path at this point.
        service = std::make_shared<UIInputProvider>();
        Core::Provide<IUIInputService>([s = service] { return s; });
        Engine::SceneObject* c = world->CreateObject("Canvas");
        Engine::RectTransform::Require(*c);
        canvas = c->AddComponent<Engine::Canvas>();
        c->AddComponent<Engine::CanvasRaycaster>();
        eventSystem = world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    /// An element `size` big centred `at` (canvas units from the parent's centre), inactive until
    /// Wake so that its components can be wired first.
    Engine::SceneObject* Element(const std::string& name, Engine::SceneObject* parent, Engine::Vec2 at,
                                 Engine::Vec2 size) {
        // A null parent places the element directly on the canvas. The object comes back active,
        // so a caller whose components need their fields before waking switches it off itself and
        // on again afterwards.
        Engine::SceneObject* o = world->CreateObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
        Engine::RectTransform& r = Engine::RectTransform::Require(*o);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(at);
        return o;
    }
    UIInputButton* Button(const std::string& name, Engine::SceneObject* parent, Engine::Vec2 at) {
        // At 30 wide, two buttons centred at -20 and +20 end at -5 and +5. The gap of 10 between
        // them means that a finger on one centre cannot touch the other.
        Engine::SceneObject* o = Element(name, parent, at, {30, 30});
        o->AddComponent<Engine::UIImage>();
        return o->AddComponent<UIInputButton>();
    }
    /// The screen point (pixels from the bottom left) of a canvas point given from its centre.
    static Engine::Vec2 Screen(Engine::Vec2 fromCentre) { return {160 + fromCentre.x, 90 + fromCentre.y}; }
    Engine::ScriptedInput& Fingers() { return rawInput->State().Script(); }

    // Builds the controls, wires the touch source to them and registers it with the service.
    // Element positions add up through the parents: jump sits at 100 + 20 = 120 and left at -100 -
    // 20 = -120, which are the points the tests touch.
    void BuildControls() {
        controls = Element("Controls", nullptr, {0, 0}, {320, 180});
        controls->AddComponent<Engine::CanvasGroup>();
        axes = Element("Axes", controls, {-100, -60}, {80, 40});
        buttons = Element("Buttons", controls, {100, -60}, {80, 40});
        left = Button("Left", axes, {-20, 0});
        right = Button("Right", axes, {20, 0});
        action = Button("Action", buttons, {-20, 0});
        jump = Button("Jump", buttons, {20, 0});
        pause = Button("Pause", nullptr, {-140, 70});
        Engine::SceneObject* hero = world->CreateObject("Hero input");
        // Off while the axis, the source and the reader are wired, so that none of them wakes with
        // an empty button or source.
        hero->SetActive(false);
        axis = hero->AddComponent<UIInputAxis>();
        axis->negative = left;
        axis->positive = right;
        source = hero->AddComponent<UIInput>();
        source->jumpButton = jump;
        source->actionButton = action;
        source->pauseButton = pause;
        source->horizontalAxis = axis;
        reader = hero->AddComponent<InputReader>();
        reader->source = source;
        hero->SetActive(true);
        service->SetInput(source);
        // One frame lets everything start up. The records are then cleared, so entry 0 in a test
        // is the first frame that the test itself runs.
        Step();
        reader->frames.clear();
        reader->fixedJumps.clear();
    }

    // Created with the fixture object rather than in the constructor's body, which already hands
    // it to the progression service.
    std::shared_ptr<PlayTime> playTime = std::make_shared<PlayTime>();
    std::shared_ptr<UIInputProvider> service;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    Engine::SceneObject* controls = nullptr;
    Engine::SceneObject* axes = nullptr;
    Engine::SceneObject* buttons = nullptr;
    UIInputButton* left = nullptr;
    UIInputButton* right = nullptr;
    UIInputButton* action = nullptr;
    UIInputButton* jump = nullptr;
    UIInputButton* pause = nullptr;
    UIInputAxis* axis = nullptr;
    UIInput* source = nullptr;
    InputReader* reader = nullptr;
};

std::vector<ButtonState> Jumps(const std::vector<InputReader::Frame>& frames) {
    std::vector<ButtonState> out;
    for (const auto& f : frames) out.push_back(f.jump);
    return out;
}

TEST_F(TouchControlsTest, AFingerOnAButtonReadsDownThenHeldThenUpInTheFramesItHappens) {
    BuildControls();
    // The finger goes down before the first of three frames, giving DOWN, HELD, HELD, and comes up
    // before the fourth, giving UP and then NONE.
    Fingers().TouchDown(0, Screen({120, -60}));
    Step(3);
    Fingers().TouchUp(0, Screen({120, -60}));
    Step(2);
    using B = ButtonState;
    EXPECT_EQ(Jumps(reader->frames), (std::vector<B>{B::DOWN, B::HELD, B::HELD, B::UP, B::NONE}));
    // Fingers come in after the frame's fixed steps: the fixed steps see each change once, in the
    // first of them after it.
    EXPECT_EQ(reader->fixedJumps, (std::vector<B>{B::NONE, B::DOWN, B::HELD, B::HELD, B::UP}));
    EXPECT_EQ(reader->frames[0].run, B::NONE);
    EXPECT_EQ(source->ActionButton(), B::NONE);

    // The action button is the Run button.
    reader->frames.clear();
    Fingers().TouchDown(1, Screen({80, -60}));
    Step();
    EXPECT_EQ(reader->frames.back().run, B::DOWN);
    EXPECT_TRUE(source->AnyKey());
    EXPECT_EQ(source->ActionButton(), B::NONE) << "the on-screen action reaches the game only as Run";
    EXPECT_FALSE(service->PauseButtonDown());
    Fingers().TouchUp(1, Screen({80, -60}));
    // Two frames are needed: the first still reads UP, and only in the second is the button back
    // at NONE.
    Step(2);
    EXPECT_FALSE(source->AnyKey());
}

TEST_F(TouchControlsTest, TheServiceTellsThePauseButtonsPressInTheFrameItCame) {
    BuildControls();
    // Pressed directly on the button, without a finger or a frame, so the service has to answer
    // from the button's present state through the source that BuildControls registered.
    pause->SetPressed(true);
    EXPECT_TRUE(service->PauseButtonDown());
    Step();
    EXPECT_FALSE(service->PauseButtonDown()) << "held, no longer down";
    // The proportion is changed by taking a copy of the whole data, editing it and setting it
    // back, which leaves the other settings as they were.
    UIInputData data = service->Data();
    data.controlsScreenProportion = 0.3f;
    service->SetData(data);
    EXPECT_FLOAT_EQ(service->ControlsScreenProportion(), 0.3f);
}

TEST_F(TouchControlsTest, APressAndReleaseWithinOneFrameStillReadsDownThenUp) {
    BuildControls();
    // Both changes arrive before any frame runs. The release has to be held back one frame: were
    // only the latest state read, the press would be lost and the jump with it.
    jump->SetPressed(true);
    jump->SetPressed(false);
    Step(3);
    using B = ButtonState;
    EXPECT_EQ(Jumps(reader->frames), (std::vector<B>{B::DOWN, B::UP, B::NONE}));
    // Here the fixed steps see the same sequence as the updates, without a leading NONE, because
    // the press was made before the frame began and not by a finger handled after its fixed steps.
    EXPECT_EQ(reader->fixedJumps, (std::vector<B>{B::DOWN, B::UP, B::NONE}));
}

TEST_F(TouchControlsTest, TheStickFollowsTheFingersAndTheButtonStillHeldWinsWhenOneIsReleased) {
    BuildControls();
    const Engine::Vec2 l = Screen({-120, -60}), r = Screen({-80, -60});
    // Each row acts once and then runs a single frame. Opposite buttons cancel out, -1 + 1 = 0,
    // and the state reads NONE meanwhile. When the left one is let go the axis goes to +1 as HELD,
    // not DOWN, because the right button was pressed in an earlier frame. The rows build on one
    // another, so their order matters.
    struct Step_ {
        const char* what;
        std::function<void(Engine::ScriptedInput&)> act;
        int axis;
        ButtonState state;
    } steps[] = {
        {"left down", [&](auto& f) { f.TouchDown(0, l); }, -1, ButtonState::DOWN},
        {"left held", [](auto&) {}, -1, ButtonState::HELD},
        {"right too", [&](auto& f) { f.TouchDown(1, r); }, 0, ButtonState::NONE},
        {"left up, right held", [&](auto& f) { f.TouchUp(0, l); }, +1, ButtonState::HELD},
        {"right up", [&](auto& f) { f.TouchUp(1, r); }, 0, ButtonState::NONE},
        {"nothing", [](auto&) {}, 0, ButtonState::NONE},
    };
    for (auto& s : steps) {
        s.act(Fingers());
        // Cleared before every row so that the single record checked below belongs to that row's
        // frame.
        reader->frames.clear();
        Step();
        ASSERT_EQ(reader->frames.size(), 1u);
        EXPECT_EQ(reader->frames[0].axis, s.axis) << s.what;
        EXPECT_EQ(reader->frames[0].axisState, s.state) << s.what;
    }
    // A finger that slides from the left button onto the right one turns the stick round.
    Fingers().TouchDown(2, l);
    Step();
    EXPECT_EQ(axis->Value(), -1);
    Fingers().TouchMove(2, r);
    Step();
    EXPECT_EQ(axis->Value(), +1);
}

TEST_F(TouchControlsTest, TheTouchSourceRefusesAlternateAxesAndConfigurationWithALoggedMessage) {
    BuildControls();
    EXPECT_EQ(source->AltHorizontalAxis(), 0);
    EXPECT_EQ(source->AltVerticalAxisDigital(), 0);
    EXPECT_EQ(source->AltHorizontalAxisState(), ButtonState::NONE);
    // One message for each of the three queries above: the refusal is logged on every call, and
    // the caller gets a neutral value back.
    EXPECT_EQ(console.Count("UITouchInput does not support the alternate axis."), 3u);
    EXPECT_FALSE(source->SaveInputData());
    EXPECT_EQ(source->GetAxisForType(Stridekit::KeyType{}), "");
    EXPECT_EQ(console.Count("UITouchInput does not allow for in game control configuration."), 2u);
    // Forcing a state is refused with a warning only, so a caller gets no error to handle.
    source->ForceButtonState(0, ButtonState::DOWN);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Touch input does not support force button state"));
    EXPECT_EQ(source->VerticalAxisState(), ButtonState::NONE);
}

/// The controls group and the pause button with their animation and functionality receivers.
class TouchReceiversTest : public TouchControlsTest {
protected:
    TouchReceiversTest() {
        BuildControls();
        // The controls and the pause button are already awake from BuildControls. Each is switched
        // off while its receivers are added, so that these wake with their fields set.
        controls->SetActive(false);
        controlsAnimations = controls->AddComponent<UIControlsAnimations>();
        controlsAnimations->axes = axes;
        controlsAnimations->buttons = buttons;
        controlsFunctionalities = controls->AddComponent<UIControlsFunctionalities>();
        controls->SetActive(true);
        pause->Owner().SetActive(false);
        pauseAnimations = pause->Owner().AddComponent<UIPauseAnimations>();
        pauseFunctionalities = pause->Owner().AddComponent<UIPauseFunctionalities>();
        // A second without input counts as inactivity. The fade test counts its frames against
        // this value.
        pauseFunctionalities->inactivityDetector.time = 1;
        pause->Owner().SetActive(true);
        Step();
    }
    float PauseX() const { return Engine::RectTransform::Of(pause->Owner())->AnchoredPosition().x; }
    float Scale(Engine::SceneObject* o) const { return o->GetTransform().LocalScale().x; }

    UIControlsAnimations* controlsAnimations = nullptr;
    UIControlsFunctionalities* controlsFunctionalities = nullptr;
    UIPauseAnimations* pauseAnimations = nullptr;
    UIPauseFunctionalities* pauseFunctionalities = nullptr;
};

TEST_F(TouchReceiversTest, AnAllRequestReachesBothGroupsAndAPauseRequestOnlyThePauseButton) {
    service->Animate(UIInputType::All, UIInputAnimation::Hide);
    // Thirty frames are half a second, long enough for the animations to finish before their end
    // values are compared.
    Step(30);
    EXPECT_FLOAT_EQ(Scale(axes), 0);
    EXPECT_FLOAT_EQ(Scale(buttons), 0);
    EXPECT_FLOAT_EQ(PauseX(), -(-140 + 30)) << "slid off the screen's edge";
    EXPECT_FALSE(controls->GetComponent<Engine::CanvasGroup>()->interactable);

    service->Animate(UIInputType::Pause, UIInputAnimation::Show);
    Step(30);
    EXPECT_FLOAT_EQ(PauseX(), -140);
    EXPECT_FLOAT_EQ(Scale(axes), 0) << "a pause request does not reach the controls";

    service->Animate(UIInputType::Controls, UIInputAnimation::Show);
    Step(30);
    // Only now do the controls come back, and the pause button stays where its own request put it:
    // each group answers requests for itself and for all.
    EXPECT_FLOAT_EQ(Scale(buttons), 1);
    EXPECT_FLOAT_EQ(PauseX(), -140);
}

TEST_F(TouchReceiversTest, ASecondRequestInTheSameFrameFirstCompletesTheRunningOne) {
    service->Animate(UIInputType::Controls, UIInputAnimation::Hide);
    Step();
    // Guards the premise of the test: after one frame the hide must still be under way, otherwise
    // there would be nothing for the next request to complete.
    ASSERT_GT(Scale(buttons), 0);
    service->Animate(UIInputType::Controls, UIInputAnimation::Show);
    service->Animate(UIInputType::Controls, UIInputAnimation::Hide);
    // No frame runs between the two requests, so a scale of 1 can come only from finishing the
    // show at once. Had the hide simply taken over from the running animation, the scale would
    // still be at its value after one frame of hiding.
    EXPECT_FLOAT_EQ(Scale(buttons), 1) << "the show jumped to its end before the hide began";
    Step(30);
    EXPECT_FLOAT_EQ(Scale(buttons), 0);
}

TEST_F(TouchReceiversTest, DisabledControlsTakeNoTouchesUntilEnabledAgain) {
    // Takes effect within the call, which is why both flags are checked without running a frame.
    service->SetFunctionality(UIInputType::Controls, UIInputFunctionality::Disable);
    Engine::CanvasGroup* group = controls->GetComponent<Engine::CanvasGroup>();
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    Fingers().TouchDown(0, Screen({120, -60}));
    Step();
    EXPECT_FALSE(jump->Pressed());
    // The finger is lifted while the controls are still disabled, so the touch after enabling is a
    // fresh press and not an old one carried over.
    Fingers().TouchUp(0, Screen({120, -60}));
    Step();
    service->SetFunctionality(UIInputType::All, UIInputFunctionality::Enable);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
    Fingers().TouchDown(0, Screen({120, -60}));
    Step();
    EXPECT_TRUE(jump->Pressed());
}

TEST_F(TouchReceiversTest, ThePauseButtonFadesInAfterAQuietSpellAndOutAtTheNextInputOnceEach) {
    std::vector<UIInputAnimation> fades;
    Events::Subscribe<E_UIInputActivateAnimation>(world->CreateObject("Listener"),
                                                  [&](const E_UIInputActivateAnimation& e) { fades.push_back(e.animation); });
    // Fifty frames are about 0.83 s, and the one run by the fixture still leaves this below the
    // detector's second. The next twenty bring it to about 1.18 s, past the limit.
    Step(50);
    EXPECT_TRUE(fades.empty()) << "not yet a second without input";
    Step(20);
    EXPECT_EQ(fades, (std::vector<UIInputAnimation>{UIInputAnimation::FadeIn}));
    // Two more quiet seconds would bring further reports if the detector started over after each
    // one. Only an input ends the spell.
    Step(120);
    EXPECT_EQ(fades.size(), 1u) << "inactivity is reported once a spell";
    Fingers().TouchDown(0, Screen({120, -60}));
    Step(5);
    EXPECT_EQ(fades, (std::vector<UIInputAnimation>{UIInputAnimation::FadeIn, UIInputAnimation::FadeOut}));
}

TEST_F(TouchReceiversTest, GamepadModeHidesThePauseButtonAndSwitchingBackShowsIt) {
    // The mode change reaches the pause button inside the call. The receiver must go on listening
    // while its object is inactive, or switching back could not show the button again.
    service->SetMode(UIInputMode::Gamepad);
    EXPECT_FALSE(pause->Owner().ActiveSelf());
    service->SetMode(UIInputMode::Bottom);
    EXPECT_TRUE(pause->Owner().ActiveSelf());
}

TEST_F(TouchControlsTest, WithoutTouchControlsTheReceiversSwitchTheirObjectsOff) {
    auto dummy = std::make_shared<DummyUIInputProvider>();
    // Replaces the real service before the receivers below wake, so they find the dummy when they
    // start.
    Core::Provide<IUIInputService>([dummy] { return dummy; });
    Engine::SceneObject* group = Element("Controls", nullptr, {0, 0}, {100, 100});
    group->SetActive(false);
    group->AddComponent<Engine::CanvasGroup>();
    group->AddComponent<UIControlsFunctionalities>();
    group->SetActive(true);
    Engine::SceneObject* faded = Element("Faded", nullptr, {0, 0}, {100, 100});
    faded->SetActive(false);
    faded->AddComponent<Engine::CanvasGroup>();
    auto* transparent = faded->AddComponent<UIInputTransparentModeBehaviour>();
    faded->SetActive(true);
    Step();
    EXPECT_FALSE(group->ActiveSelf());
    // The two react differently: the controls receiver switches its whole object off, while the
    // transparent-mode behaviour disables only itself and leaves its object showing.
    EXPECT_FALSE(transparent->Enabled());
    EXPECT_TRUE(faded->ActiveSelf());
}

/// The controls canvas with the transparent-mode behaviour.
class TransparentModeTest : public TouchControlsTest {
protected:
    // Adds the behaviour to the finished controls while they are off, so that it wakes with its
    // data set. A test that needs a certain mode at that moment sets it before calling this.
    UIInputTransparentModeBehaviour* Make() {
        BuildControls();
        controls->SetActive(false);
        auto* b = controls->AddComponent<UIInputTransparentModeBehaviour>();
        b->data = std::make_shared<UIInputTransparentModeData>();
        controls->SetActive(true);
        Step();
        return b;
    }
    float Alpha() const { return controls->GetComponent<Engine::CanvasGroup>()->alpha; }
};

TEST_F(TransparentModeTest, TheInactiveOpacityFallsWithThePlayTime) {
    auto* behaviour = Make();
    // The values fall evenly by 0.4 over 1200 s and then stay put: at 600 s, halfway, 0.5 - 0.4 *
    // 0.5 = 0.3, and at 5000 s the opacity is still 0.1 rather than below zero.
    struct Case {
        float played, alpha;
    } cases[] = {{0, 0.5f}, {600, 0.3f}, {1200, 0.1f}, {5000, 0.1f}};
    for (const Case& c : cases) {
        playTime->seconds = c.played;
        EXPECT_NEAR(behaviour->AlphaOnInactivity(), c.alpha, 1e-6f) << c.played << " s played";
    }
}

TEST_F(TransparentModeTest, InTransparentModeTheControlsFadeInWhenQuietAndOutAtTheNextTouch) {
    // Set before the behaviour is made, so that it wakes in transparent mode and takes the
    // inactive opacity at once instead of fading to it.
    service->SetMode(UIInputMode::Transparent);
    auto* behaviour = Make();
    EXPECT_TRUE(behaviour->Enabled());
    EXPECT_FLOAT_EQ(Alpha(), 0.5f) << "a new slot starts at the inactive opacity";
    Step(62);  // a little over a second without input
    EXPECT_TRUE(behaviour->Detector().Inactive());
    // Twenty frames are about 0.33 s, just longer than the 0.3 s fade.
    Step(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Fingers().TouchDown(0, Screen({120, -60}));
    Step(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.1f) << "active: faint, after the 0.3 s fade";
    // Bottom mode stops the fade and shows the controls fully at once.
    Fingers().TouchUp(0, Screen({120, -60}));
    Step(62);
    // Three frames beyond the quiet second leave the new fade partly done, so the mode change has
    // a running fade to stop.
    Step(3);
    service->SetMode(UIInputMode::Bottom);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FALSE(behaviour->Enabled());
    // Half a second is longer than a whole fade. A fade that had survived the mode change would
    // have pulled the opacity away from 1 by now.
    Step(30);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

/// The game panel over a camera rig with its controller.
class GamePanelTest : public TouchControlsTest {
protected:
    GamePanelTest() {
        Engine::SceneObject* rig = world->CreateObject("Rig");
        rig->AddComponent<Engine::Camera>();
        rig->AddComponent<Engine::CameraRig>();
        rig->AddComponent<CameraController>();
        rigCamera = rig->GetComponent<Engine::Camera>();
        Step();
        Engine::SceneObject* zone = Element("Zone", nullptr, {0, 0}, {0, 0});
        zoneRect = Engine::RectTransform::Of(*zone);
        zoneRect->SetAnchors({0, 0}, {1, 0.1f});
        Engine::SceneObject* o = world->CreateObject("Game panel");
        // Left inactive: each test first chooses the service, its data or its mode, and then wakes
        // the panel, which applies them at that moment.
        o->SetActive(false);
        panel = o->AddComponent<GamePanel>();
        panel->zonePanel = zoneRect;
        // A share of the screen's height, like the controls' proportion, so the two can be added.
        panel->zonePanelHeight = 0.05f;
    }
    Engine::Camera* rigCamera = nullptr;
    Engine::RectTransform* zoneRect = nullptr;
    GamePanel* panel = nullptr;
};

TEST_F(GamePanelTest, TheGameViewSitsAboveTheBandInBottomModeOnly) {
    UIInputData data = service->Data();
    data.mode = UIInputMode::Bottom;
    // In bottom mode the zone panel spans from the band's top to 0.25 + 0.05 = 0.30, and the
    // camera's view begins there. In transparent mode the band counts as 0, so the same sum gives
    // 0.05.
    data.controlsScreenProportion = 0.25f;
    service->SetData(data);
    panel->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(zoneRect->AnchorMin().y, 0.25f);
    EXPECT_FLOAT_EQ(zoneRect->AnchorMax().y, 0.30f);
    EXPECT_FLOAT_EQ(rigCamera->viewport.y, 0.30f);
    EXPECT_FLOAT_EQ(zoneRect->AnchorMax().x, 1) << "horizontal anchors kept";
    service->SetMode(UIInputMode::Transparent);
    EXPECT_FLOAT_EQ(zoneRect->AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(zoneRect->AnchorMax().y, 0.05f);
    EXPECT_FLOAT_EQ(rigCamera->viewport.y, 0.05f);
    service->SetMode(UIInputMode::Bottom);
    // The proportion of 0.25 outlives the time in transparent mode, so going back gives the same
    // view as before.
    EXPECT_FLOAT_EQ(rigCamera->viewport.y, 0.30f);
}

TEST_F(GamePanelTest, TheCamerasAndTheZonePanelAreOffWhileTheControlsAreAdjusted) {
    panel->Owner().SetActive(true);
    service->SetAdjustmentMode(true);
    EXPECT_FALSE(rigCamera->Enabled());
    EXPECT_FALSE(zoneRect->Owner().ActiveSelf());
    service->SetAdjustmentMode(false);
    EXPECT_TRUE(rigCamera->Enabled());
    EXPECT_TRUE(zoneRect->Owner().ActiveSelf());
}

TEST_F(GamePanelTest, WithoutTouchControlsTheViewStartsAtTheZonePanelHeight) {
    auto dummy = std::make_shared<DummyUIInputProvider>();
    Core::Provide<IUIInputService>([dummy] { return dummy; });
    // Woken only after the dummy is in place. The band then counts as 0 and the zone panel alone
    // lifts the view, 0 + 0.05.
    panel->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(zoneRect->AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(rigCamera->viewport.y, 0.05f);
}

TEST_F(TouchControlsTest, TheInstallerPutsTheTouchSourceLastInTheHerosInput) {
    Engine::SceneObject* hero = world->CreateObject("Hero");
    hero->SetActive(false);
    auto* multi = hero->AddComponent<Stridekit::MultiInput>();
    auto* touch = hero->AddComponent<UIInput>();
    Engine::SceneObject* keys = world->CreateObject("Keys");
    auto* other = keys->AddComponent<UIInput>();
    // An input that is there beforehand makes the order visible: the installer has to append the
    // touch source behind it, not replace it or go in front.
    multi->inputs.emplace_back(other);
    hero->AddComponent<MultiInputInstaller>();
    hero->SetActive(true);
    Step();
    ASSERT_EQ(multi->inputs.size(), 2u);
    EXPECT_EQ(multi->inputs[0].Get(), other);
    EXPECT_EQ(multi->inputs[1].Get(), touch);
    UIInput* registered = nullptr;
    // The installer also registers the source with the service, which is how the service can
    // answer for the pause button.
    ASSERT_TRUE(service->TryGetInput(registered));
    EXPECT_EQ(registered, touch);
}

TEST_F(TouchControlsTest, TheBoundsMaintainerFitsTheChildAtItsAspectRatio) {
    // The width is 0.8 of the parent's and the height is that width divided by 3: 900 * 0.8 = 720
    // and 720 / 3 = 240, below the allowed 400 * 0.8 = 320. In the second case 960 / 3 = 320 meets
    // the height limit exactly.
    struct Case {
        Engine::Vec2 parent, child;
    } cases[] = {{{900, 400}, {720, 240}}, {{1200, 400}, {960, 320}}};
    for (const Case& c : cases) {
        Engine::SceneObject* parent = Element("Parent", nullptr, {0, 0}, c.parent);
        // The child has to exist before the parent wakes again, as it is the object being sized.
        // Its 10 by 10 start fits neither case, so a match must come from the component.
        Engine::SceneObject* child = Element("Child", parent, {0, 0}, {10, 10});
        parent->SetActive(false);
        auto* keeper = parent->AddComponent<PanelInsideBoundsMaintainer>();
        keeper->screenPercent = 0.8f;
        keeper->aspecRatio = 3;
        parent->SetActive(true);
        Step();
        const Engine::Vec2 size = Engine::RectTransform::Of(*child)->Size();
        EXPECT_FLOAT_EQ(size.x, c.child.x);
        EXPECT_FLOAT_EQ(size.y, c.child.y);
        // The old parent goes, with a frame to let it go, before the next case builds one of the
        // same name.
        world->Destroy(parent);
        Step();
    }
}

}  // namespace

namespace {

/// The adjustment screen: a controls band with the axis group's rail on the left and the button
/// group's rail on the right, the adjust panel above it, the band's slider, and the controller.
class AdjustmentTest : public TouchControlsTest {
protected:
    AdjustmentTest() {
        Engine::SceneObject* screen = Element("Controls screen", nullptr, {0, 0}, {320, 180});
        // Everything below hangs under this inactive object, so nothing wakes until the limits,
        // rails and controller are connected. The later activation starts the whole screen
        // together.
        screen->SetActive(false);
        controlsPanel = Stretched("Controls panel", screen, {0, 0}, {1, 0.25f});
        adjustPanel = Stretched("Adjust panel", screen, {0, 0.25f}, {1, 1});
        Engine::SceneObject* s = Element("Slider", screen, {0, 60}, {100, 10});
        slider = s->AddComponent<Engine::Slider>();
        anchor = screen->AddComponent<UIControlsAnchorLimit>();
        anchor->slider = slider;
        anchor->adjustPanel = adjustPanel;
        anchor->controlsPanel = controlsPanel;
        axesPanel = Rail("Axes rail", {-80, 0}, false);
        buttonsPanel = Rail("Buttons rail", {80, 0}, true);
        adjustMenu = Element("Adjust menu", screen, {0, 0}, {10, 10});
        controller = screen->AddComponent<UIControlsAdjustmentController>();
        controller->axes = axesPanel;
        controller->buttons = buttonsPanel;
        controller->adjustPanel = adjustMenu;
        screen->SetActive(true);
        // Two frames, because the groups are placed a frame after the band, once its layout is
        // known.
        Step(2);
    }
    Engine::RectTransform* Stretched(const std::string& name, Engine::SceneObject* parent, Engine::Vec2 min,
                                     Engine::Vec2 max) {
        Engine::RectTransform* r = Engine::RectTransform::Of(*Element(name, parent, {0, 0}, {0, 0}));
        r->SetAnchors(min, max);
        // With no extra size the rectangle fills its anchors exactly, so moving an anchor is
        // enough to move that edge.
        r->SetSizeDelta({0, 0});
        return r;
    }
    /// A rail 150 wide with a group of 60 anchored at its left (or right) edge.
    UIControlsPanelController* Rail(const std::string& name, Engine::Vec2 at, bool toLeft) {
        Engine::SceneObject* rail = Element(name, &controlsPanel->Owner(), at, {150, 40});
        Engine::SceneObject* group = Element(name + " group", rail, {0, 0}, {60, 40});
        Engine::RectTransform* g = Engine::RectTransform::Of(*group);
        // Anchor and pivot share this edge, so position 0 means flush with the rail's end. A group
        // on the left edge moves through positive positions, one on the right edge through
        // negative ones.
        const float edge = toLeft ? 1.0f : 0.0f;
        g->SetAnchors({edge, 0.5f}, {edge, 0.5f});
        g->SetPivot({edge, 0.5f});
        g->SetAnchoredPosition({0, 0});
        group->AddComponent<Engine::UIImage>();
        group->AddComponent<UIDragDetector>();
        auto* limits = rail->AddComponent<UIControlsLimits>();
        limits->childWidth = 60;
        limits->toLeft = toLeft;
        limits->childTransform = g;
        auto* adjustment = rail->AddComponent<UIControlsHorizontalAdjustment>();
        // The detector sits on the group, which the finger touches, while the adjustment sits on
        // the rail, so the link between them has to be set by hand.
        adjustment->detector = group->GetComponent<UIDragDetector>();
        return rail->AddComponent<UIControlsPanelController>();
    }
    UIControlsLimits* Limits(UIControlsPanelController* p) const { return p->Limits(); }

    Engine::RectTransform* controlsPanel = nullptr;
    Engine::RectTransform* adjustPanel = nullptr;
    Engine::Slider* slider = nullptr;
    UIControlsAnchorLimit* anchor = nullptr;
    UIControlsPanelController* axesPanel = nullptr;
    UIControlsPanelController* buttonsPanel = nullptr;
    Engine::SceneObject* adjustMenu = nullptr;
    UIControlsAdjustmentController* controller = nullptr;
};

TEST_F(AdjustmentTest, TheSliderKeepsTheBandBetweenItsLimits) {
    // A value of 0.05 is raised to 0.1 and 0.6 is cut to 0.41, while 0.3 lies between the limits
    // and passes unchanged. The clamped value goes to the band, to the anchor and back into the
    // slider, so the three cannot disagree.
    struct Case {
        float value, top;
    } cases[] = {{0.05f, 0.1f}, {0.6f, 0.41f}, {0.3f, 0.3f}};
    for (const Case& c : cases) {
        slider->SetValue(c.value);
        EXPECT_FLOAT_EQ(controlsPanel->AnchorMax().y, c.top) << c.value;
        EXPECT_FLOAT_EQ(anchor->VerticalTopAnchor(), c.top);
        EXPECT_FLOAT_EQ(slider->Value(), c.top) << "the slider shows the clamped value";
    }
}

TEST_F(AdjustmentTest, TheAdjustPanelStartsOnTheBandOnlyInBottomModeAndGamepadHidesTheBand) {
    service->SetMode(UIInputMode::Bottom);
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(adjustPanel->AnchorMin().y, 0.3f);
    service->SetMode(UIInputMode::Transparent);
    // In transparent mode the controls lie over the game, so the adjust panel takes the full
    // height although the slider still stands at 0.3.
    EXPECT_FLOAT_EQ(adjustPanel->AnchorMin().y, 0);
    service->SetMode(UIInputMode::Gamepad);
    EXPECT_FALSE(controlsPanel->Owner().ActiveSelf());
    EXPECT_FALSE(slider->Owner().ActiveSelf());
    service->SetMode(UIInputMode::Bottom);
    EXPECT_TRUE(controlsPanel->Owner().ActiveSelf());
}

TEST_F(AdjustmentTest, AGroupStopsAtItsRailsEnds) {
    // The free travel is the rail less the group, 150 - 60 = 90. The left group is held within 0
    // to 90 and the right one within -90 to 0, so asking for 500 gives 90 and -500 gives -90.
    struct Case {
        UIControlsPanelController* rail;
        float asked, placed;
    } cases[] = {{axesPanel, -10, 0},     {axesPanel, 50, 50},   {axesPanel, 500, 90},
                 {buttonsPanel, 10, 0},   {buttonsPanel, -40, -40}, {buttonsPanel, -500, -90}};
    for (const Case& c : cases) {
        Limits(c.rail)->SetChildPosition(c.asked);
        EXPECT_FLOAT_EQ(Limits(c.rail)->ChildPosition(), c.placed) << c.asked;
    }
}

TEST_F(AdjustmentTest, AGroupWiderThanItsRailIsPinnedAndNarrowed) {
    UIControlsLimits* limits = Limits(axesPanel);
    // At 200 on a rail of 150 the travel would be 150 - 200 = -50, a range with its ends swapped.
    // The group is set to position 0 and cut to the rail's 150 instead.
    limits->childTransform->SetSizeWithCurrentAnchors(0, 200);
    limits->SetChildPosition(30);
    EXPECT_FLOAT_EQ(limits->ChildPosition(), 0);
    EXPECT_FLOAT_EQ(limits->ChildWidth(), 150);
}

TEST_F(AdjustmentTest, CancelLeavesTheAdjustmentModeAndStoresThePositions) {
    service->SetAdjustmentMode(true);
    EXPECT_TRUE(adjustMenu->ActiveSelf());
    // These values all lie inside their limits, 40 within 0 to 90, -25 within -90 to 0 and 0.35
    // within 0.1 to 0.41, so whatever is stored can be compared with them directly.
    Limits(axesPanel)->SetChildPosition(40);
    Limits(buttonsPanel)->SetChildPosition(-25);
    slider->SetValue(0.35f);
    Fingers().PressKey(Engine::KeyCode::Escape);
    Step();
    Fingers().ReleaseKey(Engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(service->AdjustmentMode());
    EXPECT_FALSE(adjustMenu->ActiveSelf());
    // Read back from the saved options rather than from the service, which shows that leaving the
    // mode wrote the layout out.
    const UIInputData stored = Engine::FromJsonText<UIInputData>(options->Text(UIInputProvider::DATA_KEY));
    EXPECT_FLOAT_EQ(stored.axesPosition, 40);
    EXPECT_FLOAT_EQ(stored.buttonsPosition, -25);
    EXPECT_FLOAT_EQ(stored.controlsScreenProportion, 0.35f);
}

TEST_F(AdjustmentTest, AResetRestoresTheBandAtOnceAndTheGroupsOneFrameLater) {
    Limits(axesPanel)->SetChildPosition(40);
    slider->SetValue(0.35f);
    service->ResetToDefault();
    EXPECT_FLOAT_EQ(anchor->VerticalTopAnchor(), service->DefaultData().controlsScreenProportion);
    // The rails' limits depend on the band's layout, so the groups keep their old place for the
    // rest of this frame. Code that reads a group's position right after a reset still gets the
    // old one.
    EXPECT_FLOAT_EQ(Limits(axesPanel)->ChildPosition(), 40) << "the groups wait for the band's layout";
    Step();
    EXPECT_FLOAT_EQ(Limits(axesPanel)->ChildPosition(), service->DefaultData().axesPosition);
}

TEST_F(AdjustmentTest, DraggingAGroupWithAFingerMovesItAlongItsRail) {
    service->SetAdjustmentMode(true);
    Step();
    // The rail's centre is at -80, its left edge 75 further left and the group's centre 30 in from
    // there, giving -125. The band is a quarter of 180, or 45, so its middle is 22.5 above the
    // bottom.
    const Engine::Vec2 start = Screen({-80 - 75 + 30, -90 + 22.5f});  // the axis group's centre
    Fingers().TouchDown(0, start);
    Step();
    // Small moves with a frame after each, as a real finger makes them, let the drag threshold be
    // crossed on the way. The total is 30, of which the first 5 only start the drag, leaving 30 -
    // 5 = 25.
    for (int dx = 5; dx <= 30; dx += 5) {
        Fingers().TouchMove(0, start + Engine::Vec2(static_cast<float>(dx), 0));
        Step();
    }
    // The drag begins once the finger has moved past the threshold (at +5): the group follows the
    // finger from there, without jumping to it.
    EXPECT_NEAR(Limits(axesPanel)->ChildPosition(), 25, 0.01f);
    Fingers().TouchMove(0, start + Engine::Vec2(400, 0));
    Step();
    EXPECT_FLOAT_EQ(Limits(axesPanel)->ChildPosition(), 90) << "stopped at the rail's end";
    Fingers().TouchUp(0, start + Engine::Vec2(400, 0));
    Step();
}

}  // namespace

namespace {

TEST_F(TouchControlsTest, TheAdjustmentMenuButtonsActOnTheService) {
    // Builds each button inactive and lets the caller add the component under test before it
    // wakes. The switcher depends on this, as its image and mode list are set in that callback.
    auto make = [this](const std::string& name, auto add) {
        Engine::SceneObject* o = Element(name, nullptr, {0, 0}, {20, 20});
        o->SetActive(false);
        o->AddComponent<Engine::UIImage>();
        auto* button = o->AddComponent<Engine::Button>();
        add(*o);
        o->SetActive(true);
        return button;
    };
    Engine::UIImage* icon = Element("Icon", nullptr, {0, 0}, {8, 8})->AddComponent<Engine::UIImage>();
    const Engine::SpriteRef bottom = Engine::Sprites::Solid(2, 2, Engine::Color32(255, 0, 0, 255));
    const Engine::SpriteRef transparent = Engine::Sprites::Solid(2, 2, Engine::Color32(0, 255, 0, 255));
    UIInputAdjustmentModeSwitcher* switcher = nullptr;
    Engine::Button* activate = make("Activate", [](Engine::SceneObject& o) { o.AddComponent<UIInputAdjustmentActivator>(); });
    Engine::Button* reset = make("Reset", [](Engine::SceneObject& o) { o.AddComponent<UIInputAdjustmentResetToDefault>(); });
    Engine::Button* cycle = make("Cycle", [&](Engine::SceneObject& o) {
        switcher = o.AddComponent<UIInputAdjustmentModeSwitcher>();
        switcher->image = icon;
        // The list's order is the order of cycling. The service starts in transparent mode, at
        // index 1, so the next press goes past the end and back to index 0.
        switcher->modes = {{UIInputMode::Bottom, bottom}, {UIInputMode::Transparent, transparent}};
    });
    EXPECT_EQ(icon->sprite, transparent) << "the current mode's icon when it wakes";

    activate->Press();
    EXPECT_TRUE(service->AdjustmentMode());
    cycle->Press();
    EXPECT_EQ(service->Mode(), UIInputMode::Bottom) << "no pad: transparent goes round to bottom";
    EXPECT_EQ(icon->sprite, bottom);
    EXPECT_EQ(switcher->CurrentIndex(), 0);
    UIInputData moved = service->Data();
    // Moves something other than the mode, so the reset is shown to restore the whole layout and
    // not just the mode.
    moved.axesPosition = 33;
    service->SetData(moved);
    reset->Press();
    EXPECT_EQ(service->Data(), service->DefaultData());
    // The reset changed the mode back as well, and the switcher's icon followed without being
    // pressed.
    EXPECT_EQ(icon->sprite, transparent);

    // Without touch controls a click does nothing (and the service would refuse).
    auto dummy = std::make_shared<DummyUIInputProvider>();
    // Swapped while the buttons are already awake, so a click has to cope with a service that
    // changed after they started.
    Core::Provide<IUIInputService>([dummy] { return dummy; });
    EXPECT_NO_THROW(activate->Press());
    EXPECT_NO_THROW(cycle->Press());
}

TEST_F(TouchControlsTest, InGamepadModeATapThatClearsTheSelectionIsUndoneNextFrame) {
    Engine::SceneObject* keeperObject = world->CreateObject("Keeper");
    keeperObject->SetActive(false);
    auto* keeper = keeperObject->AddComponent<SelectionKeeper>();
    keeperObject->SetActive(true);
    EXPECT_FALSE(keeper->Enabled()) << "off in the touch modes";
    service->SetMode(UIInputMode::Gamepad);
    EXPECT_TRUE(keeper->Enabled());
    Engine::SceneObject* selected = Element("Selected", nullptr, {0, 60}, {20, 20});
    selected->AddComponent<Engine::UIImage>();
    selected->AddComponent<Engine::Button>();
    eventSystem->SetSelected(selected);
    // This frame lets the keeper take note of the selection before the tap clears it.
    Step();
    Fingers().TouchDown(0, Screen({100, -60}));  // on nothing that can be selected
    Step();
    Fingers().TouchUp(0, Screen({100, -60}));
    // The keeper restores the selection in a later frame rather than during the tap, so the check
    // waits for that.
    Step(2);
    EXPECT_EQ(eventSystem->CurrentSelected(), selected);
}

TEST_F(TouchControlsTest, MarkedObjectsHideInGamepadModeAndWithoutTouchControls) {
    Engine::SceneObject* marked = world->CreateObject("Marked");
    marked->SetActive(false);
    marked->AddComponent<UIInputAlterWithGamepad>();
    marked->SetActive(true);
    Step();
    EXPECT_TRUE(marked->ActiveSelf());
    service->SetMode(UIInputMode::Gamepad);
    EXPECT_FALSE(marked->ActiveSelf());
    service->SetMode(UIInputMode::Transparent);
    EXPECT_TRUE(marked->ActiveSelf());

    auto dummy = std::make_shared<DummyUIInputProvider>();
    Core::Provide<IUIInputService>([dummy] { return dummy; });
    Engine::SceneObject* other = world->CreateObject("Other");
    other->SetActive(false);
    other->AddComponent<UIInputAlterWithGamepad>();
    Engine::SceneObject* canvasObject = world->CreateObject("Controls canvas");
    canvasObject->SetActive(false);
    canvasObject->AddComponent<UIControlsManager>();
    other->SetActive(true);
    canvasObject->SetActive(true);
    Step();
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_FALSE(canvasObject->ActiveSelf());
}

TEST_F(TouchControlsTest, APressedButtonShowsItsDownPicture) {
    BuildControls();
    Engine::UIImage* image = jump->Owner().GetComponent<Engine::UIImage>();
    // Off while the swap is wired, so that it wakes with its button and both pictures in place.
    jump->Owner().SetActive(false);
    auto* swap = jump->Owner().AddComponent<UIInputButtonSpriteReplacement>();
    swap->button = jump;
    swap->down = Engine::Sprites::Solid(2, 2, Engine::Color32(255, 0, 0, 255));
    swap->up = Engine::Sprites::Solid(2, 2, Engine::Color32(0, 0, 255, 255));
    jump->Owner().SetActive(true);
    Fingers().TouchDown(0, Screen({120, -60}));
    Step();
    EXPECT_EQ(image->sprite, swap->down);
    Fingers().TouchUp(0, Screen({120, -60}));
    Step();
    EXPECT_EQ(image->sprite, swap->up);
}

TEST_F(TouchControlsTest, WithoutItsDefaultLayoutTheServiceIsNotBuilt) {
    // The path is global to the program, so it is put back below for the tests that follow.
    Engine::Application::SetContentPath(TempDir());
    // The fixture has already loaded the default layout for its own service. Without emptying the
    // cache that copy could still be found and the constructor would succeed.
    Engine::Resources::ClearCache();
    try {
        UIInputProvider missing;
        // Records the failure and carries on, so the content path is restored even when the
        // constructor does not throw.
        ADD_FAILURE() << "built without its default layout";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Default data not found in resources");
    }
    Engine::Application::SetContentPath({});
    // Emptied again so that nothing looked up under the temporary path is kept for later tests.
    Engine::Resources::ClearCache();
}

}  // namespace
