/*
 * Adds the physics-based ground movements to the type registry, each with its parent and lookup
 * name. GroundMovement_Physics goes first because the other three name it as their parent.
 */
#include "character/movements/PhysicsGroundMovementTypes.hpp"

#include "character/movements/GroundMovement_AnimatorAnimationDriven.hpp"
#include "character/movements/GroundMovement_Physics.hpp"
#include "character/movements/GroundMovement_PhysicsWithLoop.hpp"
#include "character/movements/GroundMovement_PhysicsWithRun.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterPhysicsGroundMovementTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<GroundMovement_Physics, GroundMovement>("GroundMovement_Physics");
    TypeRegistry::Component<GroundMovement_PhysicsWithRun, GroundMovement_Physics>("GroundMovement_PhysicsWithRun");
    TypeRegistry::Component<GroundMovement_PhysicsWithLoop, GroundMovement_Physics>("GroundMovement_PhysicsWithLoop");
    // The animator-driven movement also descends from the physics one, so changes to
    // GroundMovement_Physics can affect it too.
    TypeRegistry::Component<GroundMovement_AnimatorAnimationDriven, GroundMovement_Physics>(
        "GroundMovement_AnimatorAnimationDriven");
}

}  // namespace Stridekit
