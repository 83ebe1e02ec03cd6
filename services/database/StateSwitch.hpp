#pragma once
#include <functional>

#include "services/util/StateMachine.hpp"

namespace Brem::Services {

enum class SwitchStates { Undefined = 0, Off = 1, On = 2 };

/// An on/off switch over a state machine: `On` runs the turn-on action when it becomes current,
/// `Off` the turn-off action. A locked switch refuses every change.
class StateSwitch : public StateMachine<SwitchStates> {
public:
    using Action = std::function<void()>;

    /// Adds the three states, then makes `initialState` current (running its start action).
    StateSwitch(Action OnTurnOn, Action OnTurnOff, SwitchStates initialState);

    void TurnOn();
    void TurnOff();
    void Toggle();

    bool locked = false;
};

}  // namespace Brem::Services
