/*
 * Checks how gravity changes a character's velocity and position frame by frame, how the flippable
 * kind reacts to input, and how the terminal velocity bounds a fall. Plain gravity is applied by
 * hand through a probe that runs inside a world frame, while flips come from a button read during
 * Step or from a direct call. The expected numbers rest on a frame of 0.02 seconds, a gravity of
 * -20 and a terminal velocity of -15.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/common/TimeManager.hpp"
#include "character/core/Gravity.hpp"
#include "engine/physics/Physics2D.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/FakeInput.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;

namespace {

class GravityTest : public TestSupport::EngineFixture {
protected:
    GravityTest() : rig(CharacterRig::Make(*world, {0, 0})) {
        driver = world->CreateObject("Driver")->AddComponent<FrameProbe>();
    }
    /// Applies gravity once inside a frame of dt, as the character's feet pass does.
    void GravityStep() {
        // ApplyGravity works with the time of the current frame, so it is called from the probe's
        // update and not directly from the test.
        driver->onUpdate = [this] { rig.gravity->ApplyGravity(); };
        Step();
        // Cleared so that a later plain Step applies no gravity.
        driver->onUpdate = nullptr;
    }

    CharacterRig rig;
    FrameProbe* driver = nullptr;
};

// Moving by the mean of the old and new velocity would give -0.004 in the first frame, not -0.008,
// so the positions fix the order: velocity first, then the move.
TEST_F(GravityTest, AcceleratesThenMovesByTheWholeVelocityOfTheFrame) {
    struct Expected {
        float vy;
        float y;
    };
    // From rest at dt 0.02 with gravity -20: each step adds -0.4 and moves by the new velocity.
    const Expected steps[] = {{-0.4f, -0.008f}, {-0.8f, -0.024f}, {-1.2f, -0.048f}};
    for (const Expected& e : steps) {
        GravityStep();
        EXPECT_NEAR(rig.character->Velocity().y, e.vy, 1e-5);
        EXPECT_NEAR(rig.Position().y, e.y, 1e-5);
    }
}

// Unbounded, the speed would reach -14.9 - 0.4 = -15.3. The position must use the bounded value
// too: -0.3, not -0.306.
TEST_F(GravityTest, FallIsClampedAtTheTerminalVelocity) {
    rig.character->SetVelocity({0, -14.9f});
    GravityStep();
    EXPECT_FLOAT_EQ(rig.character->Velocity().y, -15.0f);
    EXPECT_NEAR(rig.Position().y, -15.0f * dt, 1e-5);
}

TEST_F(GravityTest, MovesAlongTheCharactersOwnAxes) {
    rig.character->GetTransform().SetRotation(90);
    GravityStep();
    EXPECT_NEAR(rig.Position().x, 0.008f, 1e-5) << "its down is the world's +x when turned by 90 degrees";
    EXPECT_NEAR(rig.Position().y, 0.0f, 1e-5);
}

TEST_F(GravityTest, PausedClockStopsIt) {
    TimeManager::Instance()->Pause(false);
    GravityStep();
    EXPECT_EQ(rig.character->Velocity().y, 0.0f);
    EXPECT_EQ(rig.Position().y, 0.0f);
}

// The sign is part of the value: negative pulls down, in the setting as in the engine's vector,
// whose y is used when the flag is set.
TEST_F(GravityTest, ValueComesFromTheSettingOrTheEnginesGravity) {
    EXPECT_EQ(rig.gravity->Value(), -20.0f);
    EXPECT_EQ(rig.character->DefaultGravity(), -20.0f);
    Engine::Physics2D::SetGravity({0, -9.5f});
    rig.gravity->usePhysics2dGravity = true;
    EXPECT_EQ(rig.gravity->Value(), -9.5f);
    EXPECT_FALSE(rig.gravity->IsGravityFlipped());
}

// Character and gravity are added in one batch, then bound to each other and given a fake input.
// The event handler counts flips, so a test can tell one flip from several.
class FlippableGravityTest : public TestSupport::EngineFixture {
protected:
    FlippableGravityTest() {
        Engine::SceneObject* o = world->CreateObject("Character");
        world->BeginBatch();
        character = o->AddComponent<TestCharacter>();
        gravity = o->AddComponent<FlippableGravity>();
        world->EndBatch();
        input = world->CreateObject("Input")->AddComponent<FakeInput>();
        character->input = input;
        character->Bind(gravity, nullptr, nullptr);
        gravity->GravityFlipped.Add([this](Engine::Component&, const EventArgs&) { ++flips; });
    }
    TestCharacter* character = nullptr;
    FlippableGravity* gravity = nullptr;
    FakeInput* input = nullptr;
    int flips = 0;
};

TEST_F(FlippableGravityTest, ActionButtonPressFlips) {
    // The press sits at index 1, so it has no effect until gravityFlipActionKey names that index.
    input->actions = {ButtonState::NONE, ButtonState::DOWN};
    Step();
    EXPECT_FALSE(gravity->IsGravityFlipped()) << "no button set";
    gravity->gravityFlipActionKey = 1;
    Step();
    EXPECT_TRUE(gravity->IsGravityFlipped());
    EXPECT_TRUE(character->IsGravityFlipped());
    input->actions = {ButtonState::NONE, ButtonState::HELD};
    Step();
    EXPECT_TRUE(gravity->IsGravityFlipped()) << "only a press flips";
    EXPECT_EQ(flips, 1);
}

// Flips twice. The first nudge is +0.5 and the second -0.5, back to 0. By then the character is
// upside down, so a nudge along its own axes would have gone up to 1. The angle adds up to 360 and
// is not reduced to 0.
TEST_F(FlippableGravityTest, FlipNudgesInWorldSpaceAndTurnsTheCharacter) {
    gravity->bumpSpriteInY = 0.5f;
    gravity->flipCharacterImmediately = true;
    gravity->FlipGravity();
    EXPECT_NEAR(character->GetTransform().Position().y, 0.5f, 1e-6) << "taken before the flag changes";
    EXPECT_NEAR(character->GetTransform().Rotation(), 180.0f, 1e-4);
    gravity->FlipGravity();
    EXPECT_NEAR(character->GetTransform().Position().y, 0.0f, 1e-6) << "down while flipped";
    EXPECT_NEAR(character->GetTransform().Rotation(), 360.0f, 1e-4);
    EXPECT_FALSE(gravity->IsGravityFlipped());
    EXPECT_EQ(flips, 2);
    EXPECT_EQ(gravity->Value(), -20.0f) << "a flip does not change the value";
}

TEST(CharacterVelocity, TerminalVelocityBoundsTheFallOnly) {
    Engine::World world;
    Engine::SceneObject* o = world.CreateObject("C");
    auto* c = o->AddComponent<TestCharacter>();
    // When set is true, add is the absolute velocity given to SetVelocityY; otherwise it is added
    // to start. Falls stop at -15, rises of 30 and 40 pass unbounded, and -14 - 0.5 = -14.5 stays
    // as it is.
    struct Case {
        float start, add;
        bool set;
        float expected;
    };
    const Case cases[] = {
        {0, -100, false, -15}, {0, -20, true, -15}, {0, 30, false, 30}, {0, 40, true, 40}, {-14, -0.5f, false, -14.5f},
    };
    for (const Case& k : cases) {
        // Every case starts from its own velocity, so the shared character carries nothing over.
        c->SetVelocity({0, k.start});
        if (k.set) c->SetVelocityY(k.add);
        else c->AddVelocity(0, k.add, false);
        EXPECT_FLOAT_EQ(c->Velocity().y, k.expected) << k.add;
    }
}

}  // namespace
