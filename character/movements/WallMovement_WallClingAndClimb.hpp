#pragma once
#include "character/movements/WallMovement_WallCling.hpp"

namespace Stridekit {

/// A wall cling that climbs up with up held and slides down with down held; without vertical
/// input the cling drag holds the character in place (and the cling gravity pulls after the
/// gravity delay).
class WallMovement_WallClingAndClimb : public WallMovement_WallCling {
public:
    static constexpr int ClimbUpSpeedIndex = 8;
    static constexpr int SlideDownSpeedIndex = 9;
    static constexpr int ClingDragIndex = 10;
    static constexpr int MovementVariableCount = 11;

    static constexpr float DefaultClimbUpSpeed = 2.0f;
    static constexpr float DefaultSlideDownSpeed = -5.0f;
    static constexpr float DefaultClingDrag = 15.0f;

    static const MovementInfo& Info();

    float climbUpSpeed = 0;
    float slideDownSpeed = 0;
    /// How fast (units per second, per second) the vertical speed settles without input.
    float clingDrag = 0;

    using WallMovement_WallCling::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    AnimationState GetAnimationState() const override;

protected:
    void ClingVertical(float dt) override;
    int VerticalInput() const;
};

}  // namespace Stridekit
