#include "character/movements/PhysicsGroundMovementTypes.hpp"

#include "character/movements/GroundMovement_AnimatorAnimationDriven.hpp"
#include "character/movements/GroundMovement_Physics.hpp"
#include "character/movements/GroundMovement_PhysicsWithLoop.hpp"
#include "character/movements/GroundMovement_PhysicsWithRun.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterPhysicsGroundMovementTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<GroundMovement_Physics, GroundMovement>("GroundMovement_Physics")
        .Field("acceleration", &GroundMovement_Physics::acceleration)
        .Field("maxSpeed", &GroundMovement_Physics::maxSpeed)
        .Field("friction", &GroundMovement_Physics::friction)
        .Field("useAnalogueInput", &GroundMovement_Physics::useAnalogueInput)
        .Field("slopeAccelerationFactor", &GroundMovement_Physics::slopeAccelerationFactor)
        .Field("quiesceSpeed", &GroundMovement_Physics::quiesceSpeed)
        .Field("ignoreForce", &GroundMovement_Physics::ignoreForce)
        .Field("stickToGround", &GroundMovement_Physics::stickToGround);
    TypeRegistry::Component<GroundMovement_PhysicsWithRun, GroundMovement_Physics>("GroundMovement_PhysicsWithRun")
        .Field("walkSpeed", &GroundMovement_PhysicsWithRun::walkSpeed);
    TypeRegistry::Component<GroundMovement_PhysicsWithLoop, GroundMovement_Physics>("GroundMovement_PhysicsWithLoop")
        .Field("loopSpeed", &GroundMovement_PhysicsWithLoop::loopSpeed)
        .Field("slideDownTime", &GroundMovement_PhysicsWithLoop::slideDownTime);
    TypeRegistry::Component<GroundMovement_AnimatorAnimationDriven, GroundMovement_Physics>(
        "GroundMovement_AnimatorAnimationDriven");
}

}  // namespace Stridekit
