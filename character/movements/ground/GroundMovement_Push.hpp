#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class IPushable;

/// Pushes a pushable object: walking into one moves it along while the character walks by its
/// default ground movement. Never the default ground movement.
class GroundMovement_Push : public GroundMovement {
public:
    /// No push while the character moves up or down faster than this.
    static constexpr float MaxYVelocity = 0.525f;
    static const MovementInfo& Info();

    /// The object moves at the character's walking speed times this.
    float speedAdjustment = 0;
    /// Objects heavier than this are not pushed (0: no limit).
    float maxWeight = 0;
    bool weightAffectsSpeed = false;
    /// Hand the push to the object as a force instead of a move.
    bool pushAsForce = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_Push, (SpeedAdjustment, 0, speedAdjustment), (MaxWeight, 1, maxWeight),
                            (WeightAffectsSpeed, 2, weightAffectsSpeed), (PushAsForce, 3, pushAsForce))
    static constexpr MovementDataRule<GroundMovement_Push> DataRule{
        .message = "Invalid movement data for Ground Movement Push"};

    using GroundMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    void PostCollisionDoMove() override;
    void LosingControl() override;
    bool PreventXVelocityReset() const override { return true; }
    AnimationState GetAnimationState() const override { return AnimationState::PUSH; }
    int FacingDirection() const override { return pushDirection; }

    IPushable* Pushable() const;
    int PushDirection() const { return pushDirection; }

protected:
    Engine::Handle<Engine::Component> pushable;
    IPushable* pushableInterface = nullptr;
    int pushDirection = 0;
    float pushOffset = 0;

private:
    void Forget();
};

}  // namespace Stridekit
