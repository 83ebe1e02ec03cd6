#pragma once
#include "character/movements/GroundMovement_Digital.hpp"

namespace Stridekit {

/// The digital walk that, without input, slides to a halt instead of stopping at once.
class GroundMovement_DigitalWithSlide : public GroundMovement_Digital {
public:
    static constexpr int FrictionIndex = 1;
    static constexpr int QuiesceSpeedIndex = 2;
    static constexpr int MovementVariableCount = 3;
    static constexpr float DefaultFriction = 5;
    static constexpr float DefaultQuiesceSpeed = 0.5f;
    static const MovementInfo& Info();

    /// Drag used when the ground reports no friction of its own.
    float friction = 0;
    /// A slide slower than this stops.
    float quiesceSpeed = 0;

    using GroundMovement_Digital::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    void DoMove() override;
    AnimationState GetAnimationState() const override;
};

}  // namespace Stridekit
