#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/special/SpecialMovement_HangFromCeiling.hpp"

namespace Stridekit {

/// The ceiling hang that also climbs sideways along ceilings of the given layers with the
/// horizontal input. At the ceiling's end (fewer than two head rays still on it) the character
/// either drops off or stops there.
class SpecialMovement_HangFromCeilingWithClimb : public SpecialMovement_HangFromCeiling {
public:
    /// Ceilings along which the character climbs sideways; 0 means any.
    Engine::LayerMask horizontalClimbLayers = 0;
    float horizontalClimbSpeed = 0;
    /// Drop off at the ceiling's end instead of stopping there.
    bool dismountOnExtent = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(SpecialMovement_HangFromCeilingWithClimb, (HorizontalClimbLayers, 8, horizontalClimbLayers),
                            (HorizontalClimbSpeed, 9, horizontalClimbSpeed), (DismountOnExtent, 10, dismountOnExtent))

    using SpecialMovement_HangFromCeiling::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void DoMove() override;
    AnimationState GetAnimationState() const override;
    void LosingControl() override;

    bool ClimbingSideways() const { return climbingSideways; }

private:
    /// Whether the head ray farthest out in `direction` (1 right, -1 left) touches the ceiling.
    bool LeadingHeadRayOnCeiling(int direction);

    bool climbingSideways = false;
};

}  // namespace Stridekit
