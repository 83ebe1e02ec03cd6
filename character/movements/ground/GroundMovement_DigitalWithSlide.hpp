#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"

namespace Stridekit {

/// The digital walk that, without input, slides to a halt instead of stopping at once.
class GroundMovement_DigitalWithSlide : public GroundMovement_Digital {
public:
    static const MovementInfo& Info();

    /// Drag used when the ground reports no friction of its own.
    float friction = DefaultFriction;
    /// A slide slower than this stops.
    float quiesceSpeed = DefaultQuiesceSpeed;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_DigitalWithSlide, (Speed, 0, speed), (Friction, 1, friction, 5),
                            (QuiesceSpeed, 2, quiesceSpeed, 0.5f))
    static constexpr MovementDataRule<GroundMovement_DigitalWithSlide> DataRule{.message = "Invalid mvoement data"};

    using GroundMovement_Digital::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    void DoMove() override;
    AnimationState GetAnimationState() const override;
};

}  // namespace Stridekit
