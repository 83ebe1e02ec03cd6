/*
 * Checks that a sprite under a swimming character turns towards the swimming direction, and goes
 * back upright when the swim ends or no character is found. Make builds the character, its swim
 * movement and the sprite's rotator, then brings them to a known state: swimming right, sprite
 * unturned. Each test then steps the world and compares the sprite's local angle with a whole
 * number of 10 degree turns. The fourth test skips Make and gives the rotator no parent.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/core/Character.hpp"
#include "character/core/SpecialMovement.hpp"
#include "character/movements/special/SpecialMovementTypes.hpp"
#include "character/movements/special/SpecialMovement_DirectionalSwim.hpp"
#include "character/movements/special/SwimDirectionRotator.hpp"
#include "fakes/MovementTestRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::ConsoleLevel;

namespace {

class SwimDirectionRotatorTest : public TestSupport::EngineFixture {
protected:
    SwimDirectionRotatorTest() {
        // A sixteenth is exact in binary, so 160 degrees per second gives exactly 10 per step.
        dt = 1.0f / 16;
        // Make selects the swim by its type name, which has to be registered before the movement
        // is created.
        RegisterSpecialMovementTypes();
    }

    /// A gently swimming character (no drag, no gravity) with a sprite child turned by a
    /// rotator of 160 degrees per second (10 per frame) about a point 1 above the sprite.
    void Make(bool snap) {
        rig = MovementRig::Make(*world, {0, 10}, [&](Engine::SceneObject& o) {
            auto* family = o.AddComponent<SpecialMovement>();
            family->movementType = "SpecialMovement_DirectionalSwim";
            family->movementData = MovementData(11);
            family->movementData[2].floatValue = 100;  // no stroke
            family->movementData[4].floatValue = 100;
            family->movementData[9].intValue = static_cast<int32_t>(DirectionalSwimType::SWIM_PLUS_STROKE);
            family->movementData[10].floatValue = 100;
            Engine::SceneObject* sprite = world->CreateObject("Sprite");
            sprite->GetTransform().SetParent(&o.GetTransform(), false);
            rotator = sprite->AddComponent<SwimDirectionRotator>();
            rotator->rotationSpeed = 160;
            rotator->snapImmediately = snap;
            rotator->rotationPoint = {0, 1, 0};
            swimFamily = family;
        });
        Step();
        // The cast gives null if the family built some other movement. ASSERT_NE needs a function
        // returning void, so this check could not sit in the constructor.
        swim = dynamic_cast<SpecialMovement_DirectionalSwim*>(swimFamily->Implementation());
        ASSERT_NE(swim, nullptr);
        swim->StartSwim();
        Step();
        rig.character->SetVelocityX(3);  // swimming to the right: facing (1, 0)
        rig.character->SetVelocityY(0);
        rotator->GetTransform().SetLocalRotation(0);  // whatever the falling start gave
        rotator->GetTransform().SetLocalPosition({0, 0, 0});
    }

    // Counter-clockwise is positive here, while TargetRotation counts clockwise, so facing right
    // reads as a target of 90 and an angle of -90.
    float Angle() const { return rotator->GetTransform().LocalRotation(); }

    MovementRig rig;
    // Borrowed pointers into objects the world created; null until Make runs, and pointed at the
    // new objects each time it runs again.
    SpecialMovement* swimFamily = nullptr;
    SpecialMovement_DirectionalSwim* swim = nullptr;
    SwimDirectionRotator* rotator = nullptr;
};

TEST_F(SwimDirectionRotatorTest, TurnsTowardsTheSwimmingDirectionAtItsSpeedAboutItsPivot) {
    Make(/*snap=*/true);
    Step();
    EXPECT_FLOAT_EQ(rotator->TargetRotation(), 90) << "right is 90 degrees clockwise from up";
    // Turning is gradual even with snapping on, which only affects the return to upright.
    EXPECT_NEAR(Angle(), -10, 1e-3f);
    Step(12);
    EXPECT_NEAR(Angle(), -90, 1e-3f) << "reached and held";
    const Engine::Vec3 local = rotator->GetTransform().LocalPosition();
    // The sprite starts at (0, -1) from the pivot (0, 1). A quarter turn clockwise moves that
    // offset to (-1, 0), so the sprite ends at (-1, 1).
    EXPECT_NEAR(local.x, -1, 1e-3f) << "turned about the point one above the sprite";
    EXPECT_NEAR(local.y, 1, 1e-3f);
}

TEST_F(SwimDirectionRotatorTest, LeavingTheSwimUprightsTheSpriteAtOnceOrGradually) {
    for (bool snap : {true, false}) {
        SCOPED_TRACE(snap ? "snapping" : "easing");
        Make(snap);
        // Nine steps of 10 degrees reach -90 exactly, so the single step after the swim ends shows
        // either a jump to 0 or an ease to -80.
        Step(9);
        ASSERT_NEAR(Angle(), -90, 1e-3f);
        swim->StopSwim();
        Step();
        ASSERT_NE(rig.character->ActiveMovement(), swim);
        EXPECT_EQ(rotator->TargetRotation(), 0);
        EXPECT_NEAR(Angle(), snap ? 0 : -80, 1e-3f);
    }
}

TEST_F(SwimDirectionRotatorTest, OnTheSurfaceTheSpriteTurnsOnlyWhenAskedTo) {
    for (bool rotateOnSurface : {false, true}) {
        SCOPED_TRACE(rotateOnSurface);
        Make(/*snap=*/true);
        rotator->rotateOnSurface = rotateOnSurface;
        swim->SurfaceSwim();
        Step(3);
        // Three steps of 10 degrees if surface turning is on, otherwise none.
        EXPECT_NEAR(Angle(), rotateOnSurface ? -30 : 0, 1e-3f);
    }
}

TEST_F(SwimDirectionRotatorTest, WithoutACharacterOrEnemyItWarnsAndStaysUpright) {
    auto* lonely = world->CreateObject("Sprite")->AddComponent<SwimDirectionRotator>();
    lonely->rotationSpeed = 160;
    lonely->snapImmediately = false;
    lonely->GetTransform().SetLocalRotation(30);
    Step(2);
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Warning, "Unable to find a character or enemy for velocity driven rotator"));
    EXPECT_EQ(lonely->Mob(), nullptr);
    // Two steps of 10 degrees from 30. With snapping on it would read 0, so easing is switched
    // off-snap above to make the gradual return visible.
    EXPECT_NEAR(lonely->GetTransform().LocalRotation(), 10, 1e-3f) << "eased back towards upright";
}

}  // namespace
