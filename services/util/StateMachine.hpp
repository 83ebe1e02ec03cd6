#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Brem {

/// A change to a label that was never added.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

namespace StateMachineDetail {
template <class T>
concept Named = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};
template <class T> std::string LabelText(const T& label) {
    if constexpr (Named<T>) return std::string(ToString(label));
    else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<std::underlying_type_t<T>>(label));
    else if constexpr (std::is_arithmetic_v<T>) return std::to_string(label);
    else return std::string(label);
}
template <class T> struct LabelHash {
    size_t operator()(const T& v) const {
        if constexpr (std::is_enum_v<T>)
            return std::hash<std::underlying_type_t<T>>{}(static_cast<std::underlying_type_t<T>>(v));
        else return std::hash<T>{}(v);
    }
};
}  // namespace StateMachineDetail

/// A state machine whose states carry a label (usually an enumeration value) and start, update
/// and stop actions. A state can host a sub-machine that is put into a given state when the
/// state starts and is updated with it.
template <class T> class StateMachine {
public:
    using Action = std::function<void()>;

    struct State {
        T label{};
        Action onStart;
        Action onStop;
        Action onUpdate;
    };

    /// Stores a state under `label`, replacing any state stored under it (a current state that
    /// is replaced keeps its old actions until the next change).
    void AddState(T label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        auto state = std::make_shared<State>();
        state->label = label;
        state->onStart = std::move(onStart);
        state->onUpdate = std::move(onUpdate);
        state->onStop = std::move(onStop);
        stateDictionary_.insert_or_assign(label, std::move(state));
    }

    /// A state that changes the sub-machine to `subMachineStartState` when it starts and updates
    /// it with itself. Leaving the state leaves the sub-machine where it is. The sub-machine must
    /// outlive this machine.
    template <class TSubstateLabel>
    void AddState(T label, StateMachine<TSubstateLabel>& subMachine, TSubstateLabel subMachineStartState) {
        StateMachine<TSubstateLabel>* sub = &subMachine;
        AddState(
            label, [sub, subMachineStartState] { sub->ChangeState(subMachineStartState); }, [sub] { sub->Update(); });
    }

    /// Runs the current state's stop action, then makes `newState` current and runs its start
    /// action. KeyNotFoundError for a label never added (after the stop action ran; the current
    /// state is unchanged).
    void ChangeState(T newState) {
        if (currentState_ && currentState_->onStop) {
            std::shared_ptr<State> leaving = currentState_;
            leaving->onStop();
        }
        auto it = stateDictionary_.find(newState);
        if (it == stateDictionary_.end())
            throw KeyNotFoundError("The given key '" + StateMachineDetail::LabelText(newState) +
                                   "' was not present in the dictionary.");
        currentState_ = it->second;
        if (currentState_->onStart) {
            std::shared_ptr<State> entering = currentState_;
            entering->onStart();
        }
    }

    /// The current label, or T's default when there is none.
    T CurrentState() const { return currentState_ ? currentState_->label : T{}; }
    void SetCurrentState(T value) { ChangeState(value); }

    /// Runs the current state's update action.
    void Update() {
        if (currentState_ && currentState_->onUpdate) {
            std::shared_ptr<State> running = currentState_;
            running->onUpdate();
        }
    }

    std::string ToString() const { return StateMachineDetail::LabelText(CurrentState()); }

private:
    std::unordered_map<T, std::shared_ptr<State>, StateMachineDetail::LabelHash<T>> stateDictionary_;
    std::shared_ptr<State> currentState_;
};

}  // namespace Brem
