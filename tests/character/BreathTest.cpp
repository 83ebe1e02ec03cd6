/*
 * Checks how a breath meter drains, refills and hurts its character, with frames counted against
 * exact times. Make builds a character with a swim, a health that logs its hits and a meter, then
 * runs one frame so that they start; the tests step further and compare the meter's level and the
 * frames of the hits. The frame time is 1/16 s, so a drain of 2 per second takes exactly 0.125 a
 * frame, a full meter lasts 8 frames and hits come 4 frames apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/ICharacterHealth.hpp"
#include "character/core/SpecialMovement.hpp"
#include "character/movements/special/Breath.hpp"
#include "character/movements/special/SpecialMovementTypes.hpp"
#include "character/movements/special/SpecialMovement_DirectionalSwim.hpp"
#include "engine/Time.hpp"
#include "fakes/MovementTestRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::ConsoleLevel;

namespace {

/// A character health that records the frame of every hit; while invulnerable it absorbs them.
class CountingHealth : public Engine::Component, public ICharacterHealth {
public:
    std::vector<int64_t> hitFrames;
    std::vector<DamageInfo> hits;
    bool invulnerable = false;

    // Copies the damage, so the record stays valid whatever the caller does with its own object.
    // An absorbed hit leaves no trace in either list, and the two lists stay the same length.
    void Damage(DamageInfo* info) override {
        if (invulnerable) return;
        hitFrames.push_back(Engine::Time::FrameCount());
        hits.push_back(*info);
    }
    void SetInvulnerable() override { invulnerable = true; }
    void SetVulnerable() override { invulnerable = false; }
};

class BreathTest : public TestSupport::EngineFixture {
protected:
    // A power of two keeps the frame steps exact in floating point, which lets the tests compare
    // levels with EXPECT_EQ. The types must be registered before Make, because the family
    // component finds its implementation by name.
    BreathTest() {
        dt = 1.0f / 16;
        RegisterSpecialMovementTypes();
    }

    /// A character with a directional swim (as a special movement), a health and a breath meter
    /// of 1 that empties in 0.5 s and hurts every 0.25 s. With `swimLosesBreath` the meter
    /// drains only while swimming under water.
    /// With `placedDirectly` the swim is an implementation component of its own instead of one
    /// the family component makes.
    void Make(bool swimLosesBreath, bool placedDirectly = false) {
        rig = MovementRig::Make(*world, {0, 10}, [&](Engine::SceneObject& o) {
            if (placedDirectly) {
                family = o.AddComponent<SpecialMovement_DirectionalSwim>();
            } else {
                // The family component is configured before its first frame, since it builds the
                // implementation from this name and data when it starts.
                family = o.AddComponent<SpecialMovement>();
                family->movementType = "SpecialMovement_DirectionalSwim";
                family->movementData = MovementData(11);
                family->movementData[2].floatValue = 0.5f;
                family->movementData[4].floatValue = 10;
            }
            health = o.AddComponent<CountingHealth>();
            breath = o.AddComponent<Breath>();
            breath->maxBreath = 1;
            breath->loseRate = 2;
            breath->gainRate = 2;
            breath->damageRate = 0.25f;
            breath->damageAmount = 3;
            breath->damageType = DamageType::FIRE;
            // Left unset, the meter drains all the time. When set it is the family component, or
            // the swim itself if that was placed directly, and both must work.
            if (swimLosesBreath) breath->loseBreathMovement = family;
        });
        Step();
        // Available only after the step above. The cast gives null if the implementation is of
        // another type, so tests that use swim check it first.
        swim = dynamic_cast<SpecialMovement_DirectionalSwim*>(family->Implementation());
    }

    /// Steps until the meter is empty; the frame in which it emptied, or -1.
    int64_t StepUntilEmpty(int limit = 40) {
        // Steps before it looks, so a meter that was just refilled gets its frame. The test for
        // exactly 0 relies on the meter stopping there: 0.0625 less a frame's 0.125 would
        // otherwise be negative.
        for (int i = 0; i < limit; ++i) {
            Step();
            if (breath->CurrentBreath() == 0) return Engine::Time::FrameCount();
        }
        return -1;
    }

    MovementRig rig;
    SpecialMovement* family = nullptr;
    SpecialMovement_DirectionalSwim* swim = nullptr;
    CountingHealth* health = nullptr;
    Breath* breath = nullptr;
};

TEST_F(BreathTest, EmptiesInMaxOverLoseRateSecondsAndHurtsThenAndEveryDamageRate) {
    Make(/*swimLosesBreath=*/false);  // no lose-breath movement: it drains all the time
    EXPECT_EQ(breath->CurrentBreath(), 1.0f - 2 * dt) << "full at start, one frame drained";
    EXPECT_NEAR(breath->CurrentBreathAsPercentage(), 1.0f - 2 * dt, 1e-4f);
    // Make has already drained one frame, so the count begins one frame earlier.
    const int64_t start = Engine::Time::FrameCount() - 1;
    const int64_t empty = StepUntilEmpty();
    ASSERT_NE(empty, -1);
    EXPECT_EQ(empty - start, 8) << "1 / 2 per second = 0.5 s = 8 frames";
    EXPECT_EQ(breath->CurrentBreathAsPercentage(), 0);
    ASSERT_EQ(health->hitFrames.size(), 1u);
    EXPECT_EQ(health->hitFrames[0], empty) << "the first hit comes in the frame the meter empties";
    EXPECT_TRUE(breath->OutOfBreath());
    EXPECT_EQ(health->hits[0].Amount(), 3);
    EXPECT_EQ(health->hits[0].GetDamageType(), DamageType::FIRE);
    EXPECT_EQ(health->hits[0].DamageCauser, nullptr);

    // Twelve frames hold three more hits at 4 frames each, which makes four with the first.
    Step(12);
    ASSERT_EQ(health->hitFrames.size(), 4u);
    for (size_t i = 1; i < health->hitFrames.size(); ++i)
        EXPECT_EQ(health->hitFrames[i] - health->hitFrames[i - 1], 4) << "0.25 s apart";

    // Invulnerability absorbs hits, but the meter goes on hurting.
    health->invulnerable = true;
    // Each block of 4 frames contains one hit. The first is absorbed and the second lands, so the
    // total goes from 4 to 5 and the rhythm is unbroken.
    Step(4);
    health->invulnerable = false;
    Step(4);
    EXPECT_EQ(health->hitFrames.size(), 5u);
}

TEST_F(BreathTest, DrainsOnlyWhileTheChosenMovementIsActiveAndUnderWater) {
    struct Case {
        const char* name;
        bool swimming;
        bool surface;
        bool drains;
    };
    for (const Case& c : {Case{"under water", true, false, true}, Case{"on the surface", true, true, false},
                          Case{"not swimming", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // Each case adds another character to the same world; the fixture's pointers move on to
        // the newest one.
        Make(/*swimLosesBreath=*/true);
        ASSERT_NE(swim, nullptr);
        if (c.swimming) swim->StartSwim();
        if (c.surface) swim->SurfaceSwim();
        Step(2);
        // The difference is negative here, since the meter is at 0.75 or still at 1, so this call
        // lowers it to 0.5.
        breath->GainBreath(0.5f - breath->CurrentBreath());  // half full, so refilling shows too
        Step(2);
        // Two frames change the level by 2 * 0.125 = 0.25, down from 0.5 under water and up
        // otherwise.
        EXPECT_FLOAT_EQ(breath->CurrentBreath(), c.drains ? 0.25f : 0.75f);
        EXPECT_TRUE(health->hitFrames.empty());
    }
}

TEST_F(BreathTest, AChosenSwimPlacedDirectlyDrainsUnderWater) {
    Make(/*swimLosesBreath=*/true, /*placedDirectly=*/true);
    ASSERT_NE(swim, nullptr);
    swim->StartSwim();
    Step(2);
    breath->GainBreath(0.5f - breath->CurrentBreath());
    Step(2);
    EXPECT_FLOAT_EQ(breath->CurrentBreath(), 0.25f);
}

TEST_F(BreathTest, RefillingEndsTheOutOfBreathSpellAndAFreshSpellHurtsAtItsOwnPace) {
    Make(/*swimLosesBreath=*/false);
    ASSERT_NE(StepUntilEmpty(), -1);
    ASSERT_EQ(health->hitFrames.size(), 1u);
    // Half of one frame's drain, so the spell ends at once and a new one begins at the next step.
    breath->GainBreath(0.0625f);  // a breath of air, emptied again within two frames
    EXPECT_FALSE(breath->OutOfBreath());
    const int64_t empty = StepUntilEmpty();
    ASSERT_NE(empty, -1);
    ASSERT_EQ(health->hitFrames.size(), 2u);
    EXPECT_EQ(health->hitFrames[1], empty);
    // Only the new spell hurts: no left-over wait of the first spell adds hits in between.
    Step(8);
    ASSERT_EQ(health->hitFrames.size(), 4u);
    EXPECT_EQ(health->hitFrames[2] - health->hitFrames[1], 4);
    EXPECT_EQ(health->hitFrames[3] - health->hitFrames[2], 4);
}

TEST_F(BreathTest, ASwitchedOffMeterStopsHurtingAndHurtsAgainWhenSwitchedOnEmpty) {
    Make(/*swimLosesBreath=*/false);
    ASSERT_NE(StepUntilEmpty(), -1);
    ASSERT_EQ(health->hitFrames.size(), 1u);
    breath->SetEnabled(false);
    // Long enough for two hits at the usual 4 frames, so a wait still running from before would
    // show.
    Step(8);
    EXPECT_EQ(health->hitFrames.size(), 1u);
    breath->SetEnabled(true);
    // The hit comes in the first frame after switching on, without a full wait of 0.25 s.
    Step();
    ASSERT_EQ(health->hitFrames.size(), 2u);
    EXPECT_EQ(health->hitFrames[1], Engine::Time::FrameCount());
}

TEST_F(BreathTest, GainBreathIsCappedAtTheMaximum) {
    Make(/*swimLosesBreath=*/true);
    // The character is not swimming, so the meter is already full and the whole gain is surplus.
    breath->GainBreath(5);
    EXPECT_EQ(breath->CurrentBreath(), 1.0f);
    EXPECT_EQ(breath->CurrentBreathAsPercentage(), 1.0f);
}

TEST_F(BreathTest, AMisconfiguredMeterWarnsAndSwitchesItselfOff) {
    struct Case {
        const char* warning;
        bool character;
        bool health;
        float maxBreath;
    };
    // Each case has exactly one fault and is otherwise complete, so the warning can be traced to
    // it.
    for (const Case& c : {Case{"Breath could not find Character. Disabling.", false, true, 1},
                          Case{"Breath could not find Characterhealth. Disabling.", true, false, 1},
                          Case{"Max breath is smaller than or equal to 0. Disabling.", true, true, 0}}) {
        SCOPED_TRACE(c.warning);
        console.Clear();
        Engine::SceneObject* owner = nullptr;
        if (c.character) {
            MovementRig made = MovementRig::Make(*world, {0, 10}, [](Engine::SceneObject&) {});
            owner = &made.character->Owner();
        } else {
            owner = world->CreateObject("Alone");
        }
        if (c.health) owner->AddComponent<CountingHealth>();
        // The meter sits on a child object while the character and the health, where present, are
        // on its parent.
        Engine::SceneObject* child = world->CreateObject("Lungs");
        child->GetTransform().SetParent(&owner->GetTransform());
        auto* meter = child->AddComponent<Breath>();
        meter->maxBreath = c.maxBreath;
        Step();
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, c.warning));
        EXPECT_FALSE(meter->Enabled());
    }
}

}  // namespace
