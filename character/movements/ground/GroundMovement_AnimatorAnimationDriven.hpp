#pragma once
#include "character/movements/ground/GroundMovement_Physics.hpp"

namespace Stridekit {

/// The physics ground movement's velocity without its move: drag, input, the speed limit and
/// quiescence are computed as usual, and the character's position is left to its animation.
class GroundMovement_AnimatorAnimationDriven : public GroundMovement_Physics {
public:
    static const MovementInfo& Info();

    void DoMove() override;
};

}  // namespace Stridekit
