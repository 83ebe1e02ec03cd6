#include "character/movements/SwimmingTypes.hpp"

#include "character/movements/Breath.hpp"
#include "character/movements/SpecialMovement_DirectionalSwim.hpp"
#include "character/movements/SpecialMovement_Swim.hpp"
#include "character/movements/SwimDirectionRotator.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterSwimmingTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<SpecialMovement_Swim, SpecialMovement>("SpecialMovement_Swim")
        .Field("swimGravity", &SpecialMovement_Swim::swimGravity)
        .Field("swimTerminalVelocity", &SpecialMovement_Swim::swimTerminalVelocity)
        .Field("strokeSpeed", &SpecialMovement_Swim::strokeSpeed)
        .Field("strokeAcceleration", &SpecialMovement_Swim::strokeAcceleration)
        .Field("maxSpeedInX", &SpecialMovement_Swim::maxSpeedInX)
        .Field("xAcceleration", &SpecialMovement_Swim::xAcceleration)
        .Field("drag", &SpecialMovement_Swim::drag)
        .Field("useGroundMovementWhenGrounded", &SpecialMovement_Swim::useGroundMovementWhenGrounded);
    TypeRegistry::Component<SpecialMovement_DirectionalSwim, SpecialMovement_Swim>("SpecialMovement_DirectionalSwim")
        .Field("faceInHeldDirection", &SpecialMovement_DirectionalSwim::faceInHeldDirection)
        .Field("swimType", &SpecialMovement_DirectionalSwim::swimType)
        .Field("swimSpeed", &SpecialMovement_DirectionalSwim::swimSpeed);
    TypeRegistry::Component<Breath>("Breath")
        .Field("loseBreathMovement", &Breath::loseBreathMovement)
        .Field("maxBreath", &Breath::maxBreath)
        .Field("loseRate", &Breath::loseRate)
        .Field("gainRate", &Breath::gainRate)
        .Field("damageType", &Breath::damageType)
        .Field("damageRate", &Breath::damageRate)
        .Field("damageAmount", &Breath::damageAmount);
    TypeRegistry::Component<SwimDirectionRotator>("SwimDirectionRotator")
        .Field("rotationSpeed", &SwimDirectionRotator::rotationSpeed)
        .Field("rotateOnSurface", &SwimDirectionRotator::rotateOnSurface)
        .Field("snapImmediately", &SwimDirectionRotator::snapImmediately)
        .Field("rotationPoint", &SwimDirectionRotator::rotationPoint);
}

}  // namespace Stridekit
