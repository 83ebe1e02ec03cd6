#pragma once
#include "character/core/AirMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

/// A jump whose height and timing belong to the animator's jump animation: while the animator's
/// "JUMP" state plays, the movement adds no vertical motion of its own (the animation moves the
/// character), steering sideways at airSpeed; when the state has played once the character
/// falls under its gravity.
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

    bool ShouldApplyGravity() const override { return !jumping; }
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

    Engine::Handle<Engine::Animator> animator;
    bool jumping = false;
    int jumpCount = 0;
    int jumpFrames = 0;
};

}  // namespace Stridekit
