/*
 * Checks the order in which a state machine runs its start, update and stop actions. The fixture's
 * actions append their names to a shared log, and a test compares the whole log with the expected
 * sequence, so a missing, extra or misplaced call shows up. The cases cover unknown labels, a
 * replaced state and a machine nested in a state of another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/util/StateMachine.hpp"

namespace {

using Brem::KeyNotFoundError;
using Brem::StateMachine;

// Idle has the value 0, the label a new machine reports before its first change.
enum class Phase { Idle = 0, Walk = 1, Fight = 2, Dead = 3 };
// The machine prints a label through this overload. Attack has none, so its labels print as
// numbers.
std::string ToString(Phase p) {
    switch (p) {
        case Phase::Idle: return "Idle";
        case Phase::Walk: return "Walk";
        case Phase::Fight: return "Fight";
        case Phase::Dead: return "Dead";
    }
    return "?";
}
enum class Attack { None = 0, Wind = 1, Strike = 2 };

class StateMachineTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    StateMachine<Phase> machine;
    void Add(Phase p) {
        // The name is copied into the three actions because they run long after Add() has
        // returned.
        std::string n = ToString(p);
        machine.AddState(
            p, [this, n] { log.push_back(n + ".start"); }, [this, n] { log.push_back(n + ".update"); },
            [this, n] { log.push_back(n + ".stop"); });
    }
};

TEST_F(StateMachineTest, CurrentStateIsTheDefaultLabelBeforeAnyChange) {
    machine.AddState(Phase::Walk);
    EXPECT_EQ(machine.CurrentState(), Phase::Idle);
    EXPECT_EQ(machine.ToString(), "Idle");
    machine.Update();  // no state, nothing to run
}

TEST_F(StateMachineTest, ChangeStopsTheOldStateThenStartsTheNew) {
    Add(Phase::Walk);
    Add(Phase::Fight);
    machine.ChangeState(Phase::Walk);
    machine.Update();
    machine.SetCurrentState(Phase::Fight);
    machine.ChangeState(Phase::Fight);  // the same label runs stop and start again
    EXPECT_EQ(log, (std::vector<std::string>{"Walk.start", "Walk.update", "Walk.stop", "Fight.start", "Fight.stop",
                                             "Fight.start"}));
    EXPECT_EQ(machine.ToString(), "Fight");
}

// The stop action runs before the new label is looked up. When the lookup throws, Walk has been
// stopped but is still the current state.
TEST_F(StateMachineTest, MissingLabelFailsAfterTheStopActionAndKeepsTheState) {
    Add(Phase::Walk);
    machine.ChangeState(Phase::Walk);
    // Drops "Walk.start", so the log holds just what the failed change did.
    log.clear();
    try {
        machine.ChangeState(Phase::Dead);
        FAIL();
    } catch (const KeyNotFoundError& e) {
        EXPECT_EQ(std::string(e.what()), "The given key 'Dead' was not present in the dictionary.");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Walk.stop"}));
    EXPECT_EQ(machine.CurrentState(), Phase::Walk);
}

// The machine goes on with the actions it took when it entered the state. The second ChangeState()
// therefore runs the old stop and only then the new start.
TEST_F(StateMachineTest, ReplacingTheCurrentLabelKeepsItsOldActionsUntilTheNextChange) {
    Add(Phase::Walk);
    machine.ChangeState(Phase::Walk);
    machine.AddState(
        Phase::Walk, [this] { log.push_back("new.start"); }, [this] { log.push_back("new.update"); });
    log.clear();
    machine.Update();
    machine.ChangeState(Phase::Walk);
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"Walk.update", "Walk.stop", "new.start", "new.update"}));
}

TEST_F(StateMachineTest, SubMachineStartsInItsStateAndIsUpdatedWithItsHost) {
    StateMachine<Attack> sub;
    // The update action of Wind changes its own machine while that machine is updating, so one
    // Update() of the host moves sub from Wind to Strike.
    sub.AddState(
        Attack::Wind, [this] { log.push_back("wind.start"); }, [&sub] { sub.ChangeState(Attack::Strike); });
    sub.AddState(Attack::Strike, [this] { log.push_back("strike.start"); });
    machine.AddState(Phase::Fight, sub, Attack::Wind);
    Add(Phase::Walk);

    machine.ChangeState(Phase::Fight);
    EXPECT_EQ(sub.CurrentState(), Attack::Wind);
    machine.Update();
    EXPECT_EQ(sub.CurrentState(), Attack::Strike);
    machine.ChangeState(Phase::Walk);
    EXPECT_EQ(sub.CurrentState(), Attack::Strike) << "leaving the host leaves the sub-machine where it is";
    // Entering Fight again puts sub back to Wind although it stood at Strike, hence the second
    // "wind.start" in the log.
    machine.ChangeState(Phase::Fight);
    EXPECT_EQ(sub.CurrentState(), Attack::Wind);
    EXPECT_EQ(log, (std::vector<std::string>{"wind.start", "strike.start", "Walk.start", "Walk.stop", "wind.start"}));
}

TEST_F(StateMachineTest, UnnamedLabelsPrintTheirValue) {
    StateMachine<Attack> sub;
    sub.AddState(Attack::Strike);
    sub.ChangeState(Attack::Strike);
    EXPECT_EQ(sub.ToString(), "2");
    EXPECT_THROW(sub.ChangeState(Attack::Wind), KeyNotFoundError);
}

}  // namespace
