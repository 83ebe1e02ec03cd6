#pragma once
#include "character/movements/SpecialMovement_HangFromCeiling.hpp"

namespace Stridekit {

/// The ceiling hang that also climbs sideways along ceilings of the given layers with the
/// horizontal input. At the ceiling's end (fewer than two head rays still on it) the character
/// either drops off or stops there.
class SpecialMovement_HangFromCeilingWithClimb : public SpecialMovement_HangFromCeiling {
public:
    static constexpr int HorizontalClimbLayersIndex = 8;
    static constexpr int HorizontalClimbSpeedIndex = 9;
    static constexpr int DismountOnExtentIndex = 10;
    static constexpr int MovementVariableCount = 11;

    /// Ceilings along which the character climbs sideways; 0 means any.
    int32_t horizontalClimbLayers = 0;
    float horizontalClimbSpeed = 0;
    /// Drop off at the ceiling's end instead of stopping there.
    bool dismountOnExtent = false;

    using SpecialMovement_HangFromCeiling::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void DoMove() override;
    AnimationState GetAnimationState() const override;
    void LosingControl() override;

    bool ClimbingSideways() const { return climbingSideways; }

private:
    bool climbingSideways = false;
};

}  // namespace Stridekit
