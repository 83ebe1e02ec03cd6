/*
 * Makes the swim movements and two supporting components known to the type registry by name. The
 * directional swim follows the plain swim because it names it as parent.
 */
#include "character/movements/SwimmingTypes.hpp"

#include "character/movements/Breath.hpp"
#include "character/movements/SpecialMovement_DirectionalSwim.hpp"
#include "character/movements/SpecialMovement_Swim.hpp"
#include "character/movements/SwimDirectionRotator.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterSwimmingTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<SpecialMovement_Swim, SpecialMovement>("SpecialMovement_Swim");
    TypeRegistry::Component<SpecialMovement_DirectionalSwim, SpecialMovement_Swim>("SpecialMovement_DirectionalSwim");
    // Breath and the rotator are not registered as movements, so no parent is given.
    TypeRegistry::Component<Breath>("Breath");
    TypeRegistry::Component<SwimDirectionRotator>("SwimDirectionRotator");
}

}  // namespace Stridekit
