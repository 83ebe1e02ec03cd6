/*
 * Enters the air movement components in the engine's type registry, each under a string equal to
 * its class name and paired with one base class. A single function does all of it and keeps no
 * state of its own. Where the base is another movement rather than AirMovement, that base has its
 * own entry further up, so the list runs from general to derived.
 */
#include "character/movements/air/AirMovementTypes.hpp"

#include "character/movements/air/AirMovement_AnimatorDrivenAnimation.hpp"
#include "character/movements/air/AirMovement_CrouchJump.hpp"
#include "character/movements/air/AirMovement_DelayedJump.hpp"
#include "character/movements/air/AirMovement_Digital.hpp"
#include "character/movements/air/AirMovement_DigitalNoDirChange.hpp"
#include "character/movements/air/AirMovement_Digital_V2.hpp"
#include "character/movements/air/AirMovement_DoubleJumpJetpack.hpp"
#include "character/movements/air/AirMovement_Float.hpp"
#include "character/movements/air/AirMovement_Fly.hpp"
#include "character/movements/air/AirMovement_JetPack.hpp"
#include "character/movements/air/AirMovement_Physics.hpp"
#include "character/movements/air/AirMovement_TeleportJump.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/air/AirMovement_VariableDoubleJumpOnly.hpp"
#include "character/movements/air/AirMovement_VariableWithDoubleJump.hpp"
#include "character/movements/air/AirMovement_VariableWithInertia.hpp"
#include "character/movements/air/AirMovement_VariableWithInertiaAndDouble.hpp"
#include "character/movements/air/AirMovement_VariableWithInertiaV2.hpp"
#include "character/movements/air/AirMovement_Wrapper.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// A new air movement needs its include above and an entry here. Keep the string equal to the class
// name, as the existing entries do, and place the entry below that of its base.
void RegisterAirMovementTypes() {
    using Engine::TypeRegistry;
    // The first template argument is the component class, the second the base it is registered
    // with; AirMovement itself gets no entry here.
    TypeRegistry::Component<AirMovement_Variable, AirMovement>("AirMovement_Variable");
    TypeRegistry::Component<AirMovement_Digital, AirMovement>("AirMovement_Digital");
    TypeRegistry::Component<AirMovement_Digital_V2, AirMovement_Digital>("AirMovement_Digital_V2");
    TypeRegistry::Component<AirMovement_DigitalNoDirChange, AirMovement>("AirMovement_DigitalNoDirChange");
    TypeRegistry::Component<AirMovement_VariableDoubleJumpOnly, AirMovement>("AirMovement_VariableDoubleJumpOnly");
    TypeRegistry::Component<AirMovement_VariableWithDoubleJump, AirMovement>("AirMovement_VariableWithDoubleJump");
    TypeRegistry::Component<AirMovement_VariableWithInertia, AirMovement_Variable>("AirMovement_VariableWithInertia");
    // Last link of a chain: AirMovement_Variable, then VariableWithInertia, then this one, each
    // entered after the one it builds on.
    TypeRegistry::Component<AirMovement_VariableWithInertiaV2, AirMovement_VariableWithInertia>(
        "AirMovement_VariableWithInertiaV2");
    // The base here is the double jump variant, not VariableWithInertia, although the name shares
    // parts with both.
    TypeRegistry::Component<AirMovement_VariableWithInertiaAndDouble, AirMovement_VariableWithDoubleJump>(
        "AirMovement_VariableWithInertiaAndDouble");
    TypeRegistry::Component<AirMovement_Physics, AirMovement>("AirMovement_Physics");
    TypeRegistry::Component<AirMovement_AnimatorDrivenAnimation, AirMovement>("AirMovement_AnimatorDrivenAnimation");
    TypeRegistry::Component<AirMovement_Float, AirMovement>("AirMovement_Float");
    TypeRegistry::Component<AirMovement_Fly, AirMovement>("AirMovement_Fly");
    TypeRegistry::Component<AirMovement_JetPack, AirMovement>("AirMovement_JetPack");
    TypeRegistry::Component<AirMovement_DoubleJumpJetpack, AirMovement_JetPack>("AirMovement_DoubleJumpJetpack");
    TypeRegistry::Component<AirMovement_TeleportJump, AirMovement>("AirMovement_TeleportJump");
    TypeRegistry::Component<AirMovement_Wrapper, AirMovement>("AirMovement_Wrapper");
    // This entry and the next name the wrapper as base, because both classes extend its handling
    // of the default air movement.
    TypeRegistry::Component<AirMovement_DelayedJump, AirMovement_Wrapper>("AirMovement_DelayedJump");
    TypeRegistry::Component<AirMovement_CrouchJump, AirMovement_Wrapper>("AirMovement_CrouchJump");
}

}  // namespace Stridekit
