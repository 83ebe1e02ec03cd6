#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/wallclimb/WallMovement_WallCling.hpp"

namespace Stridekit {

/// A wall cling that climbs up with up held and slides down with down held; without vertical
/// input the cling drag holds the character in place (and the cling gravity pulls after the
/// gravity delay).
class WallMovement_WallClingAndClimb : public WallMovement_WallCling {
public:
    static const MovementInfo& Info();

    float climbUpSpeed = DefaultClimbUpSpeed;
    float slideDownSpeed = DefaultSlideDownSpeed;
    /// How fast (units per second, per second) the vertical speed settles without input.
    float clingDrag = DefaultClingDrag;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(WallMovement_WallClingAndClimb, (ClimbUpSpeed, 8, climbUpSpeed, 2.0f),
                            (SlideDownSpeed, 9, slideDownSpeed, -5.0f), (ClingDrag, 10, clingDrag, 15.0f))

    using WallMovement_WallCling::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    AnimationState GetAnimationState() const override;

protected:
    void ClingVertical(float dt) override;
    int VerticalInput() const;
};

}  // namespace Stridekit
