#pragma once
#include <cstdint>
#include "character/core/MovementParameters.hpp"

#include "character/core/SpecialMovement.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

/// A mini-cutscene started from outside: Play(state) takes control until the animator has
/// played that state through once (or, looping, until StopAnimation or a movement of higher
/// rank takes over).
class SpecialMovement_PlayAnimation : public SpecialMovement {
public:
    static const MovementInfo& Info();

    bool loopUntilInterrupted = false;
    bool shouldApplyGravity = false;
    /// Shown instead while falling with gravity.
    AnimationState fallAnimationState = AnimationState::IDLE;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(SpecialMovement_PlayAnimation, (LoopUntilInterrupted, 0, loopUntilInterrupted),
                            (ShouldApplyGravity, 1, shouldApplyGravity), (FallAnimationState, 2, fallAnimationState))

    using SpecialMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    virtual void Play(AnimationState state);
    virtual void StopAnimation();

    bool WantsSpecialMove() override { return moveStarted; }
    bool ForceMaintainControl() override { return moveStarted; }
    void DoMove() override;
    void GainControl() override;
    void LosingControl() override;
    bool ShouldApplyGravity() const override { return shouldApplyGravity; }
    RaycastType ShouldDoBaseCollisions() const override {
        return shouldApplyGravity ? RaycastType::FOOT : RaycastType::NONE;
    }
    AnimationState GetAnimationState() const override;

    bool MoveStarted() const { return moveStarted; }

private:
    void FindAnimator();

    AnimationState animationState = AnimationState::IDLE;
    bool moveStarted = false;
    Engine::Handle<Engine::Animator> animator;
};

}  // namespace Stridekit
