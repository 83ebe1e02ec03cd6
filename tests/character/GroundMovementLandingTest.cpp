/*
 * Drops a character onto a floor and checks what three landing movements do at touch-down: hold it
 * for a time, deal damage by landing speed, or roll on. LandingFixture puts the landing movement
 * ahead of the digital walk, so a landing shows as the movement gaining control and its end as the
 * walk getting it back. Build steps no frames, which lets a test set the movement's fields before
 * the fall begins. FramesUntilControl then runs the fall up to the landing. The damage formula is
 * also called directly, with velocities that are negative because they point down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/core/Character.hpp"
#include "character/core/ICharacterHealth.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "character/movements/ground/GroundMovement_LandWithDamage.hpp"
#include "character/movements/ground/GroundMovement_RollOnLand.hpp"
#include "character/movements/ground/GroundMovement_SimpleLand.hpp"
#include "engine/SceneObject.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

/// A health that records the hits it is given.
class RecordingHealth : public Engine::Component, public ICharacterHealth {
public:
    // Stored by value, so a hit can still be examined after the call that delivered it has
    // returned.
    std::vector<DamageInfo> hits;
    void Damage(DamageInfo* info) override { hits.push_back(*info); }
    // Both switches do nothing, so hits are recorded whatever the movement asks for. A repeated
    // hit would therefore show up in the count.
    void SetInvulnerable() override {}
    void SetVulnerable() override {}
};

/// A character on a flat floor (top at 0) whose first movement is the landing movement M, then
/// the digital walk at speed 5 as the default ground movement and a recording air movement.
template <class M> class LandingFixture : public TestSupport::EngineFixture {
protected:
    // The start position sets the height of the fall, and with it the landing speed. A health is
    // added only on request, so that the damage test can also run without one.
    void Build(Vec2 start, bool withHealth = false) {
        rig = LiveCharacterRig::Make<GroundMovement_Digital>(*world, start, [&](Engine::SceneObject& o) {
            move = o.AddComponent<M>();
            if (withHealth) health = o.AddComponent<RecordingHealth>();
        });
        MakeFloor(*world, 0.0f);
        // Looked up among the object's components, since no frame has run yet in which the
        // character could have taken up its default movement.
        walk = dynamic_cast<GroundMovement_Digital*>(rig.character->Owner().GetComponent<GroundMovement_Digital>());
        walk->speed = 5;
        rig.character->ChangeAnimationState.Add(
            [this](Engine::Component&, const AnimationEventArgs& e) { published.push_back(e.State()); });
    }

    /// Frames until the character stands with the given movement in control (at most `limit`).
    int FramesUntilControl(const Movement* m, int limit = 200) {
        // The check follows the Step, so the count starts at 1 and a positive result means that
        // control was gained. Callers test for that with ASSERT_GT(..., 0), or expect -1 where no
        // landing may happen.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (rig.character->ActiveMovement() == m) return i;
        }
        return -1;
    }

    LiveCharacterRig rig;
    M* move = nullptr;
    GroundMovement_Digital* walk = nullptr;
    RecordingHealth* health = nullptr;
    std::vector<AnimationState> published;
};

using SimpleLandTest = LandingFixture<GroundMovement_SimpleLand>;

// The heights lie on both sides of the threshold. With gravity at -20, a fall from 0.5 ends near
// the square root of 2 × 20 × 0.5, about 4.5 per second, well beyond 0.5.
TEST_F(SimpleLandTest, OnlyAFallFasterThanTheLandingSpeedLands) {
    struct Case {
        float height;
        bool lands;
    };
    // From 0.02 above the floor the touch-down comes at -0.4 per second, slower than -0.5.
    for (const Case c : {Case{0.02f, false}, Case{0.5f, true}, Case{3.0f, true}}) {
        SCOPED_TRACE(c.height);
        world = std::make_unique<Engine::World>();
        Build({0, c.height});
        move->landTime = 0.2f;
        bool landed = false;
        // 80 frames are 1.6 s. The longest case falls for about 0.55 s from a height of 3 and is
        // then held for 0.2 s, so the walk is back in control by the end.
        for (int i = 0; i < 80; ++i) {
            Step();
            // Control is only held for a while, so the flag remembers that it was seen in any
            // frame.
            landed = landed || rig.character->ActiveMovement() == move;
        }
        EXPECT_EQ(landed, c.lands);
        EXPECT_EQ(rig.character->ActiveMovement(), walk);
        EXPECT_NEAR(rig.Position().y, 0.0f, 1e-4f);
    }
}

TEST_F(SimpleLandTest, TheLandingHoldsControlForLandTimeAndShowsLand) {
    Build({0, 2});
    move->landTime = 0.2f;
    ASSERT_GT(FramesUntilControl(move), 0);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::LAND);
    // Starts at 1 because the frame in which FramesUntilControl found the landing already counts
    // as held.
    int held = 1;
    while (rig.character->ActiveMovement() == move && held < 100) {
        Step();
        ++held;
    }
    // 0.2 s of 0.02 s frames counted down in the movement's own frame step, and the frame in
    // which control passes back.
    EXPECT_GE(held, 10);
    EXPECT_LE(held, 12);
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
    EXPECT_EQ(move->LandTimer(), 0.0f);  // losing control zeroes it
}

TEST_F(SimpleLandTest, AllowWalkWalksThroughTheLandingOthersStandStill) {
    for (const bool allowWalk : {false, true}) {
        SCOPED_TRACE(allowWalk);
        world = std::make_unique<Engine::World>();
        Build({0, 2});
        // 0.5 s are 25 frames, so the five frames measured below all fall within the landing.
        move->landTime = 0.5f;
        move->allowWalk = allowWalk;
        ASSERT_GT(FramesUntilControl(move), 0);
        // The input is given only after touch-down, so the fall is straight and the displacement
        // comes from the landing alone.
        rig.input->horizontalDigital = 1;
        const float x0 = rig.Position().x;
        Step(5);
        ASSERT_EQ(rig.character->ActiveMovement(), move);
        // Walking at 5 covers 5 × 0.02 × 5 = 0.5 units. Without allowWalk the same input moves
        // nothing and leaves the facing direction at 0.
        EXPECT_NEAR(rig.Position().x - x0, allowWalk ? 5 * 0.02f * 5 : 0.0f, 1e-4f);
        EXPECT_EQ(rig.character->FacingDirection(), allowWalk ? 1 : 0);
        // The animation stays LAND in both cases, even while the character walks.
        EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::LAND);
    }
}

using LandWithDamageTest = LandingFixture<GroundMovement_LandWithDamage>;

// DamageForLanding is called without stepping frames, as its result follows from the velocity and
// the movement's settings. At -8.5 the excess is 0.5, so the damage is 2 + 0.5 × 2 = 3, and at -11
// it is 2 + 3 × 2 = 8.
TEST_F(LandWithDamageTest, AHarderLandingNeverHurtsLessThanASofterOne) {
    Build({0, 0});
    move->minSpeedForDamage = -8;
    move->damageAmount = 2;
    struct Case {
        float velocityY;
        int damage;
    };
    // Nothing above the threshold; damageAmount at it; one more damageAmount per unit beyond.
    const std::vector<Case> cases = {{-7.9f, 0}, {-8.0f, 2}, {-8.5f, 3}, {-9.0f, 4}, {-11.0f, 8}, {-15.0f, 16}};
    int previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocityY);
        const int damage = move->DamageForLanding(c.velocityY);
        EXPECT_EQ(damage, c.damage);
        EXPECT_GE(damage, previous);
        previous = damage;
    }
    // The step of 0.37 lands on uneven speeds, where rounding to whole damage could break the
    // order that the table's values keep.
    for (float v = -8; v >= -40; v -= 0.37f) {
        EXPECT_GE(move->DamageForLanding(v - 0.37f), move->DamageForLanding(v)) << v;
        EXPECT_GE(move->DamageForLanding(v), 2) << v;
    }
    // A negative amount deals nothing rather than healing.
    move->damageAmount = -3;
    EXPECT_EQ(move->DamageForLanding(-20), 0);
}

// With constantDamage the speed only decides whether there is damage at all: -5 and -15 give the
// same amount, while -4.9 stays short of the threshold and gives 0.
TEST_F(LandWithDamageTest, ConstantDamageRoundsTheAmountWhateverTheSpeed) {
    Build({0, 0});
    move->minSpeedForDamage = -5;
    move->constantDamage = true;
    struct Case {
        float amount;
        int damage;
    };
    // Rounded as amount + 0.4999 truncated: an exact half rounds down.
    for (const Case c : {Case{2.4f, 2}, Case{2.5f, 2}, Case{2.6f, 3}, Case{3.0f, 3}}) {
        // 2.5 + 0.4999 = 2.9999 truncates to 2, whereas 2.6 + 0.4999 = 3.0999 gives 3.
        move->damageAmount = c.amount;
        EXPECT_EQ(move->DamageForLanding(-5), c.damage) << c.amount;
        EXPECT_EQ(move->DamageForLanding(-15), c.damage) << c.amount;
        EXPECT_EQ(move->DamageForLanding(-4.9f), 0) << c.amount;
    }
}

TEST_F(LandWithDamageTest, AHardLandingHurtsTheCharacterOnceThroughItsHealth) {
    Build({0, 6}, true);
    move->landTime = 0.1f;
    move->minSpeedForDamage = -5;
    move->damageAmount = 1;
    // Holds the previous velocity as read before each Step. Touch-down changes the velocities, so
    // reading it after the landing frame would be too late to work out the expected damage.
    float lastPreviousY = 0;
    float landingSpeed = 0;
    // Ends with the frame that delivers the first hit, which leaves the landing movement still in
    // control for the checks below.
    for (int i = 0; i < 100 && health->hits.empty(); ++i) {
        lastPreviousY = rig.character->PreviousVelocity().y;
        Step();
        if (!health->hits.empty()) landingSpeed = lastPreviousY;
    }
    // Has to be fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(health->hits.size(), 1u);
    const DamageInfo& hit = health->hits.front();
    EXPECT_EQ(hit.GetDamageType(), DamageType::LANDING);
    EXPECT_EQ(hit.Direction(), (Vec2{0, -1}));
    EXPECT_EQ(hit.DamageCauser, nullptr);
    EXPECT_LT(landingSpeed, -5.0f);
    // The expected amount comes from the same formula, fed with the speed recorded just before the
    // landing frame, so this ties the delivered hit to the real fall. The fall from 6 reaches
    // about 15 per second, far beyond the threshold of 5.
    EXPECT_EQ(hit.Amount(), move->DamageForLanding(landingSpeed));
    EXPECT_GT(hit.Amount(), 1);
    EXPECT_EQ(rig.character->ActiveMovement(), move);
    // 30 frames are 0.6 s against a landTime of 0.1 s, so the landing is long over and a second
    // hit would have had time to appear.
    Step(30);
    EXPECT_EQ(health->hits.size(), 1u);
}

// The landing must gain control even when there is nothing to receive the damage, and the console
// must say so.
TEST_F(LandWithDamageTest, WithoutAHealthTheLandingWarnsAndStillLands) {
    Build({0, 6});
    move->landTime = 0.1f;
    move->minSpeedForDamage = -5;
    move->damageAmount = 1;
    ASSERT_GT(FramesUntilControl(move), 0);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Land with damage requires a CharacterHealth component to be on the cahracter"));
}

using RollOnLandTest = LandingFixture<GroundMovement_RollOnLand>;

// The sign of the horizontal velocity sets the roll's direction, even against the facing: velocity
// -3 while facing right rolls left. Only at velocity 0 does the last faced direction decide.
TEST_F(RollOnLandTest, AHardLandingRollsOnInTheDirectionOfTravel) {
    struct Case {
        float velocityX;
        int facing;  // last faced direction before the fall
        int direction;
    };
    for (const Case c : {Case{3, 1, 1}, Case{-3, 1, -1}, Case{0, -1, -1}, Case{0, 1, 1}}) {
        SCOPED_TRACE(c.velocityX);
        world = std::make_unique<Engine::World>();
        Build({0, 0});
        move->speed = 4;
        move->rollTime = 0.5f;
        move->yVelocityForRoll = -5;
        rig.input->horizontalDigital = c.facing;  // turn the walk to face this way
        Step(2);
        rig.input->horizontalDigital = 0;
        // Lifts the character to 5 and puts x back to 0 after the short walk that turned it. The
        // fall from there is faster than the 5 per second the roll needs.
        rig.character->GetTransform().SetPosition(Engine::Vec3(0, 5, 0));
        Step(2);  // the air movement takes over; it leaves the horizontal velocity alone
        // Set only once the air movement has control, since the walk would overwrite the
        // horizontal velocity. The vertical part is kept so that the fall goes on undisturbed.
        rig.character->SetVelocity({c.velocityX, rig.character->Velocity().y});
        ASSERT_GT(FramesUntilControl(move), 0);
        EXPECT_EQ(move->RollDirection(), c.direction);
        EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::ROLL);
        const float x0 = rig.Position().x;
        Step(5);
        // The roll runs at its own speed, not at the velocity it landed with: 4 × 0.02 × 5 = 0.4
        // units, also for a landing at horizontal velocity 0.
        EXPECT_NEAR(rig.Position().x - x0, c.direction * 4 * 0.02f * 5, 1e-4f);
        EXPECT_EQ(rig.character->LastFacedDirection(), c.direction);
    }
}

// The velocity of 2 makes the roll go right, so input to the left is against it and ends it in the
// next frame. Without input the roll lasts 0.3 / 0.02 = 15 frames, give or take one.
TEST_F(RollOnLandTest, TheRollEndsAfterRollTimeOrWhenSteeredTheOtherWay) {
    for (const bool steerBack : {false, true}) {
        SCOPED_TRACE(steerBack);
        world = std::make_unique<Engine::World>();
        Build({0, 5});
        move->speed = 4;
        move->rollTime = 0.3f;
        move->yVelocityForRoll = -5;
        Step(2);
        rig.character->SetVelocity({2, rig.character->Velocity().y});
        ASSERT_GT(FramesUntilControl(move), 0);
        if (steerBack) rig.input->horizontalDigital = -1;
        Step();
        if (steerBack) {
            EXPECT_EQ(rig.character->ActiveMovement(), walk);
            EXPECT_EQ(move->RollTimer(), 0.0f);
            continue;
        }
        // Counts the Step already taken above, which both cases share.
        int frames = 1;
        while (rig.character->ActiveMovement() == move && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, 15, 1);
        EXPECT_EQ(rig.character->ActiveMovement(), walk);
    }
}

// A fall from 0.5 ends at about 4.5 per second, short of the 10 that yVelocityForRoll asks for.
// The 60 frames are 1.2 s, long past the touch-down.
TEST_F(RollOnLandTest, ASoftLandingDoesNotRoll) {
    Build({0, 0.5f});
    move->speed = 4;
    move->rollTime = 1;
    move->yVelocityForRoll = -10;
    EXPECT_EQ(FramesUntilControl(move, 60), -1);
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
}

}  // namespace
