/*
 * Fills the engine's type registry with the character types, tying each C++ type to the name it is
 * registered under. Plain data goes in as a record and anything attached to an object as a
 * component, with a second template argument where a base type is named. The shared bases come
 * first, and the separate lists for input, movements, health, attacks and animation are called at
 * the end. Nothing is kept here: all the effect lies in the registry and, for one message, in the
 * message table.
 */
#include "character/CharacterTypes.hpp"

#include "engine/Messages.hpp"

#include "character/animation/AnimationBridgeTypes.hpp"
#include "character/attacks/AttackTypes.hpp"
#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/BaseMovement.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/CharacterCompanions.hpp"
#include "character/core/ClimbMovement.hpp"
#include "character/core/DamageMovement.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementVariable.hpp"
#include "character/core/Platform.hpp"
#include "character/core/SpecialMovement.hpp"
#include "character/core/WallMovement.hpp"
#include "character/health/HealthTypes.hpp"
#include "character/input/AutomaticInput.hpp"
#include "character/input/AxisAsButton.hpp"
#include "character/input/BufferedInput.hpp"
#include "character/input/DisabledInput.hpp"
#include "character/input/EngineInput.hpp"
#include "character/input/MultiInput.hpp"
#include "character/input/RemapInputWrapper.hpp"
#include "character/input/StandardInput.hpp"
#include "character/input/StandardInputData.hpp"
#include "character/input/TouchInputTypes.hpp"
#include "character/movements/air/AirMovementTypes.hpp"
#include "character/movements/damage/DamageMovementTypes.hpp"
#include "character/movements/ground/GroundMovementTypes.hpp"
#include "character/movements/special/SpecialMovementTypes.hpp"
#include "character/movements/wallclimb/WallAndClimbMovementTypes.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// Wherever a base is named in this list, the base has its own entry further up. Keep that order
// when adding a type: put it below its base, and above the part lists if one of them builds on it.
void RegisterCharacterTypes() {
    using Engine::TypeRegistry;

    // --- rays and the character ---
    TypeRegistry::Record<BasicRaycast>("BasicRaycast");
    // The message entry that follows binds a member function of this same class, so the two lines
    // belong together when the class is renamed or split.
    TypeRegistry::Component<Character>("Character");
    // Kill zones send their "Respawn" to whatever falls in; a character goes back to its default
    // movement with it.
    Engine::Messages::Register<Character>("Respawn", &Character::Respawn);
    TypeRegistry::Component<BaseCollisions>("BaseCollisions");
    TypeRegistry::Component<Gravity>("Gravity");
    // The second argument names Gravity as the base, which lets the registry relate the two types;
    // without it the entry would stand alone like its neighbours.
    TypeRegistry::Component<FlippableGravity, Gravity>("FlippableGravity");
    TypeRegistry::Component<Platform>("Platform");
    TypeRegistry::Component<TimeManager>("TimeManager");

    // --- input sources ---
    TypeRegistry::Record<StandardInputData>("StandardInputData");
    TypeRegistry::Component<StandardInput>("StandardInput");
    // Registered as a kind of StandardInput, unlike the other input sources here, which are
    // entered without a base.
    TypeRegistry::Component<TriggerAsButtonInput, StandardInput>("TriggerAsButtonInput");
    TypeRegistry::Component<EngineInput>("EngineInput");
    TypeRegistry::Component<BufferedInput>("BufferedInput");
    TypeRegistry::Component<MultiInput>("MultiInput");
    TypeRegistry::Component<AxisAsButton>("AxisAsButton");
    TypeRegistry::Component<DisabledInput>("DisabledInput");
    TypeRegistry::Component<AutomaticInput>("AutomaticInput");
    // The class sits in the nested Wrappers namespace, but its registered name leaves the
    // namespace out, so that name must stay unique among all registered types.
    TypeRegistry::Component<Wrappers::RemapInputWrapper>("RemapInputWrapper");

    // --- the movement framework: the base, its family components and their parameters ---
    TypeRegistry::Record<Keyframe>("Keyframe");
    TypeRegistry::Record<AnimationCurve>("AnimationCurve");
    TypeRegistry::Record<MovementVariable>("MovementVariable");
    TypeRegistry::Component<Movement>("Movement");
    // The registered name differs from the class name: BaseMovementCore is entered as
    // BaseMovement. Code that looks the type up by text needs the registered form.
    TypeRegistry::Component<BaseMovementCore, Movement>("BaseMovement");
    // From here on each family component names BaseMovementCore as its base, which gives a chain
    // of three, for example GroundMovement, then BaseMovementCore, then Movement.
    TypeRegistry::Component<GroundMovement, BaseMovementCore>("GroundMovement");
    TypeRegistry::Component<AirMovement, BaseMovementCore>("AirMovement");
    TypeRegistry::Component<WallMovement, BaseMovementCore>("WallMovement");
    TypeRegistry::Component<ClimbMovement, BaseMovementCore>("ClimbMovement");
    TypeRegistry::Component<SpecialMovement, BaseMovementCore>("SpecialMovement");
    TypeRegistry::Component<DamageMovement, BaseMovementCore>("DamageMovement");
    TypeRegistry::Component<DeathMovement, BaseMovementCore>("DeathMovement");

    // --- companions and loaders ---
    TypeRegistry::Component<CharacterPhysicsCollider>("CharacterPhysicsCollider");
    TypeRegistry::Component<CharacterReference>("CharacterReference");
    TypeRegistry::Component<EngineSpriteDepthHandler>("EngineSpriteDepthHandler");
    TypeRegistry::Record<IdToCharacter>("IdToCharacter");
    TypeRegistry::Component<CharacterLoader>("CharacterLoader");
    // Names the single loader as its base, so it has to stay below that entry.
    TypeRegistry::Component<MultiCharacterLoader, CharacterLoader>("MultiCharacterLoader");

    // --- the parts, each with its own list ---
    RegisterTouchInputTypes();
    // The movement lists run after the family components above have been entered, so a movement
    // that names its family as a base finds it already there.
    RegisterGroundMovementTypes();
    RegisterAirMovementTypes();
    RegisterSpecialMovementTypes();
    RegisterWallAndClimbMovementTypes();
    RegisterDamageMovementTypes();
    RegisterHealthTypes();
    RegisterAttackTypes();
    RegisterAnimationBridgeTypes();
}

}  // namespace Stridekit
