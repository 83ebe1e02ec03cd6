/*
 * Tests the ground movements that depend on what is around the character: balancing on an edge,
 * pushing and pulling crates, dropping through one-way platforms and climbing stairs.
 * SpecialFixture puts the movement under test ahead of the digital walk. A test calls Build,
 * places its floors and objects, and only then calls Start, which runs the first frames and fills
 * in the walk pointer. After that it sets input, steps frames of 0.02 s and checks which movement
 * has control and where things ended up. Crate and TestStairs stand in for the scene objects and
 * either record what is done to them or answer from simple arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/Platform.hpp"
#include "character/movements/ground/GroundMovement_BalanceOnEdge.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "character/movements/ground/GroundMovement_PassDown.hpp"
#include "character/movements/ground/GroundMovement_PassDownByTimeOnly.hpp"
#include "character/movements/ground/GroundMovement_Pull.hpp"
#include "character/movements/ground/GroundMovement_Push.hpp"
#include "character/movements/ground/GroundMovement_Stairs.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

/// A crate that moves by what it is pushed or pulled by, and records it.
class Crate : public Engine::Component, public IPushable, public IPullable {
public:
    // Returned by Mass(), and so what the push and pull movements compare with their weight limit.
    float mass = 1;
    std::vector<Vec2> moves;
    std::vector<bool> asForce;
    // A push that is not a force moves the crate at once by the given amount, so its position
    // follows from the recorded moves. A push as a force is recorded without moving anything.
    void Push(IMob&, Vec2 amount, bool pushAsForce) override {
        moves.push_back(amount);
        asForce.push_back(pushAsForce);
        if (!pushAsForce) GetTransform().Translate(Engine::Vec3(amount.x, amount.y, 0));
    }
    // Records into the same list as Push and moves the crate at once, so a test can read the
    // latest pull from moves.back().
    void Pull(IMob&, Vec2 amount) override {
        moves.push_back(amount);
        GetTransform().Translate(Engine::Vec3(amount.x, amount.y, 0));
    }
    float Mass() const override { return mass; }
};

/// A flight of stairs rising to the right: step i stands at (x0 + 0.5 i, 0.25 i).
class TestStairs : public Platform, public IStairs {
public:
    float x0 = 0;
    int steps = 4;
    // Finds the nearest step from x alone and ignores the height. With x0 = 0, a position of 1.1
    // gives 1.1 / 0.5 = 2.2 and so step 2, while 2.0 gives 4, which is past the last of four steps
    // and returns -1.
    int GetStepForPosition(Vec2 p) override {
        const float s = std::round((p.x - x0) / 0.5f);
        return s < 0 || s >= static_cast<float>(steps) ? -1 : static_cast<int>(s);
    }
    // Computes the place from the number without a range check, so step 4 of a four-step flight
    // gives (2, 1), one step beyond the last.
    Vec2 GetPositionForStep(int step) override {
        return {x0 + 0.5f * static_cast<float>(step), 0.25f * static_cast<float>(step)};
    }
    Vec2 StepSize() const override { return {0.5f, 0.25f}; }
    float StepDirection() const override { return 1; }
    // Steps count from 0, so the last of four is step 3.
    int LastStep() const override { return steps - 1; }
};

/// A character whose first movement is M, then the digital walk (speed 5) as the default ground
/// movement and a recording air movement.
template <class M> class SpecialFixture : public TestSupport::EngineFixture {
protected:
    // Both callbacks may be left out, as an empty std::function tests false and is skipped. The
    // character callback runs after the movement has been added and before any frame, early enough
    // for settings such as layer masks.
    void Build(Vec2 start, const std::function<void(M&)>& configure = {},
               const std::function<void(Character&)>& character = {}) {
        rig = LiveCharacterRig::Make<GroundMovement_Digital>(*world, start, [&](Engine::SceneObject& o) {
            move = o.AddComponent<M>();
            if (configure) configure(*move);
            if (character) character(*o.GetComponent<Character>());
        });
    }
    /// Starts the character and gives its walk the speed 5.
    void Start(int frames = 2) {
        // The frames have to run before the default ground movement is asked for. The scene must
        // be in place by now too, or the character would begin its first frames without ground
        // beneath it.
        Step(frames);
        walk = dynamic_cast<GroundMovement_Digital*>(rig.character->DefaultGroundMovement());
        ASSERT_NE(walk, nullptr);
        walk->speed = 5;
    }
    // The crate is 1 wide and 2 high, so a centre of (2, 1) stands it on a floor at 0 with its
    // left side at x 1.5.
    Crate* MakeCrate(Vec2 center, float mass = 1) {
        Engine::BoxCollider2D* box = MakeBox(*world, center, {1, 2}, 0, "Crate");
        Crate* crate = box->Owner().AddComponent<Crate>();
        crate->mass = mass;
        return crate;
    }

    LiveCharacterRig rig;
    M* move = nullptr;
    GroundMovement_Digital* walk = nullptr;
};

// --- balance on an edge ---

using BalanceOnEdgeTest = SpecialFixture<GroundMovement_BalanceOnEdge>;

// Balancing needs no horizontal input and no more than numberOfColliders feet on the ground. At x
// 0.3 the feet are at -0.1, 0.3 and 0.7, so one is on the floor and the character balances. At
// -0.2 they are at -0.6, -0.2 and 0.2, and two are too many.
TEST_F(BalanceOnEdgeTest, StandingStillWithFewFeetOnTheGroundBalances) {
    struct Case {
        float x;  // a floor ends at x 0; feet at x - 0.4, x, x + 0.4
        int horizontal;
        bool balances;
    };
    const std::vector<Case> cases = {{0.3f, 0, true}, {-0.2f, 0, false}, {-1, 0, false}, {0.3f, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " input " << c.horizontal);
        world = std::make_unique<Engine::World>();
        Build({c.x, 0}, [](GroundMovement_BalanceOnEdge& m) { m.numberOfColliders = 1; });
        // Spans x from -10 to 0 with its top at 0, which puts the edge at the origin.
        MakeBox(*world, {-5, -0.5f}, {10, 1});
        Start();
        rig.input->horizontalDigital = c.horizontal;
        Step();
        EXPECT_EQ(rig.character->ActiveMovement() == move, c.balances);
        if (c.balances) { EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::IDLE_BALANCE); }
    }
}

// With haltMovement the movement also takes control against input that leads over the edge,
// whereas input back towards the floor returns control to the walk.
TEST_F(BalanceOnEdgeTest, HaltingStopsAWalkOverTheEdgeButNotOneBack) {
    Build({-1, 0}, [](GroundMovement_BalanceOnEdge& m) {
        m.haltMovement = true;
        m.numberOfColliders = 1;
    });
    MakeBox(*world, {-5, -0.5f}, {10, 1});
    Start();
    rig.input->horizontalDigital = 1;
    // Unhindered, 40 frames at 5 would cover 4 units and carry the character from -1 to 3, far
    // past the edge.
    Step(40);
    ASSERT_EQ(rig.character->ActiveMovement(), move);
    // Stopped with the left foot (at x - 0.4) still on the floor.
    EXPECT_LE(rig.Position().x, 0.4f);
    // Up to x 0 the middle foot is still over the floor, so the halt can come only beyond that
    // point.
    EXPECT_GT(rig.Position().x, 0.0f);
    EXPECT_NEAR(rig.Position().y, 0, 1e-4f);
    EXPECT_EQ(rig.character->Velocity().x, 0.0f);
    rig.input->horizontalDigital = -1;
    // Five frames of walking cover 0.5 units, enough to bring the character from at most 0.4 back
    // to below 0.
    Step(5);
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
    EXPECT_LT(rig.Position().x, 0.0f);
}

// --- push and pull ---

using PushTest = SpecialFixture<GroundMovement_Push>;

// Each case gives the speed the crate should reach when the character walks into it at 5. A mass
// over the limit is not pushed at all, and the walk keeps control.
TEST_F(PushTest, WalkingIntoAPushableMovesItAlong) {
    struct Case {
        float mass;
        float maxWeight;
        bool weightAffectsSpeed;
        float crateSpeed;  // of the walk's 5
    };
    // Weight may slow a push, never speed it up: light objects go as fast as a push that
    // ignores weight, whatever the logarithm of their mass.
    const std::vector<Case> cases = {{1, 0, false, 2.5f}, {10, 0, true, 1.25f},   {10, 20, false, 2.5f},
                                     {30, 20, false, 0},  {0.11f, 0, true, 2.5f}, {0.5f, 0, true, 2.5f},
                                     {1, 0, true, 2.5f},  {0.05f, 0, true, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass << " limit " << c.maxWeight);
        world = std::make_unique<Engine::World>();
        Build({0, 0}, [&](GroundMovement_Push& m) {
            // Scales the walk's speed: 5 × 0.5 = 2.5 is the fastest push in the table. Mass 10
            // halves that to 1.25 when weight counts.
            m.speedAdjustment = 0.5f;
            // A limit of 0 means no limit: mass 10 is pushed with it. Against a limit of 20, mass
            // 10 still moves and mass 30 does not.
            m.maxWeight = c.maxWeight;
            m.weightAffectsSpeed = c.weightAffectsSpeed;
        });
        MakeFloor(*world, 0);
        Crate* crate = MakeCrate({2, 1}, c.mass);
        Start();
        rig.input->horizontalDigital = 1;
        // The crate's left side is at 1.5 and the walk covers 0.1 a frame, so 30 frames are more
        // than enough to reach it.
        Step(30);  // walk up to the crate, then push
        const bool pushing = c.crateSpeed > 0;
        EXPECT_EQ(rig.character->ActiveMovement() == move, pushing);
        if (!pushing) {
            EXPECT_TRUE(crate->moves.empty());
            EXPECT_NEAR(crate->GetTransform().Position().x, 2, 1e-6f);
            // A crate that was never moved has no last move to examine, so the remaining checks
            // apply to pushes only.
            continue;
        }
        EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::PUSH);
        EXPECT_EQ(rig.character->Velocity().x, 5.0f);  // the wall-stop is held off while pushing
        ASSERT_FALSE(crate->moves.empty());
        // One frame's push is the crate's speed times 0.02, for example 2.5 × 0.02 = 0.05.
        EXPECT_NEAR(crate->moves.back().x, c.crateSpeed * 0.02f, 1e-5f);
        const float crateX = crate->GetTransform().Position().x;
        const float x = rig.Position().x;
        Step(10);
        EXPECT_NEAR(crate->GetTransform().Position().x - crateX, c.crateSpeed * 0.02f * 10, 1e-4f);
        EXPECT_NEAR(rig.Position().x - x, c.crateSpeed * 0.02f * 10, 0.02f);  // the character keeps up
        rig.input->horizontalDigital = 0;
        Step();
        EXPECT_EQ(rig.character->ActiveMovement(), walk);
        // Ending the push must also drop the pointer to the crate, so that the movement does not
        // hold on to an object it no longer touches.
        EXPECT_EQ(move->Pushable(), nullptr);
    }
}

TEST_F(PushTest, ThePushCannotBeTheDefaultGroundMovement) {
    // Make's template argument is the default ground movement, so the push itself takes the place
    // the walk has in the other tests.
    rig = LiveCharacterRig::Make<GroundMovement_Push>(*world, {0, 0});
    MakeFloor(*world, 0);
    move = rig.character->Owner().GetComponent<GroundMovement_Push>();
    rig.input->horizontalDigital = 1;
    Step(3);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "The Push movement can't be the default ground movement. Disabling movement."));
    // The movement switches itself off after the report instead of running on as the default.
    EXPECT_FALSE(move->Enabled());
}

using PullTest = SpecialFixture<GroundMovement_Pull>;

// The pull goes through stages. Walking against the crate latches on while the walk keeps control,
// input away from it takes control and starts a delay, and after the delay the crate is dragged
// along. Input back towards the crate ends the pull.
TEST_F(PullTest, LatchingOnAndWalkingAwayPullsTheObjectAfterTheDelay) {
    Build({0, 0}, [](GroundMovement_Pull& m) { m.speed = 3; });
    MakeFloor(*world, 0);
    Crate* crate = MakeCrate({2, 1});
    Start();
    rig.input->horizontalDigital = 1;
    Step(20);  // walk up against the crate: the pull latches on
    ASSERT_TRUE(move->Latched());
    // The crate is on the right, so pulling leads to the left.
    EXPECT_EQ(move->PullDirection(), -1);
    // The ray's offset (negative: the crate is within reach) times the input turned round.
    EXPECT_GT(move->InitialPullOffset(), 0.0f);
    EXPECT_EQ(rig.character->ActiveMovement(), walk);

    rig.input->horizontalDigital = -1;
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), move);
    EXPECT_FALSE(move->Latched());
    // The character already has the pull's velocity during the delay, although the crate has not
    // been moved yet.
    EXPECT_EQ(rig.character->Velocity().x, -3.0f);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::IDLE);  // the pull delay runs
    EXPECT_TRUE(crate->moves.empty());
    // Eight frames are 0.16 s, just past the delay.
    Step(8);  // 0.125 s
    ASSERT_FALSE(crate->moves.empty());
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::PULL);
    // Pulling at 3 to the left moves the crate by 3 × 0.02 = 0.06 units a frame.
    EXPECT_NEAR(crate->moves.back().x, -3 * 0.02f, 1e-6f);
    // The pull faces away from the walk that brought the character here.
    EXPECT_EQ(rig.character->FacingDirection(), -walk->FacingDirection());

    rig.input->horizontalDigital = 1;  // back towards the object: the pull gives up
    Step();
    // Giving up forgets the crate as well as handing over control.
    EXPECT_EQ(move->Pullable(), nullptr);
    EXPECT_NE(rig.character->ActiveMovement(), move);
}

// The latch is held for 0.75 s without input. The two checks lie on either side of that, at 30
// frames or 0.6 s and at 40 frames or 0.8 s.
TEST_F(PullTest, ALatchWithoutInputLetsGoAfterTheLatchTime) {
    Build({0, 0}, [](GroundMovement_Pull& m) { m.speed = 3; });
    MakeFloor(*world, 0);
    MakeCrate({2, 1});
    Start();
    rig.input->horizontalDigital = 1;
    // Steps one frame at a time so that the waiting below starts right after the latch. The limit
    // of 40 keeps a latch that never comes from hanging the test.
    for (int i = 0; i < 40 && !move->Latched(); ++i) Step();
    ASSERT_TRUE(move->Latched());
    rig.input->horizontalDigital = 0;
    Step(30);  // 0.6 s: still held
    EXPECT_NE(move->Pullable(), nullptr);
    Step(10);  // past 0.75 s
    EXPECT_EQ(move->Pullable(), nullptr);
    EXPECT_FALSE(move->Latched());
}

// Mass 10 halves the speed of 3 to 1.5, and a limit of 0 again means no limit. With a limit of 5
// the same mass does not even latch.
TEST_F(PullTest, AHeavierObjectIsPulledMoreSlowlyOrNotAtAllAndALightOneNoFaster) {
    struct Case {
        float mass;
        float maxWeight;
        bool latches;
        float velocity;
    };
    // Below a unit of mass nothing is slowed, and nothing is ever pulled faster than `speed`.
    for (const Case c : {Case{10, 0, true, -1.5f}, Case{10, 5, false, 0}, Case{0.11f, 0, true, -3},
                         Case{0.5f, 0, true, -3}, Case{1, 0, true, -3}, Case{0.05f, 0, true, -3}}) {
        SCOPED_TRACE(c.mass);
        world = std::make_unique<Engine::World>();
        Build({0, 0}, [&](GroundMovement_Pull& m) {
            m.speed = 3;
            m.weightAffectsSpeed = true;
            m.maxWeight = c.maxWeight;
        });
        MakeFloor(*world, 0);
        MakeCrate({2, 1}, c.mass);
        Start();
        rig.input->horizontalDigital = 1;
        Step(20);
        EXPECT_EQ(move->Latched(), c.latches);
        // Without a latch there is no pull whose speed could be checked.
        if (!c.latches) continue;
        rig.input->horizontalDigital = -1;
        Step();
        EXPECT_FLOAT_EQ(rig.character->Velocity().x, c.velocity);
    }
}

TEST_F(PullTest, ThePullCannotBeTheDefaultGroundMovement) {
    rig = LiveCharacterRig::Make<GroundMovement_Pull>(*world, {0, 0});
    MakeFloor(*world, 0);
    move = rig.character->Owner().GetComponent<GroundMovement_Pull>();
    // No input is given here: the error has to appear from merely being the default.
    Step(3);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "The Pull movement can't be the default ground movement. Disabling movement."));
    EXPECT_FALSE(move->Enabled());
}

// --- dropping through one-way platforms ---

constexpr int kOneWayLayer = 8;

/// Both drops, run through the same cases.
template <class M> class PassDownTest : public SpecialFixture<M> {
protected:
    /// Standing on a one-way platform (top at 2) over a floor (top at 0).
    void StandOnPlatform(bool requireJump, bool solidPlatform = false) {
        // The base class depends on M, so its members are found only through this->. The same
        // holds throughout this fixture and the typed tests.
        this->Build(
            {0, 2},
            [&](M& m) {
                m.requireJump = requireJump;
                // A small hop, and time enough to fall clear of the platform after it.
                m.bobbleHeight = 0.1f;
                m.clearanceTime = 0.5f;
            },
            [](Character& c) {
                // The masks hold one bit per layer: bit 0 for solid ground and bit 8 for one-way
                // platforms. Rays see both, 1 + 256 = 257, while the two narrower masks tell the
                // kinds apart.
                c.layerMask = 1 | (1 << kOneWayLayer);
                c.geometryLayerMask = 1;
                c.passthroughLayerMask = 1 << kOneWayLayer;
            });
        // Spans y from 1.5 to 2, so its top is where the character starts. A solid platform has
        // the same shape and differs only in its layer, 0 instead of 8.
        platform = MakeBox(*this->world, {0, 1.75f}, {4, 0.5f}, solidPlatform ? 0 : kOneWayLayer, "Platform");
        MakeFloor(*this->world, 0);
        this->Start(3);
    }
    // The values stay set until LetGo is called, so the tests step a single frame in between to
    // make it one press.
    void PressDown(int vertical = -1, ButtonState jump = ButtonState::NONE) {
        this->rig.input->verticalDigital = vertical;
        this->rig.input->verticalState = ButtonState::DOWN;
        this->rig.input->jump = jump;
    }
    void LetGo() {
        this->rig.input->verticalDigital = 0;
        this->rig.input->verticalState = ButtonState::NONE;
        this->rig.input->jump = ButtonState::NONE;
    }

    Engine::BoxCollider2D* platform = nullptr;
};

using PassDownTypes = testing::Types<GroundMovement_PassDown, GroundMovement_PassDownByTimeOnly>;
// Has to come before the first TYPED_TEST of the suite. Each of those tests then runs once for
// either movement type.
TYPED_TEST_SUITE(PassDownTest, PassDownTypes);

TYPED_TEST(PassDownTest, PressingDownDropsThroughTheOneWayPlatformOntoTheFloor) {
    this->StandOnPlatform(false);
    ASSERT_NEAR(this->rig.Position().y, 2, 1e-4f);
    this->PressDown();
    this->Step();
    ASSERT_EQ(this->rig.character->ActiveMovement(), this->move);
    // The hop goes through the default air movement.
    ASSERT_EQ(this->rig.air->jumps.size(), 1u);
    // The height is the bobbleHeight set in StandOnPlatform, which shows that the hop takes its
    // size from the drop's own settings.
    EXPECT_EQ(this->rig.air->jumps[0].height, 0.1f);
    EXPECT_EQ(this->rig.air->jumps[0].count, 2);
    EXPECT_EQ(this->move->GetAnimationState(), AnimationState::FALL);  // the air movement's state
    this->LetGo();
    // 60 frames are 1.2 s, which covers the clearance time of 0.5 s and a fall of 2 units that
    // takes under half a second.
    this->Step(60);
    EXPECT_NEAR(this->rig.Position().y, 0, 1e-4f);
    EXPECT_EQ(this->rig.character->ActiveMovement(), this->walk);
    EXPECT_EQ(this->move->ClearanceTimer(), 0.0f);
}

TYPED_TEST(PassDownTest, OnlyTheRightInputOnAOneWayPlatformDrops) {
    struct Case {
        bool requireJump;
        int vertical;
        ButtonState jump;
        bool solidPlatform;
        bool drops;
    };
    const std::vector<Case> cases = {
        {false, 1, ButtonState::NONE, false, false},  // up is not down
        {false, -1, ButtonState::NONE, true, false},  // solid ground
        {true, -1, ButtonState::NONE, false, false},  // down without the jump
        {true, -1, ButtonState::DOWN, false, true},  {true, 0, ButtonState::DOWN, false, false},  // a plain jump
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.requireJump << " " << c.vertical << " " << c.solidPlatform);
        this->world = std::make_unique<Engine::World>();
        this->StandOnPlatform(c.requireJump, c.solidPlatform);
        // Down is pressed afresh in this frame whatever the direction, so a case that does not
        // drop fails because of its direction, jump or platform and not for want of a press.
        this->PressDown(c.vertical, c.jump);
        this->Step();
        EXPECT_EQ(this->rig.character->ActiveMovement() == this->move, c.drops);
        this->LetGo();
        // 40 frames are 0.8 s, time enough to land on the floor after a drop. A character that did
        // not drop must still be at the platform's top of 2.
        this->Step(40);
        EXPECT_NEAR(this->rig.Position().y, c.drops ? 0.0f : 2.0f, 1e-4f);
    }
}

using PassDownIgnoreTest = SpecialFixture<GroundMovement_PassDown>;

// Looks at the means of the drop rather than its result: the platform's collider is on the
// character's ignore list while the clearance time runs and is taken off it afterwards.
TEST_F(PassDownIgnoreTest, ThePlatformIsIgnoredUntilTheClearanceTimeHasPassed) {
    Build(
        {0, 2}, [](GroundMovement_PassDown& m) { m.clearanceTime = 0.2f; },
        [](Character& c) {
            c.layerMask = 1 | (1 << kOneWayLayer);
            c.geometryLayerMask = 1;
            c.passthroughLayerMask = 1 << kOneWayLayer;
        });
    Engine::BoxCollider2D* platform = MakeBox(*world, {0, 1.75f}, {4, 0.5f}, kOneWayLayer, "Platform");
    MakeFloor(*world, 0);
    Start(3);
    rig.input->verticalDigital = -1;
    rig.input->verticalState = ButtonState::DOWN;
    Step();
    rig.input->verticalDigital = 0;
    rig.input->verticalState = ButtonState::NONE;
    EXPECT_TRUE(rig.character->IsColliderIgnored(platform));
    // The three feet hit the same collider, and it has to be listed once, not three times.
    EXPECT_EQ(move->IgnoredCount(), 1u);  // three feet on one collider
    // Base collisions stay fully on during the drop. The platform lets the character through
    // because it is ignored, so other ground still stops it.
    EXPECT_EQ(rig.character->ActiveMovement()->ShouldDoBaseCollisions(), RaycastType::ALL);
    // Past the clearance time of 0.2 s, after which the platform must count as ground again.
    Step(12);  // 0.24 s
    EXPECT_FALSE(rig.character->IsColliderIgnored(platform));
    EXPECT_EQ(move->IgnoredCount(), 0u);
}

// --- stairs ---

using StairsTest = SpecialFixture<GroundMovement_Stairs>;

TEST_F(StairsTest, TheInputClimbsOneStepAtATimeAndStepsOffAtTheTop) {
    // At x 0.1 the nearest step is 0.1 / 0.5 = 0.2, rounded to 0, so the character is expected to
    // be moved to exactly (0, 0).
    Build({0.1f, 0});
    Engine::BoxCollider2D* flight = MakeBox(*world, {0.75f, -0.5f}, {3, 1}, 0, "Stairs");
    // The stairs component sits on the object that owns the collider, so the ground the character
    // stands on leads to it. The box is flat; the heights of the steps come from TestStairs alone.
    flight->Owner().AddComponent<TestStairs>();
    MakeBox(*world, {-5, -0.5f}, {7, 1}, 0, "Floor");
    MakeBox(*world, {4, 0.5f}, {5, 1}, 0, "Landing");  // the ground at the top, one step above the last
    Start(3);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Cannot find animator. The stair movement requires an animator to determine when "
                                 "climbing animations have fniished."));
    ASSERT_EQ(rig.character->ActiveMovement(), move);
    EXPECT_EQ(move->CurrentStep(), 0);
    EXPECT_EQ(rig.Position(), (Vec2{0, 0}));  // placed on its step
    EXPECT_TRUE(rig.character->Grounded());

    rig.input->horizontalDigital = 1;
    // Without an animator every step ends in the frame it starts.
    for (int step = 1; step <= 3; ++step) {
        Step();
        // The step number and the position have to advance together: step 2, for instance, is at
        // (1, 0.5).
        EXPECT_EQ(move->CurrentStep(), step);
        EXPECT_NEAR(rig.Position().x, 0.5f * static_cast<float>(step), 1e-5f);
        EXPECT_NEAR(rig.Position().y, 0.25f * static_cast<float>(step), 1e-5f);
        EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::STAIRS_UP_RIGHT_IDLE);
    }
    Step();  // past the last step: off the stairs onto the landing
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::STAIRS_UP_TO_GROUND_RIGHT);
    // Step 3 is the last, at (1.5, 0.75). Going on adds one more step of (0.5, 0.25), which gives
    // (2, 1), exactly on top of the landing.
    EXPECT_NEAR(rig.Position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(rig.Position().y, 1.0f, 1e-5f);
    // The stairs keep control in the frame that leaves them, and the walk has it again within two
    // more.
    Step(2);
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
}

// The start at x 1.1 is nearest to step 2, since 1.1 / 0.5 = 2.2. The stairs rise to the right, so
// input to the left leads down.
TEST_F(StairsTest, GoingDownFacesAndShowsTheWayDown) {
    Build({1.1f, 0.25f});
    // Half a unit taller than the flight in the climbing test, so its top is at 0.25, where this
    // character starts.
    Engine::BoxCollider2D* flight = MakeBox(*world, {0.75f, -0.5f}, {3, 1.5f}, 0, "Stairs");
    flight->Owner().AddComponent<TestStairs>();
    MakeBox(*world, {-5, -0.5f}, {7, 1}, 0, "Floor");
    Start(3);
    ASSERT_EQ(rig.character->ActiveMovement(), move);
    EXPECT_EQ(move->CurrentStep(), 2);
    rig.input->horizontalDigital = -1;
    Step();
    EXPECT_EQ(move->CurrentStep(), 1);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::STAIRS_DOWN_LEFT_IDLE);
    EXPECT_EQ(rig.character->FacingDirection(), -1);
    Step(2);  // step 0, then off the bottom, level with it
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::STAIRS_DOWN_TO_GROUND);
    // Leaving at the bottom goes one step width beyond step 0, to x -0.5, but no lower than its
    // height of 0.
    EXPECT_NEAR(rig.Position().x, -0.5f, 1e-5f);
    EXPECT_NEAR(rig.Position().y, 0.0f, 1e-5f);
    // The movement places the character on the steps itself, so it asks for neither gravity nor
    // base collisions, which could shift it off them.
    EXPECT_FALSE(move->ShouldApplyGravity());
    EXPECT_EQ(move->ShouldDoBaseCollisions(), RaycastType::NONE);
}

}  // namespace
