#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/platform/ScriptedEvents.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/render/Screen.hpp"
#include "character/input/MultiInput.hpp"
#include "menus/touch/UIInput.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace {

using namespace Engine;

// The shipped gameplay scene on the edition with touch controls, played with fingers: touches
// go into SDL's event queue as a touch screen sends them and reach the on-screen controls through
// the frame's event pump, the UI's event system and the hero's combined input.
class GameplayTouchControls : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        ASSERT_TRUE(LoadGameplay());
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
        std::string error;
        ASSERT_TRUE(queue.Start(error)) << error;
        const Vec2 size(static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight));
        queue.SetWindowHooks({[size](float x, float y) { return Vec2(x, size.y - y); }, [size] { return size; }, {}});
    }
    /// Plays a script of touch lines from the next frame on, for `frames` frames; `each` is told
    /// every frame's number after it ran.
    void Play(const std::string& lines, int frames, const std::function<void(int)>& each = {}) {
        ScriptedEvents script(queue, queue, InputScript::Parse(lines));
        systems.input->SetEventSource(&script);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            if (each) each(frame);
        }
        systems.input->SetEventSource(nullptr);
    }

    SdlEvents queue;
};

// Where the on-screen controls are, as fractions of the window from its top left corner.
constexpr const char* kLeft = "0.05625 0.9";
constexpr const char* kRight = "0.15625 0.9";
constexpr const char* kJump = "0.94375 0.9";

TEST_F(GameplayTouchControls, TheTouchSourceIsTheLastOfTheHerosInputs) {
    auto touch = Brem::Core::Get<Brem::Services::IUIInputService>();
    ASSERT_TRUE(touch->Available());
    Brem::UIInput* source = nullptr;
    ASSERT_TRUE(touch->TryGetInput(source));
    EXPECT_EQ(&source->Owner(), &hero->Owner());
    auto* combined = hero->Owner().GetComponent<Stridekit::MultiInput>();
    ASSERT_NE(combined, nullptr);
    ASSERT_GE(combined->inputs.size(), 2u);
    EXPECT_EQ(combined->inputs.back().Get(), source) << "keys and pads answer first";
}

TEST_F(GameplayTouchControls, ATapOnJumpJumpsAndAFingerHeldOnTheStickWalksTheHero) {
    const Vec2 start = At();
    float highest = start.y;
    Vec2 landed;
    // A tap of a fifth of a second on jump, a moment's rest, then a second on the right button.
    const std::string script = std::string("1 down touch:0 ") + kJump + "\n12 up touch:0 " + kJump +
                               "\n90 down touch:1 " + kRight + "\n150 up touch:1 " + kRight + "\n";
    Play(script, 152, [&](int frame) {
        if (frame < 90) highest = std::max(highest, At().y);
        if (frame == 89) landed = At();
    });
    EXPECT_GT(highest, start.y + 1) << "the tap on jump jumped";
    EXPECT_NEAR(landed.x, start.x, 0.1f) << "straight up: no stick";
    EXPECT_GT(At().x, landed.x + 1) << "a second on the right button walks right";
}

TEST_F(GameplayTouchControls, AFingerSlidingAcrossTheStickTurnsTheHeroRound) {
    // Short walks near the start: farther right the way-home sign asks its question.
    const float start = At().x;
    float right = 0;
    const std::string script = std::string("1 down touch:0 ") + kRight + "\n20 move touch:0 " + kLeft +
                               "\n60 up touch:0 " + kLeft + "\n";
    Play(script, 62, [&](int frame) {
        if (frame == 20) right = At().x;
    });
    EXPECT_GT(right, start + 0.2f) << "walked right";
    EXPECT_LT(At().x, right - 0.5f) << "the finger slid onto the left button walks him left";
}

TEST_F(GameplayTouchControls, ThePauseMenuAdjustsTheControlsAndTheStickStaysWhereItWasDragged) {
    auto touch = Brem::Core::Get<Brem::Services::IUIInputService>();
    Press(KeyCode::P);
    StepSeconds(0.6f);  // the popup grows in on unscaled time
    SceneObject* adjust = world->Find("PauseCanvas/Menu/Popup/Adjust");
    ASSERT_NE(adjust, nullptr);
    ASSERT_TRUE(adjust->ActiveInHierarchy()) << "offered on the edition with touch controls";
    // A tap on the pause menu's "Touch controls", then the stick dragged 40 pixels right by its
    // frame, then a tap on Done.
    const std::string tap = "1 down touch:0 0.63125 0.6917\n3 up touch:0 0.63125 0.6917\n";
    Play(tap, 4);
    ASSERT_TRUE(touch->AdjustmentMode());
    Transform* panel = hero->Owner().GetTransform().Find("Touch Controls/Controls/Adjust");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Owner().ActiveInHierarchy());
    std::string drag = "1 down touch:1 0.10625 0.9\n";
    for (int i = 1; i <= 8; ++i)
        drag += std::to_string(1 + i) + " move touch:1 " + std::to_string((34 + 5 * i) / 320.0) + " 0.9\n";
    drag += "10 up touch:1 " + std::to_string(74 / 320.0) + " 0.9\n";
    Play(drag, 11);
    const std::string done = "1 down touch:2 0.59375 0.85\n3 up touch:2 0.59375 0.85\n";
    Play(done, 4);
    ASSERT_FALSE(touch->AdjustmentMode());
    EXPECT_NEAR(touch->Data().axesPosition, 35, 0.5f) << "the drag moves the group once past its threshold";
    EXPECT_FALSE(panel->Owner().ActiveInHierarchy());

    Press(KeyCode::P);
    StepSeconds(0.6f);
    // Back in the run: the left button's old place is empty, the right one's new place walks right.
    const float x = At().x;
    Play(std::string("1 down touch:0 ") + kLeft + "\n40 up touch:0 " + kLeft + "\n", 42);
    EXPECT_NEAR(At().x, x, 0.1f) << "nothing where the stick was";
    const std::string right = std::to_string((50 + 35) / 320.0);
    Play("1 down touch:0 " + right + " 0.9\n40 up touch:0 " + right + " 0.9\n", 42);
    EXPECT_GT(At().x, x + 0.5f) << "the right button where it was dragged";
}

}  // namespace
