#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameplayFixture.hpp"
#include "character/core/Character.hpp"
#include "character/input/DisabledInput.hpp"
#include "run/hero/InputManipulator.hpp"
#include "support/EngineFixture.hpp"

namespace {

using Brem::HeroInputState;
using Brem::InputManipulator;

class InputManipulatorTest : public TestSupport::EngineFixture {
protected:
    InputManipulatorTest() {
        input = world->CreateObject("Input")->AddComponent<RunTests::ScriptInput>();
        Engine::SceneObject* hero = world->CreateObject("Hero");
        world->BeginBatch();
        character = hero->AddComponent<Stridekit::Character>();
        character->input = input;
        hero->AddComponent<Stridekit::Gravity>();
        hero->AddComponent<Stridekit::BaseCollisions>();
        hero->AddComponent<Stridekit::AirMovement_Variable>();
        hero->AddComponent<Stridekit::GroundMovement_Digital>();
        world->EndBatch();
        gate = std::make_shared<InputManipulator>(character, HeroInputState::Enabled);
    }

    /// Runs the letters as calls: D disable, E end a disable, B block, U unblock.
    void Run(const std::string& ops) {
        for (char op : ops) {
            switch (op) {
                case 'D': gate->DisableInput(); break;
                case 'E': gate->EndDisabledInput(); break;
                case 'B': gate->BlockInput(true); break;
                case 'U': gate->BlockInput(false); break;
                default: FAIL() << "unknown step " << op;
            }
        }
    }

    RunTests::ScriptInput* input = nullptr;
    Stridekit::Character* character = nullptr;
    std::shared_ptr<InputManipulator> gate;
};

TEST_F(InputManipulatorTest, TransitionsFollowTheCountOfOpenDisablesAndTheBlock) {
    struct Case {
        const char* ops;
        HeroInputState state;
        int counter;
    };
    const Case cases[] = {
        {"", HeroInputState::Enabled, 0},       {"D", HeroInputState::Disabled, 1},
        {"DD", HeroInputState::Disabled, 2},    {"DE", HeroInputState::Enabled, 0},
        {"DDE", HeroInputState::Disabled, 1},   {"DDEE", HeroInputState::Enabled, 0},
        {"E", HeroInputState::Enabled, 0},  // an end without a disable leaves the counter at 0
        {"EEE", HeroInputState::Enabled, 0},    {"B", HeroInputState::Blocked, 0},
        {"DB", HeroInputState::Blocked, 1},  // the counter survives the block
        {"BD", HeroInputState::Blocked, 1},     {"BDE", HeroInputState::Blocked, 0},
        {"BE", HeroInputState::Blocked, 0},   // not below 0
        {"DBE", HeroInputState::Blocked, 0},  // a block outlives the disable it came in
        {"DBEU", HeroInputState::Enabled, 0},   {"BU", HeroInputState::Enabled, 0},
        {"DDBU", HeroInputState::Disabled, 2},  // unblocked with two open: still disabled
        {"DDBUE", HeroInputState::Disabled, 1}, {"DDBUEE", HeroInputState::Enabled, 0},
        {"EB", HeroInputState::Blocked, 0},     {"BEU", HeroInputState::Enabled, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("steps '") + c.ops + "'");
        gate = std::make_shared<InputManipulator>(character, HeroInputState::Enabled);
        Run(c.ops);
        EXPECT_EQ(gate->State(), c.state);
        EXPECT_EQ(gate->BlockingCounter(), c.counter);
        // The character reads the player's input exactly while the gate is enabled.
        EXPECT_EQ(character->InputEnabled(), c.state == HeroInputState::Enabled);
        EXPECT_EQ(character->GetInput() == input, c.state == HeroInputState::Enabled);
    }
}

TEST_F(InputManipulatorTest, AnInputSourceSetWhileDisabledComesBackWithTheInput) {
    auto* scripted = world->CreateObject("Scripted")->AddComponent<RunTests::ScriptInput>();
    gate->DisableInput();
    gate->SetInput(scripted);
    EXPECT_NE(character->GetInput(), scripted) << "a disabled character reads nothing";
    gate->EndDisabledInput();
    EXPECT_EQ(character->GetInput(), scripted);
    EXPECT_EQ(gate->Input(), scripted);
}

TEST_F(InputManipulatorTest, TheNextStateChangeAppliesTheGateOverADirectSwitch) {
    gate->DisableInput();
    character->SetInputEnabled(true);  // something switched it directly (the cannon)
    gate->DisableInput();              // a count only: the state does not change
    EXPECT_TRUE(character->InputEnabled());
    gate->BlockInput(true);
    EXPECT_FALSE(character->InputEnabled());
    gate->BlockInput(false);
    EXPECT_EQ(gate->State(), HeroInputState::Disabled);
    EXPECT_FALSE(character->InputEnabled());
}

TEST_F(InputManipulatorTest, ATimedDisableEndsByItselfAndNestsWithOthers) {
    Step();  // the character has started
    gate->DisableAtPeriod(0.5f);
    Step();
    EXPECT_EQ(gate->State(), HeroInputState::Disabled);
    gate->DisableInput();  // a longer one overlaps it
    Step(30);              // 0.6 s: the timed one is over
    EXPECT_EQ(gate->State(), HeroInputState::Disabled);
    EXPECT_EQ(gate->BlockingCounter(), 1);
    gate->EndDisabledInput();
    EXPECT_EQ(gate->State(), HeroInputState::Enabled);
}

TEST_F(InputManipulatorTest, ATimedDisableOfAGateThatIsGoneTouchesNothing) {
    Step();
    gate->DisableAtPeriod(0.2f);
    gate.reset();
    Step(20);  // the routine ends on the character without its gate
    EXPECT_FALSE(character->InputEnabled()) << "the input stays as the gate left it";
}

}  // namespace
