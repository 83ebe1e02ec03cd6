/*
 * Captures a key or a controller axis for one binding as a small state machine. DoAction arms it
 * and stops the menu from taking input; Update then waits out a delay and polls through
 * CheckForKey or CheckForAxis until something is pressed or Escape cancels. Title and ExtraInfo
 * read the same checkingForKey and upLeftValue, so the menu is refreshed whenever the capture
 * starts, moves on or ends. The scene's escape handler stays off from DoAction until the Update
 * after the capture.
 */
#include "kit/menu/UIMenuItem_KeyConfig.hpp"

#include <algorithm>

#include "character/input/Input.hpp"
#include "character/input/StandardInput.hpp"
#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "kit/hazards/EscapeKeyHandler.hpp"
#include "kit/menu/MenuTime.hpp"
#include "kit/menu/UIBasicMenu.hpp"
#include "kit/menu/UIMenuItem_SwitchInputType.hpp"

namespace Stridekit::Extras {

const std::array<std::string, 16> UIMenuItem_KeyConfig::axisList{
    "Joystick1Axis1", "Joystick1Axis2", "Joystick1Axis3", "Joystick1Axis4", "Joystick1Axis5", "Joystick1Axis6",
    "Joystick1Axis7", "Joystick1Axis8", "Joystick2Axis1", "Joystick2Axis2", "Joystick2Axis3", "Joystick2Axis4",
    "Joystick2Axis5", "Joystick2Axis6", "Joystick2Axis7", "Joystick2Axis8"};

// Takes the first switcher found among the parent's children. An input assigned beforehand is
// kept; only an empty handle is filled by searching the world.
void UIMenuItem_KeyConfig::Start() {
    if (Engine::Transform* parent = GetTransform().Parent()) {
        for (Engine::Transform* sibling : parent->Children()) {
            if (auto* switcher = sibling->Owner().GetComponent<UIMenuItem_SwitchInputType>()) {
                switchInputMenuItem = switcher;
                break;
            }
        }
    }
    menu = GetComponentInParent<UIBasicMenu>();
    if (!input) input = GetWorld().FindObjectOfType<Stridekit::Input>();
    escHandler = GetWorld().FindObjectOfType<EscapeKeyHandler>(true);
}

// Direction keys depend on the keyboard flag and axes on the controller flag. Other key types
// count as active, and so does every row when the input is not a StandardInput.
bool UIMenuItem_KeyConfig::IsActive() {
    auto* standard = dynamic_cast<StandardInput*>(input.Get());
    if (!standard) return true;
    switch (keyType) {
        case KeyType::UP:
        case KeyType::DOWN:
        case KeyType::LEFT:
        case KeyType::RIGHT: return standard->inputData.enableKeyboard;
        case KeyType::VERTICAL_AXIS:
        case KeyType::HORIZONTAL_AXIS: return standard->inputData.enableController;
        default: return true;
    }
}

std::string UIMenuItem_KeyConfig::Title() {
    // upLeftValue doubles as the step of the capture: 0 while the first push is awaited, then the
    // reading of that push, which moves the prompt on from "Hold Down" to "Hold Up".
    if (checkingForKey && keyType == KeyType::VERTICAL_AXIS) return upLeftValue == 0 ? " > Hold Down" : " > Hold Up";
    if (checkingForKey && keyType == KeyType::HORIZONTAL_AXIS)
        return upLeftValue == 0 ? " > Hold Left" : " > Hold Right";
    return title;
}

std::string UIMenuItem_KeyConfig::ExtraInfo() {
    if (action == UIMenuAction::RESTORE_DEFAULT_KEYS) return {};
    Stridekit::Input* in = input.Get();
    if (IsAxisKind()) return checkingForKey || !in ? std::string() : in->GetAxisForType(keyType);
    if (checkingForKey) return "?";
    if (!in) return {};
    return std::string(Engine::KeyCodeName(in->GetKeyForType(keyType, actionKeyNumber)));
}

void UIMenuItem_KeyConfig::DoAction() {
    Stridekit::Input* in = input.Get();
    if (action == UIMenuAction::RESTORE_DEFAULT_KEYS) {
        if (in) {
            in->LoadInputData(supportingString);
            in->SaveInputData();
        }
        if (UIBasicMenu* m = menu.Get()) m->Refresh();
        return;
    }
    if (action != UIMenuAction::CONFIGURE_KEY) {
        Engine::Console::Error(
            "UIMenuItem_KeyConfig can only support the CONFIGURE_KEY and RESTORE_DEFAULT_KEYS actions.");
        return;
    }
    // EndCapture leaves the old reading in place, so without this reset a capture cancelled after
    // its first push would make the next one start at the second.
    upLeftValue = 0;
    checkingForKey = true;
    checkForKeyDelayTimer = checkForKeyDelayTime;
    if (UIBasicMenu* m = menu.Get()) {
        m->SetAcceptingInput(false);
        m->Refresh();  // the row shows that it waits for a key
    }
    // Escape cancels the capture; the scene's escape handling must not act on it as well.
    SetEscapeHandlerEnabled(false);
    if (UIMenuItem_SwitchInputType* switcher = switchInputMenuItem.Get()) switcher->SetToCustom();
}

void UIMenuItem_KeyConfig::Update() {
    if (enableEscapeHandler_) {
        // A frame after the capture: the escape press that ended it is not taken again.
        enableEscapeHandler_ = false;
        SetEscapeHandlerEnabled(true);
    }
    if (!checkingForKey) return;
    // Tested before the delay and the key scan, so Escape cancels even while the timer runs and
    // does not reach CheckForKey as a key to bind.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) || Engine::Input::GetKey(Engine::KeyCode::Escape)) {
        EndCapture();
        return;
    }
    // The frame that takes the timer to zero or below still returns. From 0.1 with frames of 0.04
    // the timer goes 0.06, 0.02, -0.02, and the fourth frame is the first to poll.
    if (checkForKeyDelayTimer > 0) {
        checkForKeyDelayTimer -= MenuDeltaTime();
        return;
    }
    if (IsAxisKind()) CheckForAxis();
    else CheckForKey();
}

// Codes are scanned upwards, so of several keys pressed in one frame the lowest code is taken. The
// capture ends on that key even if SetKey returns false; only the saving depends on its result.
void UIMenuItem_KeyConfig::CheckForKey() {
    const int last = static_cast<int>(Engine::KeyCode::LastKeyCode);
    for (int code = 0; code <= last; ++code) {
        const auto key = static_cast<Engine::KeyCode>(code);
        if (key == Engine::KeyCode::None || !Engine::Input::GetKeyDown(key)) continue;
        if (Stridekit::Input* in = input.Get())
            if (in->SetKey(keyType, key, actionKeyNumber)) in->SaveInputData();
        EndCapture();
        return;
    }
}

// Needs two opposite pushes, normally seen in different frames. With a threshold of 0.5, readings
// of -0.8 and then 0.8 bind the axis with the last SetAxis argument false; 0.8 and then -0.8 bind
// it with true.
void UIMenuItem_KeyConfig::CheckForAxis() {
    float threshold = 1;
    // A StandardInput's threshold counts only up to 1. Other inputs supply none, so the axis must
    // read a full 1 or -1.
    if (auto* standard = dynamic_cast<StandardInput*>(input.Get()))
        threshold = std::min(1.0f, keyType == KeyType::VERTICAL_AXIS ? standard->inputData.digitalVerticalThreshold
                                                                     : standard->inputData.digitalHorizontalThreshold);
    for (const std::string& axis : axisList) {
        if (!Engine::Input::HasAxis(axis)) continue;
        const float v = Engine::Input::GetAxisRaw(axis);
        if (upLeftValue == 0) {
            if (v >= threshold || v <= -threshold) {
                upLeftValue = v;
                if (UIBasicMenu* m = menu.Get()) m->Refresh();
            }
            continue;
        }
        // The sign must differ from the first push, so a stick still held in the first direction
        // just keeps the capture waiting.
        if ((v <= -threshold && upLeftValue > 0) || (v >= threshold && upLeftValue < 0)) {
            // Cleared before the refresh below, so that the row shows the newly stored axis
            // instead of a prompt.
            checkingForKey = false;
            enableEscapeHandler_ = true;
            if (Stridekit::Input* in = input.Get()) {
                in->SetAxis(keyType, axis, v < 0);
                in->SaveInputData();
            }
            if (UIBasicMenu* m = menu.Get()) {
                m->Refresh();
                m->SetAcceptingInput(true);
                m->Refresh();
            }
            return;
        }
    }
}

// The flag is cleared before the refresh, so ExtraInfo gives the binding rather than "?". The
// escape handler is only marked for enabling here; the next Update does it.
void UIMenuItem_KeyConfig::EndCapture() {
    checkingForKey = false;
    if (UIBasicMenu* m = menu.Get()) {
        m->Refresh();
        m->SetAcceptingInput(true);
    }
    enableEscapeHandler_ = true;
}

void UIMenuItem_KeyConfig::SetEscapeHandlerEnabled(bool enabled) {
    if (EscapeKeyHandler* handler = escHandler.Get()) handler->SetEnabled(enabled);
}

}  // namespace Stridekit::Extras
