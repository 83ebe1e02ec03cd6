#pragma once
#include <cstdint>
#include "character/core/MovementParameters.hpp"

#include "character/core/SpecialMovement.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

class SpecialMovementPlatform;

/// Animator-driven acrobatics on marked platforms: on a SpecialMovementPlatform offering this
/// movement's animation state, fast enough, facing the right way (and with the jump button
/// pressed, if asked), the character plays the state and, between the target start and end
/// times of the animation, is carried onto the platform's target position. Sprites have no
/// limbs to match, so the target limb stands for the whole character.
class SpecialMovement_AnimatorTargetted : public SpecialMovement {
public:
    bool requiresJumpButton = false;
    float requiredSpeed = 0;
    int32_t targetLimb = 0;
    /// Normalised times of the animation between which the character is carried to the target.
    float targetStartTime = 0;
    float targetEndTime = 1;
    AnimationState animationState = AnimationState::IDLE;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(SpecialMovement_AnimatorTargetted, (RequiresJumpButton, 0, requiresJumpButton),
                            (RequiredSpeed, 1, requiredSpeed), (TargetLimb, 2, targetLimb),
                            (TargetStartTime, 3, targetStartTime), (TargetEndTime, 4, targetEndTime),
                            (AnimationState, 5, animationState))

    using SpecialMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsSpecialMove() override;
    void DoSpecialMove() override;
    bool ForceMaintainControl() override { return moveStarted; }
    void DoMove() override;
    void LosingControl() override;
    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::NONE; }
    AnimationState GetAnimationState() const override { return animationState; }
    int FacingDirection() const override { return facingDirection; }

    bool MoveStarted() const { return moveStarted; }
    Engine::Vec3 TargetPosition() const { return targetPosition; }

private:
    void FindAnimator();
    /// The special movement platform under the character that offers this move, or none.
    SpecialMovementPlatform* OfferingPlatform() const;
    void Finish();

    Engine::Vec3 targetPosition;
    Engine::Vec3 startPosition;
    bool moveStarted = false;
    Engine::Handle<Engine::Animator> animator;
    bool rememberedRootMotion = false;
    int facingDirection = 0;
};

}  // namespace Stridekit
