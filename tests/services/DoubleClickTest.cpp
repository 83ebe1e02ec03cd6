/*
 * Checks when two presses count as a double click, first by calling the press handler directly at
 * chosen times and then by sending scripted mouse presses through the canvas, raycaster and event
 * system. The tests move time on with Step, at 0.1 s a frame, so the gaps between presses are set
 * as counts of frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasRaycaster.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/util/DoubleClickEvent.hpp"
#include "support/EngineFixture.hpp"

namespace {

class DoubleClickTest : public TestSupport::EngineFixture {
protected:
    DoubleClickTest() { dt = 0.1f; }
};

TEST_F(DoubleClickTest, PressesCountAgainstScaledTime) {
    // In the five-press case the presses fall at 0.1, 0.8, 1.0, 1.1 and 1.3 s: the second is late,
    // the third resets, and only the last two form a pair.
    const struct {
        const char* name;
        // The first number is the wait before the first press, so {1, 4} presses at 0.1 s and 0.5
        // s.
        std::vector<int> framesBetween;  // frames of 0.1 s before each press
        float timeScale;
        int doubleClicks;
    } cases[] = {
        {"two presses 0.4 s apart", {1, 4}, 1, 1},
        {"three presses 0.2 s apart: the third starts anew", {1, 2, 2}, 1, 1},
        {"two presses exactly 0.5 s apart", {1, 5}, 1, 0},
        {"a late second press waits; the third resets", {1, 7, 2}, 1, 0},
        {"late second, third resets, then a quick pair", {1, 7, 2, 1, 2}, 1, 1},
        {"a second press after more than a second is no first press", {1, 15, 2}, 1, 0},
        {"the scaled clock stands still while paused", {1, 30}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world->GetTime().timeScale = c.timeScale;
        // A new component for each case keeps a press left waiting in one case from pairing with
        // the first press of the next.
        auto* click = world->CreateObject("Cell")->AddComponent<Brem::DoubleClickEvent>();
        int raised = 0;
        click->AddOnDoubleClick([&] { ++raised; });
        for (int frames : c.framesBetween) {
            Step(frames);
            click->OnPointerDown();
        }
        EXPECT_EQ(raised, c.doubleClicks);
    }
}

TEST_F(DoubleClickTest, TwoMousePressesOnTheElementRaiseItOnce) {
    Engine::InputSystem* input = world->AddSystem<Engine::InputSystem>();
    Engine::SceneObject* canvas = world->CreateObject("Canvas");
    Engine::RectTransform::Require(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasRaycaster>();
    world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::SceneObject* cell = world->CreateObject("Cell", &canvas->GetTransform());
    Engine::RectTransform::Require(*cell).SetSizeDelta({40, 40});
    cell->AddComponent<Engine::UIImage>();
    // The press lands on a label inside the cell that takes no presses; the cell hears it.
    Engine::SceneObject* label = world->CreateObject("Label", &cell->GetTransform());
    Engine::RectTransform::Require(*label).SetSizeDelta({20, 20});
    label->AddComponent<Engine::UIImage>();
    auto* click = cell->AddComponent<Brem::DoubleClickEvent>();
    int raised = 0;
    click->AddOnDoubleClick([&] { ++raised; });
    Engine::ScriptedInput& script = input->State().Script();
    for (int press = 0; press < 2; ++press) {
        script.MoveMouse({160, 90}).PressMouseButton(0);
        Step();
        // The release makes the next press a new one. Two frames per round put the presses 0.2 s
        // apart, inside the 0.5 s limit.
        script.ReleaseMouseButton(0);
        Step();
    }
    EXPECT_EQ(raised, 1);
    // The pair has been used up, so a further press would start from zero.
    EXPECT_EQ(click->clicked, 0);
}

}  // namespace
