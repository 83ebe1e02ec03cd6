/*
 * Builds a touch from the mouse's position and left button, and tells whether a touch of the
 * frame, the mouse's included, has just begun.
 */
#include "character/input/TouchControls.hpp"

namespace Stridekit {

namespace {
constexpr int kLeftMouseButton = 0;
}  // namespace

std::optional<Engine::Touch> TouchScreen::MouseTouch() {
    Engine::Touch touch;
    touch.fingerId = MouseFingerId;
    touch.position = Engine::Input::MousePosition();
    // Down is tested first so that a press is reported as begun even when a later test would hold
    // too.
    if (Engine::Input::GetMouseButtonDown(kLeftMouseButton)) touch.phase = Engine::TouchPhase::Began;
    else if (Engine::Input::GetMouseButton(kLeftMouseButton)) touch.phase = Engine::TouchPhase::Stationary;
    else if (Engine::Input::GetMouseButtonUp(kLeftMouseButton)) touch.phase = Engine::TouchPhase::Ended;
    else return std::nullopt;
    return touch;
}

bool TouchScreen::AnyTouchBegan() {
    bool began = false;
    ForEachTouch([&](const Engine::Touch& touch) {
        // Overwriting is enough because the scan stops at the first true; with no touches the
        // initial false stands.
        began = touch.phase == Engine::TouchPhase::Began;
        return began;
    });
    return began;
}

}  // namespace Stridekit
