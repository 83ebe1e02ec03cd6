#include "character/CharacterTypes.hpp"

#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/CharacterCompanions.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/Platform.hpp"
#include "character/core/TimeManager.hpp"
#include "character/input/AutomaticInput.hpp"
#include "character/input/AxisAsButton.hpp"
#include "character/input/BufferedInput.hpp"
#include "character/input/DisabledInput.hpp"
#include "character/input/EngineInput.hpp"
#include "character/input/MultiInput.hpp"
#include "character/input/RemapInputWrapper.hpp"
#include "character/input/StandardInput.hpp"
#include "character/movements/AirMovement.hpp"
#include "character/movements/AirMovement_Variable.hpp"
#include "character/movements/BaseMovement.hpp"
#include "character/movements/ClimbMovement.hpp"
#include "character/movements/DamageMovement.hpp"
#include "character/movements/GroundMovement.hpp"
#include "character/movements/GroundMovement_Digital.hpp"
#include "character/movements/MovementVariable.hpp"
#include "character/movements/SpecialMovement.hpp"
#include "character/movements/WallMovement.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterCharacterTypes() {
    using Engine::TypeRegistry;

    // --- rays and the character ---
    TypeRegistry::Record<BasicRaycast>("BasicRaycast");
    TypeRegistry::Component<Character>("Character");
    TypeRegistry::Component<BaseCollisions>("BaseCollisions");
    TypeRegistry::Component<Gravity>("Gravity");
    TypeRegistry::Component<FlippableGravity, Gravity>("FlippableGravity");
    TypeRegistry::Component<Platform>("Platform");
    TypeRegistry::Component<TimeManager>("TimeManager");

    // --- input sources ---
    TypeRegistry::Component<StandardInput>("StandardInput");
    TypeRegistry::Component<EngineInput>("EngineInput");
    TypeRegistry::Component<BufferedInput>("BufferedInput");
    TypeRegistry::Component<MultiInput>("MultiInput");
    TypeRegistry::Component<AxisAsButton>("AxisAsButton");
    TypeRegistry::Component<DisabledInput>("DisabledInput");
    TypeRegistry::Component<AutomaticInput>("AutomaticInput");
    TypeRegistry::Component<Wrappers::RemapInputWrapper>("RemapInputWrapper");

    // --- the movement framework ---
    TypeRegistry::Record<Keyframe>("Keyframe");
    TypeRegistry::Record<AnimationCurve>("AnimationCurve");
    TypeRegistry::Record<MovementVariable>("MovementVariable");
    TypeRegistry::Component<Movement>("Movement");
    TypeRegistry::Component<BaseMovementCore, Movement>("BaseMovement");
    TypeRegistry::Component<GroundMovement, BaseMovementCore>("GroundMovement");
    TypeRegistry::Component<AirMovement, BaseMovementCore>("AirMovement");
    TypeRegistry::Component<WallMovement, BaseMovementCore>("WallMovement");
    TypeRegistry::Component<ClimbMovement, BaseMovementCore>("ClimbMovement");
    TypeRegistry::Component<SpecialMovement, BaseMovementCore>("SpecialMovement");
    TypeRegistry::Component<DamageMovement, BaseMovementCore>("DamageMovement");
    TypeRegistry::Component<DeathMovement, BaseMovementCore>("DeathMovement");
    TypeRegistry::Component<GroundMovement_Digital, GroundMovement>("GroundMovement_Digital");
    TypeRegistry::Component<AirMovement_Variable, AirMovement>("AirMovement_Variable");

    // --- companions and loaders ---
    TypeRegistry::Component<CharacterPhysicsCollider>("CharacterPhysicsCollider");
    TypeRegistry::Component<CharacterReference>("CharacterReference");
    TypeRegistry::Component<EngineSpriteDepthHandler>("EngineSpriteDepthHandler");
    TypeRegistry::Record<IdToCharacter>("IdToCharacter");
    TypeRegistry::Component<CharacterLoader>("CharacterLoader");
    TypeRegistry::Component<MultiCharacterLoader, CharacterLoader>("MultiCharacterLoader");
}

}  // namespace Stridekit
