#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class IPullable;

/// Pulls a pullable object: walking into one latches on, walking away pulls it along. Never
/// the default ground movement.
class GroundMovement_Pull : public GroundMovement {
public:
    /// Seconds after unlatching before the object starts to move.
    static constexpr float PullDelayTime = 0.125f;
    /// Seconds a latch holds without input before it is given up.
    static constexpr float LatchTime = 0.75f;
    static const MovementInfo& Info();

    float speed = 0;
    /// Objects heavier than this are not taken hold of (0: no limit).
    float maxWeight = 0;
    /// Heavier objects are pulled more slowly.
    bool weightAffectsSpeed = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_Pull, (Speed, 0, speed), (MaxWeight, 1, maxWeight),
                            (WeightAffectsSpeed, 2, weightAffectsSpeed))
    static constexpr MovementDataRule<GroundMovement_Pull> DataRule{
        .message = "Invalid movement data for Ground Movement Push"};

    using GroundMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    void PostCollisionDoMove() override;
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

    IPullable* Pullable() const;
    bool Latched() const { return latched; }
    int PullDirection() const { return pullDirection; }
    float InitialPullOffset() const { return initialPullOffset; }

protected:
    void Update() override;
    /// Looks along the side rays facing `input` for a pullable nearer than anything else.
    void Search(int input);

    Engine::Handle<Engine::Component> pullable;
    IPullable* pullableInterface = nullptr;
    float initialPullOffset = 0;
    int pullDirection = 0;
    bool latched = false;
    float pullDelayTimer = 0;
    float latchTimer = 0;
};

}  // namespace Stridekit
