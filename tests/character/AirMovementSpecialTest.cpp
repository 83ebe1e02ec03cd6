/*
 * Runs a whole character frame by frame and checks when a special air movement takes control, how
 * it moves the character and when it hands control back. A templated fixture puts the movement
 * under test, a walk and a default variable jump on one character, so a test sets fake input,
 * steps the world and reads the active movement, position, velocity or logged messages. Frames
 * last 0.02 seconds and gravity is 20, and the expected numbers are worked out from these two
 * values. The jump button has to go through down, held and up in separate frames, which the press
 * and release helpers take care of. Small recording components stand in for an item store and a
 * health, so fuel use and invulnerability can be checked as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/ICharacterHealth.hpp"
#include "character/movements/air/AirMovement_CrouchJump.hpp"
#include "character/movements/air/AirMovement_DelayedJump.hpp"
#include "character/movements/air/AirMovement_DoubleJumpJetpack.hpp"
#include "character/movements/air/AirMovement_Float.hpp"
#include "character/movements/air/AirMovement_Fly.hpp"
#include "character/movements/air/AirMovement_JetPack.hpp"
#include "character/movements/air/AirMovement_TeleportJump.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_CrouchNoCrawl.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "fakes/AirRig.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

/// An item store with counts per item type that records what is taken.
class FuelStore : public Engine::Component, public IItemManager {
public:
    // Both lookups use operator[], so asking for a type that was not stocked adds it with a count
    // of 0 instead of failing.
    std::map<std::string, int> counts;
    int consumed = 0;
    int ItemCount(const std::string& type) override { return counts[type]; }
    int ConsumeItem(const std::string& type, int amount) override {
        // Taking is capped by the stock: a request for 3 with 1 left takes and returns 1, so a
        // positive request cannot push the count below zero.
        const int taken = std::min(amount, counts[type]);
        counts[type] -= taken;
        consumed += taken;
        return taken;
    }
};

/// A health that records the invulnerability it is asked for.
class RecordingHealth : public Engine::Component, public ICharacterHealth {
public:
    // Kept in call order. Tests compare the complete list, so a repeated or missing call fails
    // just as a wrong value does.
    std::vector<bool> invulnerable;
    void Damage(DamageInfo*) override {}
    void SetInvulnerable() override { invulnerable.push_back(true); }
    void SetVulnerable() override { invulnerable.push_back(false); }
};

/// A character on a floor (top at 0): first the special air movement M (and whatever `extra`
/// adds), then the walk and the hero's variable jump with its starting values as the default
/// air movement.
template <class M> class SpecialAirFixture : public TestSupport::EngineFixture {
protected:
    // Configure runs as soon as the movement is added, extra runs after it, and the default jump
    // comes last. The final assertion leaves only this function when it fails, so the calling test
    // still carries on with its next line.
    void Build(const std::function<void(M&)>& configure, const std::function<void(Engine::SceneObject&)>& extra = {}) {
        MakeFloor(*world, 0);
        rig = AirRig::Make(
            *world, {0, 0},
            [&](Engine::SceneObject& o) {
                move = o.AddComponent<M>();
                configure(*move);
                if (extra) extra(o);
            },
            [&](Engine::SceneObject& o) {
                jump = o.AddComponent<AirMovement_Variable>();
                jump->airSpeed = 5;
                jump->minJumpHeight = 0.75f;
                jump->maxJumpHeight = 2.5f;
                jump->maxJumpAccelerationTime = 0.25f;
                jump->relativeJumpGravity = 1.5f;
                jump->groundedLeeway = 0.1f;
            });
        // A few frames let the character settle, so that tests begin with the walk in control and
        // not in the middle of a fall.
        Step(3);
        ASSERT_EQ(rig->character->ActiveMovement(), rig->walk);
    }
    // DOWN lasts exactly one frame. HELD is set without a step, so checks made right after this
    // call see the result of the DOWN frame, and the next step is the first one with the button
    // held.
    void Press() {
        rig->Jump(ButtonState::DOWN);
        Step();
        rig->Jump(ButtonState::HELD);
    }
    // The counterpart of Press: UP is seen for one frame and NONE from the next step on. Calling
    // it between two presses makes the second one a fresh press.
    void Release() {
        rig->Jump(ButtonState::UP);
        Step();
        rig->Jump(ButtonState::NONE);
    }
    /// Frames until `m` is in control (at most `limit`), -1 if never.
    int Until(const Movement* m, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            // The step comes before the check, so a movement that is already in control gives 1
            // and not 0.
            Step();
            if (rig->character->ActiveMovement() == m) return i;
        }
        return -1;
    }
    // Needs both the walk in control and a height within 0.0001 of the floor's top, so a character
    // that merely passes through a low height does not count as landed.
    bool Landed() const { return rig->character->ActiveMovement() == rig->walk && rig->Position().y <= 1e-4f; }

    std::unique_ptr<AirRig> rig;
    M* move = nullptr;
    AirMovement_Variable* jump = nullptr;
};

// --- float ---

using FloatTest = SpecialAirFixture<AirMovement_Float>;

TEST_F(FloatTest, HoldingJumpOnTheWayDownFloatsUnderTheWeakerPull) {
    // The pull is set as a positive amount, while CurrentGravity reports it with its sign, hence
    // the -7 expected below.
    Build([](AirMovement_Float& f) { f.floatGravity = 7; });
    Press();
    // Rising with the button held, the jump keeps control; past the top the float takes over.
    bool floatWhileRising = false;
    // Caps the wait at 100 frames, so a float that does not take over fails the assertion after
    // the loop instead of hanging the test.
    int frames = 0;
    while (rig->character->ActiveMovement() != move && frames++ < 100)
        if (rig->character->Velocity().y > 0 && rig->character->ActiveMovement() == move) floatWhileRising = true;
        else Step();
    ASSERT_EQ(rig->character->ActiveMovement(), move);
    EXPECT_FALSE(floatWhileRising);
    EXPECT_EQ(move->GetAnimationState(), AnimationState::FLOAT);
    EXPECT_EQ(move->CurrentGravity(), -7.0f);
    // Taken just before a single step, so the difference is one frame of the weaker pull: 7 * 0.02
    // = 0.14. The normal gravity of 20 would give 0.4.
    const float vy = rig->character->Velocity().y;
    rig->input->horizontalDigital = 1;
    rig->input->horizontal = 1;
    Step();
    EXPECT_NEAR(rig->character->Velocity().y, vy - 7 * 0.02f, 1e-5f);
    EXPECT_EQ(rig->character->Velocity().x, 5.0f);  // the default air movement steers
    // The button goes straight from held to NONE without an UP frame, and one step is enough for
    // the default jump to regain control.
    rig->Jump(ButtonState::NONE);
    Step();
    EXPECT_EQ(rig->character->ActiveMovement(), jump);
}

// --- fly ---

using FlyTest = SpecialAirFixture<AirMovement_Fly>;

void ConfigureFly(AirMovement_Fly& f) {
    f.maxAirSpeed = 4;
    f.airAcceleration = 40;
    f.airDrag = 2;
}

TEST_F(FlyTest, APressInTheAirFliesUntilTheFeetTouchGround) {
    Build(ConfigureFly);
    Press();
    EXPECT_EQ(rig->character->ActiveMovement(), jump);  // on the ground the press is a jump
    // The button has to come up before the second press can count as new. The six frames that
    // follow keep the two presses apart while the character is still in the air.
    Release();
    Step(6);
    Press();
    ASSERT_EQ(rig->character->ActiveMovement(), move);
    EXPECT_EQ(rig->character->GetAnimationState(), AnimationState::FLY);
    Release();
    rig->input->vertical = 1;
    const float y = rig->Position().y;
    // Twenty frames are 0.4 seconds, which at the limit of 4 would be 1.6 units. Asking for more
    // than 1 leaves room for the time spent getting up to speed.
    Step(20);
    EXPECT_GT(rig->Position().y, y + 1);
    EXPECT_LE(rig->character->Velocity().y, 4.0f + 1e-5f);  // never faster than the limit
    EXPECT_EQ(rig->character->ActiveMovement(), move);
    rig->input->vertical = -1;
    // Stops at the landing, or after 200 frames (4 seconds) so that a failure ends the test.
    for (int i = 0; i < 200 && !Landed(); ++i) Step();
    EXPECT_TRUE(Landed());
    move->DoOverridenJump(1, 0);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Fly movement does not support overriden jump"));
}

TEST_F(FlyTest, FuelIsBurntAtItsRateAndAnEmptyTankFalls) {
    FuelStore* store = nullptr;
    Build(
        [](AirMovement_Fly& f) {
            ConfigureFly(f);
            f.item = "Fuel";
            // 10 items a second times 0.02 seconds is 0.2 of an item per frame, so whole items go
            // at intervals of five frames. The checks below expect none after 3 steps, one after 5
            // and both after 10.
            f.itemConsumptionRate = 10;  // one item every 5 frames
        },
        [&](Engine::SceneObject& o) {
            store = o.AddComponent<FuelStore>();
            store->counts["Fuel"] = 2;
        });
    move->Init(*rig->character);  // finds the store
    Press();
    Release();
    Step(6);
    Press();
    ASSERT_EQ(rig->character->ActiveMovement(), move);
    rig->input->vertical = 1;
    Step(3);
    EXPECT_EQ(store->consumed, 0);
    Step(2);
    EXPECT_EQ(store->consumed, 1);
    Step(5);
    EXPECT_EQ(store->consumed, 2);
    // These three ask the movement itself, not the character, so they show what it reports with an
    // empty tank. The change of control is checked one step later.
    EXPECT_FALSE(move->HasFuel());
    EXPECT_TRUE(move->ShouldApplyGravity());
    EXPECT_EQ(move->GetAnimationState(), AnimationState::FALL);
    Step();
    EXPECT_EQ(rig->character->ActiveMovement(), jump);
}

TEST_F(FlyTest, BurningFuelWithoutAnItemStoreIsReported) {
    Build([](AirMovement_Fly& f) {
        ConfigureFly(f);
        f.item = "Fuel";
    });
    // Checked straight after Build, without a further Init call as in the test above, so the error
    // has to be logged while the character is being set up.
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "A fly movement that burns fuel/energy requires an ItemManager"));
    EXPECT_FALSE(move->HasFuel());
}

// --- jetpacks ---

using JetPackTest = SpecialAirFixture<AirMovement_JetPack>;

// Used for both jetpack types. Passing it to Build for the double jump variant compiles only as
// long as that type can be used as an AirMovement_JetPack.
void ConfigureJetPack(AirMovement_JetPack& j) {
    j.jetpackAcceleration = 45;
    j.airSpeed = 5;
    j.maxSpeed = 5;
}

TEST_F(JetPackTest, HoldingJumpInTheAirThrustsUpToTheSpeedLimit) {
    Build(ConfigureJetPack);
    Press();
    // The button is still held from the jump off the ground, and no second press is made. Taking
    // over on a held button is what sets this jetpack apart from the double jump one below.
    ASSERT_GT(Until(move, 30), 0);
    EXPECT_EQ(rig->character->GetAnimationState(), AnimationState::JETPACK);
    Step(40);
    // The thrust stops at 5, the character's gravity then takes its frame's share.
    EXPECT_NEAR(rig->character->Velocity().y, 5 - 20 * 0.02f, 1e-4f);
    // Measures one frame of travel at the settled speed: 5 - 0.4 = 4.6, so 4.6 * 0.02 = 0.092
    // units. This fixes the order too, since the position has to move by the speed left after
    // gravity.
    const float y = rig->Position().y;
    Step();
    EXPECT_NEAR(rig->Position().y - y, (5 - 20 * 0.02f) * 0.02f, 1e-4f);
    rig->Jump(ButtonState::NONE);
    Step();
    EXPECT_EQ(rig->character->ActiveMovement(), jump);
}

TEST_F(JetPackTest, TheFuelRunsOut) {
    FuelStore* store = nullptr;
    Build(
        [](AirMovement_JetPack& j) {
            ConfigureJetPack(j);
            j.fuelItemType = "Fuel";
            // 5 items a second times 0.02 seconds is 0.1 per frame, so the single item lasts ten
            // frames. The twelve steps below leave two spare for control to be given up.
            j.jetpackFuelConsumption = 5;  // one item every 10 frames
        },
        [&](Engine::SceneObject& o) {
            store = o.AddComponent<FuelStore>();
            store->counts["Fuel"] = 1;
        });
    move->Init(*rig->character);
    Press();
    ASSERT_GT(Until(move, 30), 0);
    Step(12);
    EXPECT_EQ(store->consumed, 1);
    EXPECT_NE(rig->character->ActiveMovement(), move);
}

using DoubleJumpJetpackTest = SpecialAirFixture<AirMovement_DoubleJumpJetpack>;

TEST_F(DoubleJumpJetpackTest, OnlyAFreshPressInTheAirFiresIt) {
    Build(ConfigureJetPack);
    Press();  // the jump from the ground, held on
    // Thirty frames of holding the button must not start the jetpack, and -1 is what Until returns
    // when its limit runs out. The next press relies on the character still being in the air after
    // that time, so the jump's height matters here.
    EXPECT_EQ(Until(move, 30), -1);
    Release();
    Press();
    EXPECT_EQ(rig->character->ActiveMovement(), move);
    EXPECT_TRUE(move->Armed());
    Release();
    EXPECT_NE(rig->character->ActiveMovement(), move);
    EXPECT_FALSE(move->Armed());
}

// --- teleport jump ---

class TeleportJumpTest : public SpecialAirFixture<AirMovement_TeleportJump> {
protected:
    // Hides the fixture's own Build, which is why that one is called by its qualified name.
    // Leaving out the health keeps the health pointer null, so a test that does so must not read
    // it.
    void Build(int maxWarps = 2, float cooldown = 0, bool invincible = false, bool withHealth = true) {
        SpecialAirFixture::Build(
            [&](AirMovement_TeleportJump& t) {
                t.warpSpeed = 20;
                // 2 units at 20 per second take 0.1 seconds, or five frames. The step counts in
                // the tests below depend on this pair of values.
                t.warpDistance = 2;
                t.maxWarpCount = maxWarps;
                t.timeToNextWarp = cooldown;
                t.isInvincible = invincible;
            },
            [&](Engine::SceneObject& o) {
                if (withHealth) health = o.AddComponent<RecordingHealth>();
            });
        move->Init(*rig->character);
        // Several tests call Build in a loop on one fixture, so entries from an earlier case have
        // to go. The health needs no such reset, because each Build that wants one adds a new
        // component with an empty list.
        events.clear();
        // The three handlers write to one list, so the tests can check the order of the events as
        // well as their number.
        move->StartTeleport.Add([this](Engine::Component&, const EventArgs&) { events.push_back("start"); });
        move->EndTeleport.Add([this](Engine::Component&, const EventArgs&) { events.push_back("end"); });
        move->InterruptTeleport.Add([this](Engine::Component&, const EventArgs&) { events.push_back("interrupt"); });
    }
    RecordingHealth* health = nullptr;
    std::vector<std::string> events;
};

TEST_F(TeleportJumpTest, AWarpCoversItsDistanceInTheAimedDirection) {
    struct Case {
        int horizontal, vertical;
        Vec2 direction;
    };
    // The diagonal has to be normalised: each axis gets about 0.707, so a warp of 2 moves about
    // 1.414 both across and up. Unscaled input of 1 and 1 would cover about 2.83 units.
    const float d = 1 / std::sqrt(2.0f);
    for (const Case c : {Case{0, 0, {1, 0}}, Case{-1, 0, {-1, 0}}, Case{0, 1, {0, 1}}, Case{1, 1, {d, d}}}) {
        SCOPED_TRACE(testing::Message() << c.horizontal << "," << c.vertical);
        // A new world for each case keeps the floor and character of the previous one out of the
        // way, since Build adds both again.
        world = std::make_unique<Engine::World>();
        Build(2, 0, true);
        const Vec2 start = rig->Position() + Vec2{0, 1};
        rig->character->GetTransform().SetPosition(Engine::Vec3(start));  // in the air, facing right
        rig->input->horizontalDigital = c.horizontal;
        rig->input->verticalDigital = c.vertical;
        Press();
        ASSERT_EQ(rig->character->ActiveMovement(), move);
        EXPECT_EQ(rig->character->GetAnimationState(), AnimationState::TELEPORT_JUMP);
        EXPECT_NEAR(move->WarpDirection().x, c.direction.x, 1e-5f);
        EXPECT_NEAR(move->WarpDirection().y, c.direction.y, 1e-5f);
        // Press has already run the first of the five frames, so four more complete the warp.
        Step(4);  // 2 units at 20 per second: five frames
        EXPECT_FALSE(move->Warping());
        // The height below is expected 20 * 0.02 * 0.02 = 0.008 under the pure warp distance. That
        // is well above the tolerance of 0.0001, so the frame of gravity cannot be left out.
        EXPECT_NEAR(rig->Position().x - start.x, 2 * c.direction.x, 1e-4f);
        // The frame that ends the warp already falls one frame under gravity.
        EXPECT_NEAR(rig->Position().y - start.y, 2 * c.direction.y - 20 * 0.02f * 0.02f, 1e-4f);
        EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
        EXPECT_EQ(health->invulnerable, (std::vector<bool>{true, false}));
    }
}

TEST_F(TeleportJumpTest, WarpsAreLimitedBeforeLandingAndSpacedByTheirCooldown) {
    struct Case {
        int maxWarps;
        float cooldown;
        int gap;  // frames between presses
        int warps;
    };
    // A round is one press frame, one release frame and the gap. With a gap of 6, presses are 8
    // frames or 0.16 seconds apart, so a cooldown of 0.5 blocks the second at 0.16 and the third
    // at 0.32. With a gap of 12 they are 0.28 seconds apart, past the cooldown of 0.2, and all
    // three warp. In the first case the limit of 2 stops the third press.
    for (const Case c : {Case{2, 0, 6, 2}, Case{3, 0, 6, 3}, Case{3, 0.5f, 6, 1}, Case{3, 0.2f, 12, 3}}) {
        SCOPED_TRACE(testing::Message() << c.maxWarps << " " << c.cooldown);
        world = std::make_unique<Engine::World>();
        Build(c.maxWarps, c.cooldown);
        // High enough that the three rounds end before the floor is reached. An earlier landing
        // would give warps back and spoil the count.
        rig->character->GetTransform().SetPosition(Engine::Vec3(0, 30, 0));
        Step(2);
        for (int i = 0; i < 3; ++i) {
            Press();
            Release();
            Step(c.gap);
        }
        // A warp that runs its course logs a start and an end, hence two entries for each.
        EXPECT_EQ(events.size(), static_cast<size_t>(2 * c.warps));
        EXPECT_EQ(move->WarpCount(), c.warps);
    }
    // Landing gives the warps back.
    for (int i = 0; i < 300 && !Landed(); ++i) Step();
    // This is still the character of the last case, with its three warps used up, so the zero
    // below shows a real reset.
    ASSERT_TRUE(Landed());
    Step();
    EXPECT_EQ(move->WarpCount(), 0);
}

TEST_F(TeleportJumpTest, AWallOnTheWayCutsTheWarpShort) {
    Build(2, 0, true);
    // Centred at x 2 with a width of 1, so it stands well within the 2 units the warp would cover
    // from x 0, and its height of 4 blocks a character lifted by 1.
    MakeBox(*world, {2.0f, 2}, {1, 4}, 0, "Wall");  // its face at x 1.5
    rig->character->GetTransform().SetPosition(Engine::Vec3(0, 1, 0));
    Press();
    Step(4);
    EXPECT_FALSE(move->Warping());
    // An interrupted warp reports no end. Invulnerability must still be switched off, or the
    // character would keep it after hitting a wall.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "interrupt"}));
    // Compares the body's right edge and not its position, because the edge is what meets the wall
    // first.
    EXPECT_LE(rig->character->RightExtent(), 1.5f + 1e-4f);
    EXPECT_EQ(health->invulnerable, (std::vector<bool>{true, false}));
}

TEST_F(TeleportJumpTest, InvincibilityWithoutAHealthIsReported) {
    Build(2, 0, true, false);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Teleport Jump couldn't find a character health and thus can't set invincibility."));
    rig->character->GetTransform().SetPosition(Engine::Vec3(0, 1, 0));
    Press();
    // The missing health costs only the invulnerability: the warp itself still starts.
    EXPECT_TRUE(move->Warping());
}

// --- delayed and wrapping jumps ---

using DelayedJumpTest = SpecialAirFixture<AirMovement_DelayedJump>;

TEST_F(DelayedJumpTest, TheJumpWaitsInPlaceThenTheDefaultJumps) {
    for (const bool jumpAnimation : {false, true}) {
        SCOPED_TRACE(jumpAnimation);
        world = std::make_unique<Engine::World>();
        Build([&](AirMovement_DelayedJump& d) {
            // 0.1 seconds are five frames. Press and the three steps make four, with the character
            // still on the floor, and two more steps take it past the delay.
            d.jumpDelay = 0.1f;
            d.useJumpAnimationOnly = jumpAnimation;
        });
        Press();
        ASSERT_EQ(rig->character->ActiveMovement(), move);
        EXPECT_TRUE(move->Delaying());
        if (jumpAnimation) { EXPECT_EQ(rig->character->GetAnimationState(), AnimationState::JUMP); }
        Step(3);
        EXPECT_NEAR(rig->Position().y, 0, 1e-4f);
        EXPECT_FALSE(jump->JumpStarted());
        Step(2);
        EXPECT_FALSE(move->Delaying());
        // Either sign is accepted: the default jump reporting its start, or the character already
        // being off the floor.
        EXPECT_TRUE(jump->JumpStarted() || rig->Position().y > 0.1f);
        Step(5);
        EXPECT_GT(rig->Position().y, 0.3f);
        // Once the wait is over, the wrapper passes on the animation of the jump it wraps.
        EXPECT_EQ(move->GetAnimationState(), jump->GetAnimationState());
    }
}

TEST_F(DelayedJumpTest, WrappersMustNotBeTheDefaultAirMovement) {
    struct Case {
        std::function<AirMovement*(Engine::SceneObject&)> add;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {[](Engine::SceneObject& o) { return o.AddComponent<AirMovement_DelayedJump>(); },
         "DelayedJump movement cannot be the default AirMovement. This will cause an infinite loop and editor crash."},
        {[](Engine::SceneObject& o) { return o.AddComponent<AirMovement_CrouchJump>(); },
         "Wrapper movement cannot be the default AirMovement. This will cause an infinite loop and editor crash."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        world = std::make_unique<Engine::World>();
        MakeFloor(*world, 0);
        AirMovement* wrapper = nullptr;
        // Build is not used here because it would add the variable jump as the default. The first
        // callback is empty and the wrapper comes in through the second, which makes it the
        // default itself, with nothing else to wrap.
        rig = AirRig::Make(*world, {0, 2}, {}, [&](Engine::SceneObject& o) { wrapper = c.add(o); });
        Step(5);  // falls as the base air movement would, without looping on itself
        EXPECT_EQ(wrapper->PostInitValidation(), c.problem);
        EXPECT_FALSE(wrapper->WantsJump());
    }
}

class CrouchJumpTest : public SpecialAirFixture<AirMovement_CrouchJump> {
protected:
    void Build(bool withCrouch) {
        SpecialAirFixture::Build([](AirMovement_CrouchJump&) {},
                                 [&](Engine::SceneObject& o) {
                                     if (!withCrouch) return;
                                     crouch = o.AddComponent<GroundMovement_CrouchNoCrawl>();
                                     crouch->actionButton = -1;
                                     crouch->shrinkHeadAndSides = true;
                                     // A standing character's head reaches 2.0, so the head height
                                     // alone tells whether the body is crouched.
                                     crouch->newHeadHeight = 0.8f;
                                 });
    }
    float HeadHeight() {
        for (BasicRaycast* ray : rig->character->Colliders())
            if (ray->GetRaycastType() == RaycastType::HEAD) return ray->Extent().y;
        // No head ray was found. No test expects -1, so the comparison then fails clearly.
        return -1;
    }
    GroundMovement_CrouchNoCrawl* crouch = nullptr;
};

TEST_F(CrouchJumpTest, HoldingDownInTheAirCrouchesTheWrappedJump) {
    Build(true);
    Press();
    ASSERT_EQ(rig->character->ActiveMovement(), move);  // the wrapper takes the default's jump
    EXPECT_TRUE(jump->JumpStarted());
    rig->input->verticalDigital = -1;
    Step();
    EXPECT_TRUE(move->Crouched());
    // The same 0.8 is expected in the air and on the floor, so this is measured from the character
    // and not from the world.
    EXPECT_FLOAT_EQ(HeadHeight(), 0.8f);
    std::vector<AnimationState> states;
    for (int i = 0; i < 60 && rig->Position().y > 1e-4f; ++i) {
        // Recorded before the input changes below. Letting go at 20 and pressing again at 25
        // therefore leaves the states of rounds 21 to 25 uncrouched, which is where the plain FALL
        // expected afterwards comes from.
        states.push_back(move->GetAnimationState());
        if (i == 20) rig->input->verticalDigital = 0;
        if (i == 21) {
            EXPECT_FALSE(move->Crouched());
            EXPECT_FLOAT_EQ(HeadHeight(), 2.0f);
        }
        if (i == 25) rig->input->verticalDigital = -1;
        Step();
        // The step may have ended the jump, and on the floor another movement may rightly be in
        // control, so the check applies only while still in the air.
        if (rig->Position().y > 1e-4f) {
            EXPECT_EQ(rig->character->ActiveMovement(), move);  // in control for the whole jump
        }
    }
    // Asks that each state turned up at some point, not in which order or for how long.
    for (const AnimationState s : {AnimationState::JUMP_CROUCH, AnimationState::AIRBORNE_CROUCH,
                                   AnimationState::FALL_CROUCH, AnimationState::FALL})
        EXPECT_NE(std::find(states.begin(), states.end(), s), states.end()) << static_cast<int>(s);
    // Landing with down held, the crouch takes over (small as before).
    Step(3);
    EXPECT_EQ(rig->character->ActiveMovement(), crouch);
    EXPECT_FLOAT_EQ(HeadHeight(), 0.8f);
}

TEST_F(CrouchJumpTest, WithoutACrouchTheCrouchJumpSwitchesItselfOff) {
    Build(false);
    Press();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Couldn't find a crouch movement, crouch jump will be disabled."));
    // The wrapper takes itself out instead of wrapping without a crouch, so the same press goes to
    // the default jump.
    EXPECT_FALSE(move->Enabled());
    EXPECT_EQ(rig->character->ActiveMovement(), jump);
}

}  // namespace
