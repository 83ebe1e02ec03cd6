/*
 * Runs an animator-driven jump on a full character whose child object carries an Animator and the
 * 2D bridge. The jump takes its length from the clip of the JUMP state, so character, movement,
 * bridge and animator must all be connected before the first Step. One test measures height and
 * air time without root motion; the other turns root motion on and expects the movement to add no
 * rise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "character/animation/AnimatorAnimationBridge_2D.hpp"
#include "character/core/Character.hpp"
#include "character/movements/air/AirMovement_AnimatorDrivenAnimation.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "fakes/AirRig.hpp"
#include "fakes/BridgeRig.hpp"
#include "fakes/CharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;

namespace {

// The animator-driven jump on a character whose art shows its states through an animator, as
// a game sets one up: the jump state's clip (6 frames at 10 a second) times the jump.
class AnimatorDrivenJump : public TestSupport::EngineFixture {
protected:
    // Has to match the 6 frames passed to MakeStates in Build: 6 / 10 = 0.6.
    static constexpr float ClipSeconds = 0.6f;

    void Build(bool rootMotion) {
        dt = 1.0f / 60.0f;
        MakeFloor(*world, 0);
        // Runs while the character is being put together, so the air movement, animator and bridge
        // are all present when it starts.
        rig = AirRig::Make(*world, {0, 0}, {}, [&](Engine::SceneObject& o) {
            air = o.AddComponent<AirMovement_AnimatorDrivenAnimation>();
            air->airSpeed = 3;
            air->groundedLeeway = 0.1f;
            Engine::SceneObject* art = world->CreateObject("Art");
            art->GetTransform().SetParent(&o.GetTransform(), false);
            animator = art->AddComponent<Engine::Animator>();
            animator->SetRuntimeController(MakeStates({"IDLE", "WALK", "JUMP", "AIRBORNE", "FALL"}, 6, false));
            animator->applyRootMotion = rootMotion;
            art->AddComponent<AnimatorAnimationBridge_2D>();
        });
        Step(3);
        ASSERT_EQ(rig->character->ActiveMovement(), rig->walk);
    }
    // DOWN lasts for exactly one frame and then turns to HELD, so the jump is not pressed again.
    void PressJump() {
        rig->Jump(ButtonState::DOWN);
        Step();
        rig->Jump(ButtonState::HELD);
    }

    std::unique_ptr<AirRig> rig;
    AirMovement_AnimatorDrivenAnimation* air = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorDrivenJump, TheJumpRisesAndComesBackDownOverItsClip) {
    Build(false);
    PressJump();
    ASSERT_TRUE(air->Jumping());
    EXPECT_EQ(rig->character->ActiveMovement(), air);
    float highest = 0;
    int airborneFrames = 0;
    // Landing is looked for only after the first six frames, so the ground at take-off cannot end
    // the loop. The cap of 120 frames is 2 s, well over the 0.6 s clip.
    for (int i = 0; i < 120 && !(i > 5 && rig->character->ActiveMovement() == rig->walk); ++i) {
        Step();
        highest = std::max(highest, rig->Position().y);
        if (rig->Position().y > 1e-3f) ++airborneFrames;
    }
    // Leaving at g * T / 2 under gravity g: back at the take-off height after T, having risen
    // g * T^2 / 8 (0.9 for gravity 20 and 0.6 s).
    EXPECT_NEAR(highest, 20 * ClipSeconds * ClipSeconds / 8, 0.08f) << "a jump, not a hover";
    // 0.6 s is 36 frames of 1/60 s, and the tolerance allows about 6 either way.
    EXPECT_NEAR(airborneFrames * dt, ClipSeconds, 0.1f);
    EXPECT_EQ(rig->character->ActiveMovement(), rig->walk) << "landed";
    EXPECT_NEAR(rig->Position().y, 0, 1e-3f);
}

TEST_F(AnimatorDrivenJump, AnAnimationThatMovesTheCharacterItselfGetsNoRiseOfTheMovementsOwn) {
    Build(true);
    PressJump();
    ASSERT_TRUE(air->Jumping());
    // Ten frames are about 0.17 s, well inside the clip, so the jump has to be running still.
    // Gravity must be off, or it would pull on a character that was given no upward speed.
    Step(10);
    EXPECT_TRUE(air->Jumping()) << "the jump plays its clip";
    EXPECT_FALSE(air->ShouldApplyGravity());
    EXPECT_NEAR(rig->character->Velocity().y, 0, 1e-6f);
    EXPECT_NEAR(rig->Position().y, 0, 1e-3f) << "the animation, not the movement, lifts it";
}

}  // namespace
