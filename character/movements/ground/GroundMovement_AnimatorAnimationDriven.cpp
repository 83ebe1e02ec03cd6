/*
 * Updates the velocity with the inherited physics steps but makes no Translate call of its own.
 */
#include "character/movements/ground/GroundMovement_AnimatorAnimationDriven.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_AnimatorAnimationDriven::Info() {
    static const MovementInfo info("Animator/Animation Driven/Physics",
                                   "Physics ground movement whose velocity drives the animation, which moves the "
                                   "character.");
    return info;
}

void GroundMovement_AnimatorAnimationDriven::DoMove() {
    if (!character) return;
    // Drag acts first, on the velocity carried over, before this frame's input is added.
    Drag(DragFactor());
    AccelerateClampAndQuiesce(false);
}

}  // namespace Stridekit
