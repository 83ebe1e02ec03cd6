/*
 * Runs a character in a small engine world and checks how its movements trade control, when
 * animation states and overrides are published, how velocity is clamped, and how input is swapped
 * or found. Most tests build a character on a flat floor, let some frames pass for start-up,
 * change a flag, an input or a setting, and then read the result. Calls made directly on the
 * character, such as setting a velocity or respawning, are read back without a further frame,
 * while movement wishes need a step before they count. The logging movements answer the control
 * questions from plain flags and write into one shared log, so the order of calls across several
 * movements can be compared as a single list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/input/DisabledInput.hpp"
#include "character/worldkit/KitServices.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

/// Records the control calls it receives, in order, into a shared log.
struct CallLog {
    std::vector<std::string> calls;
};

class LoggedGround : public GroundMovement {
public:
    CallLog* log = nullptr;
    std::string name = "ground";
    bool wants = false;
    bool WantsGroundControl() override { return wants; }
    void GainControl() override { Add("gain"); }
    void LosingControl() override { Add("lose"); }
    void ConditionsActivated() override { Add("conditions"); }

private:
    void Add(const char* what) {
        // Without a log the call is dropped, so the movement can also serve just for its place in
        // the character's list of movements.
        if (log) log->calls.push_back(name + " " + what);
    }
};

// An air movement whose wishes are plain flags. Nothing here clears a flag once it is granted, so
// a wish left true is repeated on each later frame until the test resets it.
class LoggedAir : public AirMovement {
public:
    // Null during start-up. The test attaches the log afterwards, so it begins with the calls the
    // test itself provokes.
    CallLog* log = nullptr;
    std::string name = "air";
    bool wantsJump = false;
    bool wantsAirControl = false;
    int jumps = 0;
    bool WantsJump() override { return wantsJump; }
    bool WantsAirControl() override { return wantsAirControl; }
    // Counts even when no log is attached. The base jump is not called, so this override gives the
    // character no upward speed.
    void DoJump() override {
        ++jumps;
        Add("jump");
    }
    void GainControl() override { Add("gain"); }
    void LosingControl() override { Add("lose"); }
    void ConditionsActivated() override { Add("conditions"); }

private:
    void Add(const char* what) {
        if (log) log->calls.push_back(name + " " + what);
    }
};

class CharacterTest : public TestSupport::EngineFixture {
protected:
    // The floor exists before the character does, and recording begins before any frame has run.
    // Start-up states can therefore be in the published list, which is why tests that compare it
    // clear it after their first steps.
    PlayableCharacter Hero(Vec2 at = {0, 0}) {
        FlatFloor(*world);
        PlayableCharacter hero = PlayableCharacter::Make(*world, at);
        hero.Record();
        return hero;
    }
};

// The callback's movement comes after the character's own ground movement, and the last of a kind
// becomes the default. The air default is checked too, because an extra ground movement must not
// disturb it.
TEST_F(CharacterTest, OfTwoGroundMovementsTheLaterIsTheDefault) {
    FlatFloor(*world);
    LoggedGround* second = nullptr;
    PlayableCharacter hero = PlayableCharacter::Make<>(
        *world, {0, 0}, [&](Engine::SceneObject& o) { second = o.AddComponent<LoggedGround>(); });
    Step(3);
    EXPECT_EQ(hero.character->DefaultGroundMovement(), second);
    EXPECT_EQ(hero.character->ActiveMovement(), second);
    EXPECT_EQ(hero.character->DefaultAirMovement(), hero.air);
}

TEST_F(CharacterTest, AnEarlierMovementWantingAirControlBeatsALaterOneWantingToJump) {
    FlatFloor(*world);
    CallLog log;
    LoggedAir* eager = nullptr;
    LoggedAir* jumper = nullptr;
    PlayableCharacter hero = PlayableCharacter::Make<>(*world, {0, 0}, [&](Engine::SceneObject& o) {
        eager = o.AddComponent<LoggedAir>();
        eager->name = "eager";
        jumper = o.AddComponent<LoggedAir>();
        jumper->name = "jumper";
    });
    Step(2);
    // Attached only after the start-up frames, so control calls made there do not appear in the
    // expected lists.
    eager->log = jumper->log = &log;
    eager->wantsAirControl = true;
    jumper->wantsJump = true;
    // Both wishes are present in the same frame. The movement earlier in the list wins although it
    // asks for something else, and the later one's jump is not carried out.
    Step();
    EXPECT_EQ(hero.character->ActiveMovement(), eager);
    EXPECT_EQ(jumper->jumps, 0);
    EXPECT_EQ(log.calls, std::vector<std::string>{"eager gain"});  // air control: no conditions call

    // Once the earlier one lets go, the jump goes through, and again while it keeps control.
    eager->wantsAirControl = false;
    Step();
    EXPECT_EQ(hero.character->ActiveMovement(), jumper);
    // The jump wish is still true, so the movement that already has control jumps a second time.
    Step();
    EXPECT_EQ(jumper->jumps, 2);
    // The old movement is told it loses control before the new one hears anything. A jump takes
    // over with a conditions call and no gain call, and the second frame adds nothing but another
    // jump.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"eager gain", "eager lose", "jumper conditions", "jumper jump",
                                                   "jumper jump"}));
}

TEST_F(CharacterTest, StandingStillKeepsTheGroundMovementAndSteppingOffHandsToTheAir) {
    FlatFloor(*world);
    Box(*world, {0, -0.5f}, {1, 1});
    PlayableCharacter hero = PlayableCharacter::Make(*world, {30, 0});
    Step(10);
    EXPECT_TRUE(hero.GroundInControl());
    // Walk off the floor's right end.
    hero.input->horizontalDigital = 1;
    int frames = 0;
    // The frame limit keeps the loop from running forever if control never passes to the air; the
    // checks below then fail instead.
    while (hero.GroundInControl() && frames < 500) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(hero.AirInControl());
    EXPECT_GT(hero.Position().x, 50.0f);
    // Still within the grounded leeway, which lasts its seconds, then off the ground.
    EXPECT_TRUE(hero.character->Grounded());
    EXPECT_LT(hero.character->TimeSinceGrounded(), hero.character->groundedLeeway);
    // Rounds up so that a leeway that is no whole number of frames is still fully used up. For
    // example, 0.1 s at 0.02 s a frame gives 5 steps.
    Step(static_cast<int>(std::ceil(hero.character->groundedLeeway / dt)));
    EXPECT_FALSE(hero.character->Grounded());
}

// Only the two airborne states are held back, and the limit itself still counts as grounded: a
// fall requested at 0.1 s is refused and one at 0.11 s goes through. Walking is accepted at 0.05 s
// because it says nothing about leaving the ground.
TEST_F(CharacterTest, FallAndAirborneAreHeldBackWithinTheGroundedLeeway) {
    PlayableCharacter hero = Hero();
    Step(2);
    hero.published.clear();
    struct Case {
        float timeSinceGrounded;
        AnimationState requested;
        bool changes;
    };
    const Case cases[] = {{0.05f, AnimationState::FALL, false},
                          {0.05f, AnimationState::AIRBORNE, false},
                          {0.1f, AnimationState::FALL, false},
                          {0.05f, AnimationState::WALK, true},
                          {0.11f, AnimationState::FALL, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.requested));
        // Each case starts from idle, and the list is cleared after this reset so that only the
        // request under test can add to it.
        hero.character->SetAnimationState(AnimationState::IDLE);
        hero.published.clear();
        hero.character->SetTimeSinceGrounded(c.timeSinceGrounded);
        hero.character->SetAnimationState(c.requested);
        EXPECT_EQ(hero.character->GetAnimationState(), c.changes ? c.requested : AnimationState::IDLE);
        // A refused request must be silent as well: the state stays idle and nothing is published.
        EXPECT_EQ(hero.published.size(), c.changes ? 1u : 0u);
    }
}

TEST_F(CharacterTest, AForcedAnimationHoldsForItsTimeThenTheMovementsStateReturns) {
    PlayableCharacter hero = Hero();
    Step(2);
    hero.published.clear();
    // A hold time of zero has run out by the next frame, so the state there is the movement's own
    // again.
    hero.character->ForceAnimation(AnimationState::PICKUP, 0);
    Step();
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::IDLE);

    hero.character->ForceAnimation(AnimationState::PICKUP, 0.5f);
    int forcedFrames = 0;
    // The 40 frames last 0.8 s, longer than the 0.5 s hold, so the return to idle falls inside the
    // loop.
    for (int i = 0; i < 40; ++i) {
        Step();
        if (hero.character->GetAnimationState() == AnimationState::PICKUP) ++forcedFrames;
    }
    // 0.5 s of 0.02 s frames.
    EXPECT_EQ(forcedFrames, 25);
    // The list was last cleared before the zero-time call, so this also shows that call published
    // nothing. The long hold is published once, not on each of its frames.
    EXPECT_EQ(hero.published, (std::vector<AnimationState>{AnimationState::PICKUP, AnimationState::IDLE}));
}

TEST_F(CharacterTest, AnimationOverridesAreAnnouncedOnChange) {
    PlayableCharacter hero = Hero();
    Step();
    std::vector<std::string> seen;
    hero.character->ChangeAnimationState.Add([&](Engine::Component&, const AnimationEventArgs& e) {
        // The event carries a null pointer when no override is active; it is logged as a dash so
        // that clearing shows up in the list.
        seen.push_back(e.OverrideState() ? *e.OverrideState() : std::string("-"));
    });
    hero.character->AddAnimationOverride("Armed");
    // Overrides are not counted. The repeated add raises no event, removing a name that is not
    // active raises none either, and a single removal undoes both adds.
    hero.character->AddAnimationOverride("Armed");
    hero.character->RemoveAnimationOverride("Other");
    hero.character->RemoveAnimationOverride("Armed");
    hero.character->AddAnimationOverride("Armed");
    hero.character->RemoveAnimationOverride("");
    EXPECT_EQ(seen, (std::vector<std::string>{"Armed", "-", "Armed", "-"}));
    EXPECT_EQ(hero.character->OverrideState(), nullptr);
}

TEST_F(CharacterTest, VelocityOperationsRespectTheTerminalVelocity) {
    PlayableCharacter hero = Hero();
    Step();
    Character& c = *hero.character;
    struct Case {
        const char* name;
        std::function<void()> op;
        float y;
    };
    // The limit applies to falling only: -100 and -20 both end at -15, while an upward 40 is kept
    // as it is.
    const Case cases[] = {
        {"add below", [&] { c.AddVelocity(0, -100, false); }, -15},
        {"set below", [&] { c.SetVelocityY(-20); }, -15},
        {"positive is never clamped", [&] { c.SetVelocityY(40); }, 40},
        {"add above", [&] { c.AddVelocity(0, 3, false); }, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts each case from rest. Otherwise the last case would add 3 to the 40 left by the
        // one before and read 43.
        c.SetVelocity({0, 0});
        k.op();
        EXPECT_EQ(c.Velocity().y, k.y);
    }
    // In world space the added velocity turns with the character.
    c.GetTransform().SetRotation(90);
    c.SetVelocity({0, 0});
    // After a quarter turn (1, 0) becomes (0, 1). The small tolerance is needed because the cosine
    // of 90 degrees does not come out as exactly zero in floating point.
    c.AddVelocity(1, 0, true);
    EXPECT_NEAR(c.Velocity().x, 0, 1e-6f);
    EXPECT_NEAR(c.Velocity().y, 1, 1e-6f);
}

TEST_F(CharacterTest, InputEnablingSwapsInADisabledSourceAndRestoresTheSetOne) {
    PlayableCharacter hero = Hero();
    Step();
    Character& c = *hero.character;
    EXPECT_TRUE(c.InputEnabled());
    c.SetInputEnabled(false);
    EXPECT_FALSE(c.InputEnabled());
    auto* disabled = dynamic_cast<DisabledInput*>(c.GetInput());
    ASSERT_NE(disabled, nullptr);
    // The disabled source remembers the one it stands in for, which is how enabling can bring it
    // back.
    EXPECT_EQ(disabled->MainInput(), hero.input);
    // Disabling again changes nothing, so one enable restores the input set before.
    c.SetInputEnabled(false);
    EXPECT_EQ(c.GetInput(), disabled);
    // A source given while disabled waits for the enable.
    auto* other = world->CreateObject("Other")->AddComponent<FakeInput>();
    // The character goes on reading the disabled source; the new one only replaces what the next
    // enable restores.
    c.SetInput(other);
    EXPECT_EQ(c.GetInput(), disabled);
    c.SetInputEnabled(true);
    EXPECT_EQ(c.GetInput(), other);
    // The disabled source is made once and reused.
    c.SetInputEnabled(false);
    EXPECT_EQ(c.GetInput(), disabled);
    c.SetInputEnabled(true);
    EXPECT_EQ(c.GetInput(), other);

    // A disabled character's walk reads nothing.
    c.SetInput(hero.input);
    // The press is held through all five frames, so the exact comparison of x below fails if the
    // walk reads it even once.
    hero.input->horizontalDigital = 1;
    c.SetInputEnabled(false);
    const float x = hero.Position().x;
    Step(5);
    EXPECT_EQ(hero.Position().x, x);
}

// Each fault gets its own world, because the checks run during start-up and an aborted character
// stays disabled.
TEST_F(CharacterTest, StartUpFaultsAreReportedAndTheAbortingOnesDisableTheCharacter) {
    struct Case {
        const char* name;
        bool ground, air, input;
        const char* message;
        bool disabled;
    };
    const Case cases[] = {
        {"no ground movement", false, true, true,
         "Major configuration error, aborting: A character must have a default ground movement", true},
        {"no air movement", true, false, true,
         "Major configuration error, aborting: A character must have a default air movement", true},
        {"no input anywhere", true, true, false,
         "Major configuration error, aborting: The character doesn't have an assigned Input and no Inputs could be "
         "found in the scene.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world is destroyed before the next is made, so the two never exist together. The
        // console is cleared after that, so messages from the previous case cannot satisfy this
        // one.
        world.reset();
        world = std::make_unique<Engine::World>();
        console.Clear();
        PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
        if (!c.ground) hero.ground->Owner().GetWorld().Destroy(hero.ground);
        if (!c.air) world->Destroy(hero.air);
        if (!c.input) {
            // Both the reference and the object have to go. With only the reference cleared, the
            // character would find the input by searching the scene.
            hero.character->input = nullptr;
            world->DestroyImmediate(&hero.input->Owner());
        }
        Step(2);
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, c.message));
        EXPECT_EQ(hero.character->Enabled(), !c.disabled);
        // Taking away one of the two movements also breaks the minimum of two, so those cases
        // report a second error. The missing input leaves both movements in place.
        if (!c.ground || !c.air) {
            EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "A character must have at least two Movements"));
        }
    }
}

TEST_F(CharacterTest, AnUnassignedInputIsFoundInTheScene) {
    FlatFloor(*world);
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
    hero.character->input = nullptr;
    // Created after the hero's own source, so the search meets the hero's first and warns that
    // there was a choice.
    auto* second = world->CreateObject("Second")->AddComponent<FakeInput>();
    Step();
    EXPECT_EQ(hero.character->GetInput(), hero.input);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "The character doesn't have an assigned Input and multiple Inputs were found in the "
                                 "scene, using the first."));
    (void)second;
}

TEST_F(CharacterTest, RespawnReturnsControlToTheGroundAndAnnouncesIt) {
    // Starts three units above the floor, so the character is still falling when it respawns.
    PlayableCharacter hero = Hero({0, 3});
    Step(3);
    ASSERT_TRUE(hero.AirInControl());
    int respawns = 0;
    hero.character->Respawned.Add([&](Engine::Component&, const CharacterEventArgs& e) {
        EXPECT_EQ(e.GetCharacter(), hero.character);
        ++respawns;
    });
    // No step follows: control, velocity and the event must all be settled by the time the call
    // returns.
    hero.character->Respawn();
    EXPECT_TRUE(hero.GroundInControl());
    EXPECT_EQ(hero.character->Velocity(), Vec2(0, 0));
    EXPECT_EQ(respawns, 1);
}

// With no movement to handle them, both calls leave the ground movement in control. The kill is
// reported with a warning, while the damage simply has no effect.
TEST_F(CharacterTest, AKillWithoutDamageOrDeathMovementIsReportedAndDropped) {
    PlayableCharacter hero = Hero();
    Step(2);
    DamageInfo info(1, DamageType::PHYSICAL, {1, 0});
    hero.character->Kill(&info);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Received kill but no death movement was found. You should add a death movement!"));
    EXPECT_TRUE(hero.GroundInControl());
    hero.character->Damage(&info);  // no damage movement: nothing happens
    EXPECT_TRUE(hero.GroundInControl());
}

TEST_F(CharacterTest, SceneExitIsAnnouncedWithBothSceneNames) {
    PlayableCharacter hero = Hero();
    Step();
    std::string previous, next;
    hero.character->WillExitScene.Add([&](Engine::Component&, const SceneEventArgs& e) {
        previous = e.PreviousScene;
        next = e.NewScene;
    });
    hero.character->AboutToExitScene("Level2");
    EXPECT_EQ(next, "Level2");
    EXPECT_EQ(previous, world->ActiveScene().name);
    // The scene being left is also kept in a static field, where it can be read without the event
    // or the character.
    EXPECT_EQ(ILevelManager::PreviousLevel, world->ActiveScene().name);
}

}  // namespace
