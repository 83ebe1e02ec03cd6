/*
 * Turns input bindings around by rewriting the shared element maps in place. The constructor and
 * Collect record each bound element with the pole it has at that time, and Turn derives the invert
 * flag and the pole from that record. SetInverted runs Turn over all records, while AddJoystick
 * and RemoveJoystick keep the records in step with the player's gamepads.
 */
#include "menus/input/AxisInverter.hpp"

#include <algorithm>

namespace Brem {

namespace {
Engine::AxisPole Opposite(Engine::AxisPole pole) {
    return pole == Engine::AxisPole::Positive ? Engine::AxisPole::Negative : Engine::AxisPole::Positive;
}
}  // namespace

AxisInverter::AxisInverter(std::shared_ptr<Engine::InputPlayer> player, std::vector<int> actionIds)
    : player_(std::move(player)), actionIds_(std::move(actionIds)) {
    // Without a player the list stays empty, and SetInverted then only keeps the choice.
    if (!player_) return;
    // Per action, the axes of every gamepad and then their buttons, as the player lists them.
    std::vector<std::shared_ptr<Engine::ActionElementMap>> found;
    for (int id : actionIds_) {
        for (auto type : {Engine::ControllerElementType::Axis, Engine::ControllerElementType::Button}) {
            for (int j : player_->Joysticks()) {
                found.clear();
                for (const auto& map : *player_->JoystickMaps(j)) map->ElementMapsWithAction(id, type, found);
                for (auto& e : found) axisData.push_back({e->axisContribution, e, j});
            }
        }
    }
}

void AxisInverter::Collect(int joystick) {
    auto* maps = player_ ? player_->JoystickMaps(joystick) : nullptr;
    if (!maps) return;
    std::vector<std::shared_ptr<Engine::ActionElementMap>> found;
    for (int id : actionIds_) {
        for (auto type : {Engine::ControllerElementType::Axis, Engine::ControllerElementType::Button}) {
            found.clear();
            for (const auto& map : *maps) map->ElementMapsWithAction(id, type, found);
            for (auto& e : found) {
                axisData.push_back({e->axisContribution, e, joystick});
                // The first pole has to be recorded before turning, or switching back would
                // restore the turned pole.
                if (inverted) Turn(axisData.back());
            }
        }
    }
}

void AxisInverter::AddJoystick(int joystick) {
    // Taking a listed gamepad again while inverted would record its turned poles as first poles,
    // so a repeat is ignored.
    if (std::any_of(axisData.begin(), axisData.end(), [&](const AxisData& d) { return d.joystick == joystick; }))
        return;
    Collect(joystick);
}

void AxisInverter::RemoveJoystick(int joystick) {
    std::erase_if(axisData, [&](const AxisData& d) { return d.joystick == joystick; });
}

void AxisInverter::Turn(AxisData& data) const {
    data.actionElementMap->invert = inverted;
    // Worked out from the first pole, not the present one, so repeated calls agree: a first
    // Positive gives Negative when inverted, however often this runs.
    data.actionElementMap->axisContribution = inverted ? Opposite(data.initialContribution) : data.initialContribution;
}

void AxisInverter::SetInverted(bool value) {
    if (value == inverted) return;
    inverted = value;
    for (AxisData& d : axisData) Turn(d);
}

}  // namespace Brem
