/*
 * Builds an on/off switch on a state machine: TurnOn and TurnOff accept only a change from the
 * opposite state, while Toggle turns on from any state but On.
 */
#include "services/database/StateSwitch.hpp"

#include "engine/Console.hpp"

namespace Brem::Services {

StateSwitch::StateSwitch(Action OnTurnOn, Action OnTurnOff, SwitchStates initialState) {
    AddState(SwitchStates::Undefined, Action{});
    AddState(SwitchStates::On, std::move(OnTurnOn));
    AddState(SwitchStates::Off, std::move(OnTurnOff));
    // Comes after the states are added, and runs the chosen action inside the constructor, so
    // whatever that action uses must be ready by then.
    ChangeState(initialState);
}

void StateSwitch::TurnOn() {
    // Undefined is refused here and in TurnOff; Toggle leads out of it.
    if (CurrentState() != SwitchStates::Off) {
        Engine::Console::Info("Can't turn switch on because it's ALREADY ON");
        return;
    }
    if (locked) {
        Engine::Console::Info("Can't turn switch ON because it's LOCKED");
        return;
    }
    ChangeState(SwitchStates::On);
}

void StateSwitch::TurnOff() {
    if (CurrentState() != SwitchStates::On) {
        Engine::Console::Info("Can't turn switch off because it's ALREADY OFF");
        return;
    }
    if (locked) return;
    ChangeState(SwitchStates::Off);
}

void StateSwitch::Toggle() {
    if (locked) {
        Engine::Console::Info("Can't toggle switch because it's LOCKED");
        return;
    }
    ChangeState(CurrentState() == SwitchStates::On ? SwitchStates::Off : SwitchStates::On);
}

}  // namespace Brem::Services
