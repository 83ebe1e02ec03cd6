#pragma once
#include "character/core/AirMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

/// A jump whose height and timing belong to the animator's jump animation, steering sideways at
/// airSpeed. The jump lasts while the animator's "JUMP" state plays once. When the animator moves
/// the character itself (root motion) the movement adds no vertical motion of its own; sprite
/// clips carry no motion, so otherwise the jump leaves the ground at the speed that brings the
/// character back to its take-off height, under its gravity, as the clip ends (so the clip's
/// length sets both the timing and the height). After the state the character falls as usual.
class AirMovement_AnimatorDrivenAnimation : public AirMovement {
public:
    static const MovementInfo& Info();

    float airSpeed = 0;
    float groundedLeeway = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_AnimatorDrivenAnimation, (AirSpeed, 0, airSpeed),
                            (GroundedLeeway, 1, groundedLeeway))

    using AirMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return !(jumping && AnimationMovesCharacter()); }
    bool WantsJump() override;
    void DoJump() override;
    void DoOverridenJump(float newHeight, int jumpCount) override;
    void DoMove() override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    bool ForceMaintainControl() override { return jumping; }
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int AnimationPriority() const override { return jumping ? 5 : 0; }
    int FacingDirection() const override;

    bool Jumping() const { return jumping; }

protected:
    void FindAnimator();
    /// Whether the animator moves the character (root motion) rather than the jump's speed.
    bool AnimationMovesCharacter() const;
    /// Seconds the animator's "JUMP" state takes to play once; 0 without one.
    float JumpStateLength() const;

    Engine::Handle<Engine::Animator> animator;
    bool jumping = false;
    int jumpCount = 0;
    int jumpFrames = 0;
};

}  // namespace Stridekit
