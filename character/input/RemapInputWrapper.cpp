/*
 * Reads axes and buttons by action name from one player of the engine's input map. Every read
 * obtains the player through Player, which runs Init on first use, so a read may come before any
 * explicit Init. When the player id is unknown, the reads give 0, NONE or false.
 */
#include "character/input/RemapInputWrapper.hpp"

#include "engine/Console.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit::Wrappers {

namespace {

ButtonState AxisState() {
    Engine::Console::Warning("RemapInputWrapper does not support button states on an axis");
    return ButtonState::NONE;
}
// Only the button-state form is refused; the analogue alternate axes are read under their own
// action names.
ButtonState AlternateAxisState() {
    Engine::Console::Error("RemapInputWrapper does not support the alternate axis.");
    return ButtonState::NONE;
}
}  // namespace

void RemapInputWrapper::Init() {
    // Set before the lookup so that a failed one counts as done: later reads neither search again
    // nor repeat the error. A changed playerId therefore takes effect only when Init is called
    // again.
    initialised_ = true;
    player = Engine::InputMap::Current().GetPlayer(playerId);
    if (!player)
        Engine::Console::Error("RemapInputWrapper found no input player with id " + std::to_string(playerId) +
                               "; it reads nothing.");
}

// The result is borrowed from the player member and may be null, so callers test it before use.
Engine::InputPlayer* RemapInputWrapper::Player() {
    if (!initialised_) Init();
    return player.get();
}

float RemapInputWrapper::Axis(const std::string& action) {
    Engine::InputPlayer* p = Player();
    return p ? p->GetAxis(action) : 0.0f;
}

float RemapInputWrapper::HorizontalAxis() { return Axis(horizontalAxisName); }
float RemapInputWrapper::VerticalAxis() { return Axis(verticalAxisName); }
float RemapInputWrapper::AltHorizontalAxis() { return Axis(horizontalAxisAltName); }
float RemapInputWrapper::AltVerticalAxis() { return Axis(verticalAxisAltName); }
ButtonState RemapInputWrapper::HorizontalAxisState() { return AxisState(); }
ButtonState RemapInputWrapper::VerticalAxisState() { return AxisState(); }
ButtonState RemapInputWrapper::AltHorizontalAxisState() { return AlternateAxisState(); }
ButtonState RemapInputWrapper::AltVerticalAxisState() { return AlternateAxisState(); }

ButtonState RemapInputWrapper::GetActionButtonState(int buttonIndex) {
    // Rejects negative indices before the cast to an unsigned type; with three names, 0 to 2 are
    // valid and 3 reads NONE.
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= actionButtonNames.size()) return ButtonState::NONE;
    return GetButtonState(actionButtonNames[static_cast<size_t>(buttonIndex)]);
}

ButtonState RemapInputWrapper::GetButtonState(const std::string& button) {
    Engine::InputPlayer* p = Player();
    if (!p) return ButtonState::NONE;
    // The first true query wins: a release outranks a press, and a press outranks holding, so a
    // frame that matches several still yields a single state.
    if (p->GetButtonUp(button)) return ButtonState::UP;
    if (p->GetButtonDown(button)) return ButtonState::DOWN;
    if (p->GetButton(button)) return ButtonState::HELD;
    return ButtonState::NONE;
}

bool RemapInputWrapper::AnyKey() {
    Engine::InputPlayer* p = Player();
    // The null test comes first, so without a player this is false and nothing is called.
    return p && p->GetAnyButton();
}

void RemapInputWrapper::ForceButtonState(int, ButtonState) {
    Engine::Console::Error("RemapInputWrapper does not allow for force button override. Use Remaps system.");
}

// The inherited configuration calls end here, then return false, None or an empty string unless
// overridden.
void RemapInputWrapper::RefuseConfiguration() {
    Engine::Console::Error("RemapInputWrapper does not allow for in game control configuration. Use Remaps system.");
}

// Registers the player id and the action names; the player itself and the initialised flag are
// runtime state and are left out.
void RemapInputWrapper::Describe(Engine::TypeBuilder<RemapInputWrapper>& t) {
    t.Field("playerId", &RemapInputWrapper::playerId)
        .Field("horizontalAxisName", &RemapInputWrapper::horizontalAxisName)
        .Field("horizontalAxisAltName", &RemapInputWrapper::horizontalAxisAltName)
        .Field("verticalAxisName", &RemapInputWrapper::verticalAxisName)
        .Field("verticalAxisAltName", &RemapInputWrapper::verticalAxisAltName)
        .Field("jumpButtonName", &RemapInputWrapper::jumpButtonName)
        .Field("runButtonName", &RemapInputWrapper::runButtonName)
        .Field("pauseButtonName", &RemapInputWrapper::pauseButtonName)
        .Field("actionButtonNames", &RemapInputWrapper::actionButtonNames);
}

}  // namespace Stridekit::Wrappers
