#include "engine/inputmap/InputPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Console.hpp"
#include "engine/Math.hpp"

namespace Engine {

namespace {
float MaxMagnitude(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }
}  // namespace

// --------------------------------------------------------------------------------------------
// Action table

size_t InputActionTable::IndexOf(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? npos : it->second;
}

size_t InputActionTable::IndexOf(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? npos : it->second;
}

bool InputActionTable::Add(InputAction action) {
    if (action.name.empty() || byName_.count(action.name) || byId_.count(action.id)) return false;
    byName_.emplace(action.name, actions_.size());
    byId_.emplace(action.id, actions_.size());
    actions_.push_back(std::move(action));
    return true;
}

// --------------------------------------------------------------------------------------------
// Player

InputPlayer::InputPlayer(int id, std::string name, int maxJoysticks, std::vector<ControllerMap> maps,
                         std::shared_ptr<const InputActionTable> actions)
    : id_(id),
      name_(std::move(name)),
      maxJoysticks_(std::max(0, maxJoysticks)),
      maps_(std::move(maps)),
      actions_(std::move(actions)) {
    const size_t count = actions_ ? actions_->Actions().size() : 0;
    states_.resize(count);
    accumulators_.resize(count);
    joysticks_.reserve(kMaxJoysticks);
}

const InputPlayer::ActionState* InputPlayer::Find(std::string_view action) const {
    size_t i = actions_ ? actions_->IndexOf(action) : InputActionTable::npos;
    if (i < states_.size()) return &states_[i];
    if (reported_.find(action) == reported_.end()) {
        reported_.emplace(action);
        std::string message = "Input action \"";
        message.append(action).append("\" is not set up");
        Console::Error(message);
    }
    return nullptr;
}

const InputPlayer::ActionState* InputPlayer::Find(int actionId) const {
    size_t i = actions_ ? actions_->IndexOf(actionId) : InputActionTable::npos;
    if (i < states_.size()) return &states_[i];
    // Built by appending: GCC 12 warns falsely about chained concatenation when optimising.
    const std::string id = std::to_string(actionId);
    std::string key = "#";
    key += id;
    if (reported_.insert(key).second) {
        std::string message = "Input action ";
        message.append(id).append(" is not set up");
        Console::Error(message);
    }
    return nullptr;
}

bool InputPlayer::GetButton(std::string_view action) const {
    auto* s = Find(action);
    return s && s->held;
}
bool InputPlayer::GetButtonDown(std::string_view action) const {
    auto* s = Find(action);
    return s && s->down;
}
bool InputPlayer::GetButtonUp(std::string_view action) const {
    auto* s = Find(action);
    return s && s->up;
}
float InputPlayer::GetAxis(std::string_view action) const {
    auto* s = Find(action);
    return s ? s->value : 0.0f;
}
float InputPlayer::GetAxisRaw(std::string_view action) const {
    auto* s = Find(action);
    return s ? s->rawValue : 0.0f;
}
bool InputPlayer::GetButton(int actionId) const {
    auto* s = Find(actionId);
    return s && s->held;
}
bool InputPlayer::GetButtonDown(int actionId) const {
    auto* s = Find(actionId);
    return s && s->down;
}
bool InputPlayer::GetButtonUp(int actionId) const {
    auto* s = Find(actionId);
    return s && s->up;
}
float InputPlayer::GetAxis(int actionId) const {
    auto* s = Find(actionId);
    return s ? s->value : 0.0f;
}
float InputPlayer::GetAxisRaw(int actionId) const {
    auto* s = Find(actionId);
    return s ? s->rawValue : 0.0f;
}

namespace {
template <class Pred> bool AnyButtonAction(const std::vector<InputAction>& actions, size_t count, Pred pred) {
    for (size_t i = 0; i < count; ++i)
        if (actions[i].type == InputActionType::Button && pred(i)) return true;
    return false;
}
}  // namespace

bool InputPlayer::GetAnyButton() const {
    return actions_ && AnyButtonAction(actions_->Actions(), states_.size(), [&](size_t i) { return states_[i].held; });
}
bool InputPlayer::GetAnyButtonDown() const {
    return actions_ && AnyButtonAction(actions_->Actions(), states_.size(), [&](size_t i) { return states_[i].down; });
}
bool InputPlayer::GetAnyButtonUp() const {
    return actions_ && AnyButtonAction(actions_->Actions(), states_.size(), [&](size_t i) { return states_[i].up; });
}

ControllerMap* InputPlayer::GetMap(ControllerType type, std::string_view category, std::string_view layout) {
    for (ControllerMap& m : maps_)
        if (m.controllerType == type && m.category == category && m.layout == layout) return &m;
    return nullptr;
}

// --------------------------------------------------------------------------------------------
// Per-frame states

void InputPlayer::Accumulate(const ActionElementMap& element, bool held, bool pressed) {
    size_t i = actions_->IndexOf(element.actionId);
    if (i >= accumulators_.size()) return;  // an element changed at run time to an unknown action
    Accumulator& a = accumulators_[i];
    a.pressedInPoll = a.pressedInPoll || pressed;
    if (actions_->Actions()[i].type == InputActionType::Button) {
        a.held = a.held || held;
    } else if (held) {
        a.digital += element.axisContribution == AxisPole::Negative ? -1.0f : 1.0f;
    }
}

void InputPlayer::AccumulateAxis(const ActionElementMap& element, float value) {
    size_t i = actions_->IndexOf(element.actionId);
    // Axes drive axis actions only; a button action bound to one is left alone.
    if (i >= accumulators_.size() || actions_->Actions()[i].type != InputActionType::Axis) return;
    if (!std::isfinite(value)) return;
    if (element.invert) value = -value;
    Accumulator& a = accumulators_[i];
    a.analogueRaw = MaxMagnitude(a.analogueRaw, value);
    if (std::fabs(value) > element.deadZone) a.analogue = MaxMagnitude(a.analogue, value);
}

void InputPlayer::Update() {
    if (!actions_) return;
    for (Accumulator& a : accumulators_) a = {};
    for (const ControllerMap& map : maps_) {
        if (!map.enabled) continue;
        if (map.controllerType == ControllerType::Keyboard) {
            for (const ActionElementMap& e : map.elements)
                if (e.elementType == ControllerElementType::Button && e.key != KeyCode::None)
                    Accumulate(e, Input::GetKey(e.key), Input::GetKeyDown(e.key));
            continue;
        }
        for (int j : joysticks_) {
            for (const ActionElementMap& e : map.elements) {
                if (e.elementType == ControllerElementType::Axis)
                    AccumulateAxis(e, Input::GetJoystickAxis(j, e.elementIndex));
                else
                    Accumulate(e, Input::GetJoystickButton(j, e.elementIndex),
                               Input::GetJoystickButtonDown(j, e.elementIndex));
            }
        }
    }
    const auto& actions = actions_->Actions();
    for (size_t i = 0; i < states_.size(); ++i) {
        const Accumulator& a = accumulators_[i];
        ActionState& s = states_[i];
        const bool wasHeld = s.held;
        if (actions[i].type == InputActionType::Button) {
            UpdateButton(s, a.held, a.pressedInPoll);
            continue;
        }
        const float digital = std::clamp(a.digital, -1.0f, 1.0f);
        s.value = MaxMagnitude(digital, a.analogue);
        s.rawValue = MaxMagnitude(digital, a.analogueRaw);
        s.held = s.value != 0;
        // A press and release within one poll leaves nothing held but still reads down and up.
        s.down = !wasHeld && (s.held || a.pressedInPoll);
        s.up = !s.held && (wasHeld || a.pressedInPoll);
    }
}

void InputPlayer::UpdateButton(ActionState& s, bool held, bool pressedInPoll) {
    const bool wasHeld = s.held;
    s.down = s.up = false;
    if (s.releaseNext) {
        // The press shown last frame had ended within its poll: it is released now. A press
        // made since waits for the next frame, so that it still reads down.
        s.releaseNext = false;
        s.pressNext = held || pressedInPoll;
        s.held = false;
        s.up = true;
    } else if (s.pressNext || (!wasHeld && (held || pressedInPoll))) {
        // A press, even one released again before the poll, reads down (and held) for one frame;
        // when it has ended already it reads up in the next.
        s.pressNext = false;
        s.releaseNext = !held;
        s.held = true;
        s.down = true;
    } else {
        s.held = held;
        s.up = wasHeld && !held;
    }
    s.value = s.rawValue = s.held ? 1.0f : 0.0f;
}

void InputPlayer::Detach() {
    StopVibration();
    for (ActionState& s : states_) s = {};
    joysticks_.clear();
}

void InputPlayer::AddJoystick(int joystick) {
    if (std::find(joysticks_.begin(), joysticks_.end(), joystick) == joysticks_.end()) joysticks_.push_back(joystick);
}

void InputPlayer::RemoveJoystick(int joystick) {
    std::erase(joysticks_, joystick);
    if (joystick >= 0 && joystick < kMaxJoysticks) vibration_[static_cast<size_t>(joystick)] = {};
}

// --------------------------------------------------------------------------------------------
// Vibration

void InputPlayer::SetVibration(int motorIndex, float level, float seconds) {
    if (motorIndex < 0 || motorIndex >= VibrationMotorCount) return;
    const float clamped = std::isfinite(level) ? Mathf::Clamp01(level) : 0.0f;
    const float time = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    for (int j : joysticks_) {
        auto& motors = vibration_[static_cast<size_t>(j)];
        motors[static_cast<size_t>(motorIndex)] = clamped;
        Input::SetVibration(j, motors[0], motors[1], time);
    }
}

void InputPlayer::StopVibration() {
    for (int j : joysticks_) {
        vibration_[static_cast<size_t>(j)] = {};
        Input::SetVibration(j, 0, 0, 0);
    }
}

float InputPlayer::GetVibration(int joystick, int motorIndex) const {
    if (joystick < 0 || joystick >= kMaxJoysticks || motorIndex < 0 || motorIndex >= VibrationMotorCount) return 0;
    return vibration_[static_cast<size_t>(joystick)][static_cast<size_t>(motorIndex)];
}

}  // namespace Engine
