/*
 * Exercises hanging from a ceiling, climbing up through it and climbing sideways along it, by
 * stepping a live character and setting its fake input. HangFixture builds the same scene for both
 * hang types, and Build must run before anything else and again whenever a test replaces the
 * world. Settings are changed after Build and before the first step, because the character stands
 * with its head rays already touching the ceiling and grabs it within a few frames. From then on
 * the tests follow the hang's state, which runs from HANG to a drop or through the climb and
 * launch states, and back to NONE once control is released.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "character/core/Platform.hpp"
#include "character/movements/special/SpecialMovement_GrapplingHook.hpp"
#include "character/movements/special/SpecialMovement_HangFromCeiling.hpp"
#include "character/movements/special/SpecialMovement_HangFromCeilingWithClimb.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "fakes/BridgeRig.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

// The character's rays are cast against layers 0, 4 and 8 to 15 only.
constexpr int kCeilingLayer = 4;
// A layer that no box here is on; masks made of it alone must therefore match nothing.
constexpr int kOtherLayer = 9;
/// The head rays reach 0.1 above the head (at 2): a ceiling whose underside is at 2.05 is touched.
constexpr float kCeilingBottom = 2.05f;

// Accepts every character that touches it, so a grab of this ceiling also makes it the character's
// parent.
class CarryingPlatform : public Platform {
public:
    bool CustomCollide(PlatformCollisionArgs&) override { return true; }
};

/// A character standing on a floor under a ceiling, with a ceiling hang (of type H) first in its
/// movement list. The ceiling is on its own layer, which the character's rays see.
template <class H> class HangFixture : public TestSupport::EngineFixture {
protected:
    // The masks have to include the ceiling's layer, or the head rays would not report it. The
    // floor's top is at 0, where the feet start, so the character is at rest while it waits for
    // the grab.
    void Build(float ceilingX = 0, float ceilingWidth = 4, bool withAnimator = false, bool withGrapple = false) {
        rig = LiveCharacterRig::Make(*world, {0, 0}, [&](Engine::SceneObject& o) {
            o.GetComponent<Character>()->layerMask = 1 | (1 << kCeilingLayer);
            o.GetComponent<Character>()->geometryLayerMask = 1 | (1 << kCeilingLayer);
            hang = o.AddComponent<H>();
            if (withGrapple) grapple = o.AddComponent<SpecialMovement_GrapplingHook>();
        });
        MakeFloor(*world, 0.0f);
        // The centre lies half the box's height of 0.5 above the underside, which puts the
        // underside at 2.05.
        ceiling = MakeBox(*world, {ceilingX, kCeilingBottom + 0.25f}, {ceilingWidth, 0.5f}, kCeilingLayer, "Ceiling");
        // The climb waits for these states by name, so tests that climb need them; plain hanging
        // works without an animator.
        if (withAnimator) {
            Engine::SceneObject* art = world->CreateObject("Art");
            art->GetTransform().SetParent(&rig.character->GetTransform(), false);
            animator = art->AddComponent<Engine::Animator>();
            animator->SetRuntimeController(
                MakeStates({"IDLE", "CEILING_HANG", "CEILING_CLIMB", "CEILING_CLIMB_LAUNCH"}, 5, false));
        }
    }

    // Both parts matter: during a drop or a climb the hang still has control but is in another
    // state.
    bool Hanging() const { return rig.character->ActiveMovement() == hang && hang->State() == CeilingHangState::HANG; }

    /// Steps until the hang has control, at most `frames` frames; the number of frames taken.
    int StepUntilHanging(int frames = 10) {
        for (int i = 1; i <= frames; ++i) {
            Step();
            if (Hanging()) return i;
        }
        return -1;
    }

    // Direction and button state are set together, because a new press is told from a held one by
    // the state DOWN. Both keep their values until the test changes them.
    void PressDown(bool down) {
        rig.input->verticalDigital = down ? -1 : 0;
        rig.input->verticalState = down ? ButtonState::DOWN : ButtonState::NONE;
    }

    // These point into the world and are refilled by Build, so after replacing the world they must
    // not be used until Build has run. The grapple and the animator are set only when Build is
    // asked for them.
    LiveCharacterRig rig;
    H* hang = nullptr;
    SpecialMovement_GrapplingHook* grapple = nullptr;
    Engine::BoxCollider2D* ceiling = nullptr;
    Engine::Animator* animator = nullptr;
};

using CeilingHang = HangFixture<SpecialMovement_HangFromCeiling>;
using CeilingHangWithClimb = HangFixture<SpecialMovement_HangFromCeilingWithClimb>;

TEST_F(CeilingHang, ACeilingIsGrabbedOnlyWhenTwoHeadRaysTouchIt) {
    struct Case {
        const char* name;
        float x;
        float width;
        bool grabbed;
    };
    // The head rays are at x -0.4, 0 and 0.4.
    const Case cases[] = {
        {"all three rays", 0, 4, true},
        {"two rays", -0.2f, 0.6f, true},
        {"one ray", -0.4f, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so that no ceiling or character of the case before is left.
        world = std::make_unique<Engine::World>();
        Build(c.x, c.width);
        // A fixed number of frames instead of StepUntilHanging, since one case expects that no
        // grab happens. The second ceiling spans x -0.5 to 0.1 and covers the rays at -0.4 and 0;
        // the third spans -0.5 to -0.3 and covers one.
        Step(6);
        EXPECT_EQ(Hanging(), c.grabbed);
        EXPECT_EQ(rig.character->ActiveMovement() == hang, c.grabbed);
        if (c.grabbed) {
            EXPECT_EQ(hang->CurrentHeadCollider(), ceiling);
            EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CEILING_HANG);
        }
    }
}

TEST_F(CeilingHang, AGrabLiftsByYOffsetStopsAndHoldsWithoutGravity) {
    Build();
    hang->yOffset = 0.2f;
    ASSERT_GT(StepUntilHanging(), 0);
    EXPECT_NEAR(rig.Position().y, 0.2f, 1e-4f);
    EXPECT_EQ(rig.character->Velocity(), Vec2(0, 0));
    EXPECT_FALSE(hang->ShouldApplyGravity());
    // HEAD is left out. The lift of 0.2 takes the head to 2.2, above the underside at 2.05, and a
    // head pass would push the character back down.
    EXPECT_EQ(hang->ShouldDoBaseCollisions(), RaycastType::SIDES | RaycastType::FOOT);
    Step(20);
    EXPECT_TRUE(Hanging());
    EXPECT_NEAR(rig.Position().y, 0.2f, 1e-4f) << "no fall while hanging";
}

TEST_F(CeilingHang, PressingDownDropsAndNoNewHangIsTakenForFallTime) {
    for (float fallTime : {0.31f, 0.51f}) {
        SCOPED_TRACE(fallTime);
        world = std::make_unique<Engine::World>();
        Build();
        hang->fallTime = fallTime;
        ASSERT_GT(StepUntilHanging(), 0);

        PressDown(true);
        // One frame with the button down is enough to drop and hand control to the air movement.
        // The press is then released, so it cannot end the next hang as well.
        Step();
        EXPECT_EQ(hang->State(), CeilingHangState::NONE) << "losing control ends the drop";
        EXPECT_EQ(rig.character->ActiveMovement(), rig.air);
        PressDown(false);

        // The character lands under the ceiling within a few frames; the hang waits for fallTime.
        const int blocked = static_cast<int>(fallTime / dt);
        for (int frame = 1; frame < blocked; ++frame) {
            Step();
            ASSERT_FALSE(Hanging()) << "re-hung after " << frame << " frames";
        }
        const int more = StepUntilHanging(3);
        EXPECT_GT(more, 0) << "hangs again once fallTime has passed";
    }
}

TEST_F(CeilingHang, FallingFastGrabsOnlyFromAGrapplingHook) {
    Build(0, 4, false, true);
    // Switched off, it does not take control by itself, so each question below meets the movement
    // and speeds set for its case.
    hang->SetEnabled(false);  // asked directly below
    Step(3);
    struct Case {
        float previousY;
        float currentY;
        bool onHook;
        bool wants;
    };
    // Off the hook a grab is refused when the previous speed was a fast fall and the current one
    // is not clearly upward: after -2, a speed of 0.5 is refused and 1 accepted. After a slow -0.5
    // even -2 is accepted. On the hook the speed does not matter.
    const Case cases[] = {
        {-2, -2, false, false},   {-2, 0.5f, false, false}, {-2, 1, false, true},
        {-0.5f, -2, false, true}, {-2, -2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previousY << " " << c.currentY << " " << c.onHook);
        // The cast gives both branches of the conditional a common type, since the two movements
        // are of different classes.
        rig.character->MakeActive(c.onHook ? static_cast<Movement*>(grapple) : rig.air);
        rig.character->SetPreviousVelocity({0, c.previousY});
        rig.character->SetVelocity({0, c.currentY});
        EXPECT_EQ(hang->WantsSpecialMove(), c.wants);
        // Asking is free of side effects: a yes does not yet start the hang.
        EXPECT_EQ(hang->State(), CeilingHangState::NONE);
    }
}

TEST_F(CeilingHang, HangableLayersAreTestedByMembership) {
    struct Case {
        const char* name;
        int32_t mask;
        bool grabbed;
    };
    // A mask of 0 stands for any layer. The two-layer mask is 16 + 512 = 528, which contains the
    // ceiling's bit 16 but is not equal to it, so a comparison for equality would fail this case.
    const Case cases[] = {
        {"any layer", 0, true},
        {"the ceiling's layer", 1 << kCeilingLayer, true},
        {"two layers, one the ceiling's", (1 << kCeilingLayer) | (1 << kOtherLayer), true},
        {"another layer", 1 << kOtherLayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<Engine::World>();
        Build();
        hang->hangableLayers = c.mask;
        Step(6);
        EXPECT_EQ(Hanging(), c.grabbed);
    }
}

TEST_F(CeilingHang, APlatformCeilingThatAcceptsCarriesTheHangingCharacter) {
    Build();
    ceiling->Owner().AddComponent<CarryingPlatform>();
    ASSERT_GT(StepUntilHanging(), 0);
    EXPECT_EQ(rig.character->ParentPlatform(), ceiling->Owner().GetComponent<Platform>());
    EXPECT_EQ(rig.character->ParentRaycastType(), RaycastType::HEAD);
    // While hanging, the character runs the side and foot passes only. The parent was taken by a
    // HEAD ray, and passes of other types do not release it.
    Step(5);
    EXPECT_NE(rig.character->ParentPlatform(), nullptr) << "the sides and feet passes keep the parent";
}

TEST_F(CeilingHang, UpOutsideTheClimbableLayersKeepsHanging) {
    struct Case {
        const char* name;
        bool canClimb;
        int32_t climbable;
        CeilingHangState expected;
    };
    // Climbing needs canClimb as well as a matching layer, and a mask of 0 again means any. An up
    // press that does not qualify is ignored and does not end the hang.
    const Case cases[] = {
        {"cannot climb", false, 0, CeilingHangState::HANG},
        {"another layer", true, 1 << kOtherLayer, CeilingHangState::HANG},
        {"the ceiling's layer among two", true, (1 << kOtherLayer) | (1 << kCeilingLayer),
         CeilingHangState::CLIMB_START},
        {"any layer", true, 0, CeilingHangState::CLIMB_START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<Engine::World>();
        Build(0, 4, true);
        hang->canClimb = c.canClimb;
        hang->climbableLayers = c.climbable;
        ASSERT_GT(StepUntilHanging(), 0);
        rig.input->verticalDigital = 1;
        rig.input->verticalState = ButtonState::DOWN;
        Step();
        EXPECT_EQ(hang->State(), c.expected);
        EXPECT_EQ(rig.character->ActiveMovement(), hang);
        // The fake input does not turn a press into a hold by itself, so the test does it before
        // the second frame.
        rig.input->verticalState = ButtonState::HELD;
        Step();
        EXPECT_EQ(hang->State(), c.expected) << "held up is no new press; the climb waits for its animation";
    }
}

TEST_F(CeilingHang, AClimbFollowsTheAnimatorThroughClimbAndLaunch) {
    Build(0, 4, true);
    hang->canClimb = true;
    // Both offsets count from the grab: the climb begins at the grab position plus the first, and
    // the launch at that plus the second, so the height ends at 1 + 1.5 = 2.5 above the grab.
    hang->climbStartOffset = {0, 1};
    hang->climbEndOffset = {0.5f, 1.5f};
    ASSERT_GT(StepUntilHanging(), 0);
    const Vec2 grabbed = rig.Position();
    rig.input->verticalDigital = 1;
    rig.input->verticalState = ButtonState::DOWN;
    Step();
    rig.input->verticalDigital = 0;
    rig.input->verticalState = ButtonState::NONE;
    ASSERT_EQ(hang->State(), CeilingHangState::CLIMB_START);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CEILING_CLIMB);
    Step(3);
    EXPECT_EQ(hang->State(), CeilingHangState::CLIMB_START) << "waits for the animator";

    // The hang only sets the character's animation state; the test plays the matching animator
    // state by hand to let the climb go on.
    animator->Play("CEILING_CLIMB");
    Step();
    EXPECT_EQ(hang->State(), CeilingHangState::CLIMBING);
    EXPECT_NEAR(rig.Position().x, grabbed.x, 1e-4f);
    EXPECT_NEAR(rig.Position().y, grabbed.y + 1, 1e-4f);
    int frames = 0;
    // The limit of 100 frames turns a climb that never ends into a failed check instead of an
    // endless loop.
    while (hang->State() == CeilingHangState::CLIMBING && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(hang->State(), CeilingHangState::LAUNCH_START);
    EXPECT_NEAR(frames, 0.5f / dt, 2) << "one pass of the half-second climb";
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CEILING_CLIMB_LAUNCH);

    animator->Play("CEILING_CLIMB_LAUNCH");
    Step();
    EXPECT_EQ(hang->State(), CeilingHangState::LAUNCH);
    EXPECT_NEAR(rig.Position().x, grabbed.x + 0.5f, 1e-4f);
    EXPECT_NEAR(rig.Position().y, grabbed.y + 2.5f, 1e-4f);
    for (frames = 0; hang->State() == CeilingHangState::LAUNCH && frames < 100; ++frames) Step();
    // Leaving LAUNCH and giving up control may fall in different frames, so one more step is run
    // before the hang is expected to be reset.
    Step();
    EXPECT_EQ(hang->State(), CeilingHangState::NONE) << "done, control released and the hang reset";
    EXPECT_NE(rig.character->ActiveMovement(), hang);
}

TEST_F(CeilingHang, FacingIsTheConfiguredDirectionOrTheSpeedsSign) {
    Build();
    Step();
    struct Case {
        int32_t configured;
        float vx;
        int expected;
    };
    // A configured direction other than 0 wins over the speed: -1 with a speed of 2 still faces
    // left. With 0 the sign of the speed decides, and standing still gives 0.
    for (const Case& c : {Case{0, 2, 1}, Case{0, -2, -1}, Case{0, 0, 0}, Case{-1, 2, -1}, Case{1, -2, 1}}) {
        hang->facingDirection = c.configured;
        rig.character->SetVelocity({c.vx, 0});
        EXPECT_EQ(hang->FacingDirection(), c.expected) << c.configured << " " << c.vx;
    }
}

TEST_F(CeilingHang, MovementDataIsReadAtItsIndices) {
    Build();
    MovementData data(SpecialMovement_HangFromCeiling::MovementVariableCount);
    data[0].floatValue = 0.4f;
    data[1].floatValue = 0.3f;
    data[2].boolValue = true;
    data[3].vector2Value = {1, 2};
    data[4].vector2Value = {3, 4};
    data[5].intValue = 8;
    data[6].intValue = -1;
    data[7].intValue = 16;
    hang->Init(*rig.character, data);
    EXPECT_EQ(hang->fallTime, 0.4f);
    EXPECT_EQ(hang->yOffset, 0.3f);
    EXPECT_TRUE(hang->canClimb);
    EXPECT_EQ(hang->climbStartOffset, Vec2(1, 2));
    EXPECT_EQ(hang->climbEndOffset, Vec2(3, 4));
    EXPECT_EQ(hang->climbableLayers, 8);
    EXPECT_EQ(hang->facingDirection, -1);
    EXPECT_EQ(hang->hangableLayers, 16);
    EXPECT_FALSE(console.Contains("Invalid movement data."));

    data.pop_back();
    // A new value in an entry that still exists would show up in fallTime if the data were read
    // before its length is checked.
    data[0].floatValue = 9;
    hang->Init(*rig.character, data);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Invalid movement data."));
    EXPECT_EQ(hang->fallTime, 0.4f) << "short data changes nothing";
}

TEST_F(CeilingHangWithClimb, ClimbsSidewaysAlongTheCeilingAndStopsAtItsEnd) {
    Build(0, 2);  // the ceiling spans x -1 to 1
    hang->horizontalClimbSpeed = 2;
    ASSERT_GT(StepUntilHanging(), 0);
    rig.input->horizontalDigital = 1;
    const float x0 = rig.Position().x;
    Step(5);
    // Speed times time, with movement from the first frame of input: 5 frames at 2 units per
    // second.
    EXPECT_NEAR(rig.Position().x - x0, 5 * 2 * dt, 1e-4f);
    EXPECT_TRUE(hang->ClimbingSideways());
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CEILING_CLIMB_HORIZONTAL);
    EXPECT_EQ(hang->FacingDirection(), 1);
    Step(60);
    EXPECT_TRUE(Hanging()) << "stops at the end";
    // The leading head ray (at +0.4), the hand the climb reaches with, stays under the
    // ceiling's end at 1.
    EXPECT_LE(rig.Position().x, 0.6f + 1e-4f);
    EXPECT_GT(rig.Position().x, 0.5f);
    // Letting go of the direction ends the sideways climb but not the hang; just the animation and
    // the climbing flag change.
    rig.input->horizontalDigital = 0;
    Step();
    EXPECT_FALSE(hang->ClimbingSideways());
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CEILING_HANG);
}

TEST_F(CeilingHangWithClimb, DismountsAtTheCeilingsEndWhenAsked) {
    Build(0, 2);
    hang->horizontalClimbSpeed = 2;
    hang->dismountOnExtent = true;
    hang->fallTime = 0.5f;
    ASSERT_GT(StepUntilHanging(), 0);
    rig.input->horizontalDigital = 1;
    int frames = 0;
    while (rig.character->ActiveMovement() == hang && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_NE(rig.character->ActiveMovement(), hang);
    EXPECT_EQ(hang->State(), CeilingHangState::NONE);
    // The timer counts down from fallTime, so a value above 0.4 out of 0.5 shows that the drop has
    // only just begun.
    EXPECT_GT(hang->FallTimer(), 0.4f) << "let go just now";
    // The leading ray is 0.4 ahead of the centre and leaves the ceiling, which ends at 1, when the
    // centre passes 0.6.
    EXPECT_GT(rig.Position().x, 0.5f) << "at the ceiling's end, the leading hand past it";
    EXPECT_LT(rig.Position().x, 0.7f);
}

TEST_F(CeilingHangWithClimb, ADismountWithoutFallTimeStillLetsGo) {
    Build(0, 2);
    hang->horizontalClimbSpeed = 2;
    hang->dismountOnExtent = true;
    hang->fallTime = 0;
    ASSERT_GT(StepUntilHanging(), 0);
    rig.input->horizontalDigital = 1;
    int frames = 0;
    // Stops in the frame in which the drop begins, while the hang may still have control, so that
    // the step below can show the release on its own.
    while (hang->State() != CeilingHangState::DROP && frames < 100) {
        Step();
        ++frames;
    }
    ASSERT_EQ(hang->State(), CeilingHangState::DROP);
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), hang) << "a drop is never held on to";
    EXPECT_EQ(hang->State(), CeilingHangState::NONE);
}

TEST_F(CeilingHangWithClimb, OnlyCeilingsOfTheClimbLayersAreClimbedAlong) {
    struct Case {
        int32_t layers;
        bool moves;
    };
    // The second mask is 16 + 1 and matches by the ceiling's bit. With another layer the character
    // stays where it is but keeps hanging, because this mask limits the sideways climb and not the
    // grab.
    for (const Case& c : {Case{0, true}, Case{(1 << kCeilingLayer) | 1, true}, Case{1 << kOtherLayer, false}}) {
        SCOPED_TRACE(c.layers);
        world = std::make_unique<Engine::World>();
        Build();
        hang->horizontalClimbSpeed = 2;
        hang->horizontalClimbLayers = c.layers;
        ASSERT_GT(StepUntilHanging(), 0);
        rig.input->horizontalDigital = -1;
        const float x0 = rig.Position().x;
        // Three frames are far too few to reach the end of the ceiling at x -2, so the end cannot
        // be what stops the character.
        Step(3);
        EXPECT_EQ(rig.Position().x < x0 - 0.05f, c.moves);
        EXPECT_TRUE(Hanging());
    }
}

TEST_F(CeilingHangWithClimb, ReadsItsThreeEntriesAfterTheHangsEight) {
    Build();
    MovementData data(SpecialMovement_HangFromCeilingWithClimb::MovementVariableCount);
    data[0].floatValue = 0.25f;
    data[8].intValue = 4;
    data[9].floatValue = 3;
    data[10].boolValue = true;
    hang->Init(*rig.character, data);
    EXPECT_EQ(hang->fallTime, 0.25f);
    EXPECT_EQ(hang->horizontalClimbLayers, 4);
    EXPECT_EQ(hang->horizontalClimbSpeed, 3.0f);
    EXPECT_TRUE(hang->dismountOnExtent);
    // Ten entries would still cover the hang's own eight, so the unchanged fallTime below shows
    // that the full length is checked before any of those are stored.
    data.resize(10);
    data[0].floatValue = 1;
    hang->Init(*rig.character, data);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Invalid movement data."));
    EXPECT_EQ(hang->fallTime, 0.25f);
}

}  // namespace
