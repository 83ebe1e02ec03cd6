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
    TypeRegistry::Record<BasicRaycast>("BasicRaycast")
        .Field("extent", &BasicRaycast::extent_)
        .Field("length", &BasicRaycast::length_)
        .Field("disabled", &BasicRaycast::disabled_);
    TypeRegistry::Component<Character>("Character")
        .Field("feetLookAhead", &Character::feetLookAhead)
        .Field("sideLookAhead", &Character::sideLookAhead)
        .Field("groundedLookAhead", &Character::groundedLookAhead)
        .Field("layerMask", &Character::layerMask)
        .Field("geometryLayerMask", &Character::geometryLayerMask)
        .Field("passthroughLayerMask", &Character::passthroughLayerMask)
        .Field("fallSpeedForIgnoreHeadCollisions", &Character::fallSpeedForIgnoreHeadCollisions)
        .Field("timeForFallState", &Character::timeForFallState)
        .Field("terminalVelocity", &Character::terminalVelocity)
        .Field("calculateSlopes", &Character::calculateSlopes)
        .Field("rotateToSlopes", &Character::rotateToSlopes)
        .Field("maxSlopeRotation", &Character::maxSlopeRotation)
        .Field("rotationSpeed", &Character::rotationSpeed)
        .Field("sideAngle", &Character::sideAngle)
        .Field("groundedLeeway", &Character::groundedLeeway)
        .Field("passthroughLeeway", &Character::passthroughLeeway)
        .Field("switchCollidersOnDirectionChange", &Character::switchCollidersOnDirectionChange)
        .Field("characterRotationType", &Character::characterRotationType)
        .Field("feetColliders", &Character::feetColliders)
        .Field("leftColliders", &Character::leftColliders)
        .Field("rightColliders", &Character::rightColliders)
        .Field("headColliders", &Character::headColliders)
        .Field("detectLaddersByTag", &Character::detectLaddersByTag)
        .Field("ladderLayerOrTagName", &Character::ladderLayerOrTagName)
        .Field("input", &Character::input)
        .Field("detectAllWalls", &Character::detectAllWalls)
        .Field("detectWallsByTag", &Character::detectWallsByTag)
        .Field("wallLayerOrTagName", &Character::wallLayerOrTagName);
    TypeRegistry::Component<BaseCollisions>("BaseCollisions")
        .Field("assumeConstantGravityAndFeetDistance", &BaseCollisions::assumeConstantGravityAndFeetDistance);
    TypeRegistry::Component<Gravity>("Gravity")
        .Field("usePhysics2dGravity", &Gravity::usePhysics2dGravity)
        .Field("gravity", &Gravity::gravity);
    TypeRegistry::Component<FlippableGravity, Gravity>("FlippableGravity")
        .Field("gravityFlipActionKey", &FlippableGravity::gravityFlipActionKey)
        .Field("flipCharacterImmediately", &FlippableGravity::flipCharacterImmediately)
        .Field("bumpSpriteInY", &FlippableGravity::bumpSpriteInY);
    TypeRegistry::Component<Platform>("Platform")
        .Field("automaticActivation", &Platform::automaticActivation)
        .Field("automaticDeactivation", &Platform::automaticDeactivation)
        .Field("friction", &Platform::friction)
        .Field("conditionsEnableCollisions", &Platform::conditionsEnableCollisions);
    TypeRegistry::Component<TimeManager>("TimeManager").Field("maximumFrameTime", &TimeManager::maximumFrameTime);

    // --- input sources ---
    TypeRegistry::Component<StandardInput>("StandardInput")
        .Field("dataToLoad", &StandardInput::dataToLoad)
        .Field("enableController", &StandardInput::enableController)
        .Field("enableKeyboard", &StandardInput::enableKeyboard)
        .Field("horizontalAxisName", &StandardInput::horizontalAxisName)
        .Field("reverseHorizontalAxis", &StandardInput::reverseHorizontalAxis)
        .Field("digitalHorizontalThreshold", &StandardInput::digitalHorizontalThreshold)
        .Field("verticalAxisName", &StandardInput::verticalAxisName)
        .Field("reverseVerticalAxis", &StandardInput::reverseVerticalAxis)
        .Field("digitalVerticalThreshold", &StandardInput::digitalVerticalThreshold)
        .Field("altHorizontalAxisName", &StandardInput::altHorizontalAxisName)
        .Field("reverseAltHorizontalAxis", &StandardInput::reverseAltHorizontalAxis)
        .Field("digitalAltHorizontalThreshold", &StandardInput::digitalAltHorizontalThreshold)
        .Field("altVerticalAxisName", &StandardInput::altVerticalAxisName)
        .Field("reverseAltVerticalAxis", &StandardInput::reverseAltVerticalAxis)
        .Field("digitalAltVerticalThreshold", &StandardInput::digitalAltVerticalThreshold)
        .Field("right", &StandardInput::right)
        .Field("left", &StandardInput::left)
        .Field("up", &StandardInput::up)
        .Field("down", &StandardInput::down)
        .Field("jump", &StandardInput::jump)
        .Field("run", &StandardInput::run)
        .Field("pause", &StandardInput::pause)
        .Field("actionButtons", &StandardInput::actionButtons);
    TypeRegistry::Component<EngineInput>("EngineInput")
        .Field("jumpButtonName", &EngineInput::jumpButtonName)
        .Field("runButtonName", &EngineInput::runButtonName)
        .Field("pauseButtonName", &EngineInput::pauseButtonName)
        .Field("horizontalAxisName", &EngineInput::horizontalAxisName)
        .Field("verticalAxisName", &EngineInput::verticalAxisName)
        .Field("actionButtons", &EngineInput::actionButtons);
    TypeRegistry::Component<BufferedInput>("BufferedInput")
        .Field("input", &BufferedInput::input)
        .Field("jumpBufferTime", &BufferedInput::jumpBufferTime)
        .Field("runBufferTime", &BufferedInput::runBufferTime)
        .Field("actionButtonBufferTimes", &BufferedInput::actionButtonBufferTimes);
    TypeRegistry::Component<MultiInput>("MultiInput").Field("inputs", &MultiInput::inputs);
    TypeRegistry::Component<AxisAsButton>("AxisAsButton")
        .Field("input", &AxisAsButton::input)
        .Field("axisName", &AxisAsButton::axisName)
        .Field("actionButtonNumber", &AxisAsButton::actionButtonNumber)
        .Field("pushThreshold", &AxisAsButton::pushThreshold)
        .Field("releaseThreshold", &AxisAsButton::releaseThreshold);
    TypeRegistry::Component<DisabledInput>("DisabledInput");
    TypeRegistry::Component<AutomaticInput>("AutomaticInput");

    // --- the movement framework ---
    TypeRegistry::Record<Keyframe>("Keyframe").Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    TypeRegistry::Record<AnimationCurve>("AnimationCurve").Field("keys", &AnimationCurve::keys);
    TypeRegistry::Record<MovementVariable>("MovementVariable")
        .Field("floatValue", &MovementVariable::floatValue)
        .Field("intValue", &MovementVariable::intValue)
        .Field("stringValue", &MovementVariable::stringValue)
        .Field("boolValue", &MovementVariable::boolValue)
        .Field("vector2Value", &MovementVariable::vector2Value)
        .Field("sceneObjectValue", &MovementVariable::sceneObjectValue)
        .Field("curveValue", &MovementVariable::curveValue);
    TypeRegistry::Component<Movement>("Movement");
    TypeRegistry::Component<BaseMovementCore, Movement>("BaseMovement")
        .Field("implementation", &BaseMovementCore::implementation)
        .Field("movementType", &BaseMovementCore::movementType)
        .Field("movementData", &BaseMovementCore::movementData);
    TypeRegistry::Component<GroundMovement, BaseMovementCore>("GroundMovement");
    TypeRegistry::Component<AirMovement, BaseMovementCore>("AirMovement");
    TypeRegistry::Component<WallMovement, BaseMovementCore>("WallMovement");
    TypeRegistry::Component<ClimbMovement, BaseMovementCore>("ClimbMovement");
    TypeRegistry::Component<SpecialMovement, BaseMovementCore>("SpecialMovement");
    TypeRegistry::Component<DamageMovement, BaseMovementCore>("DamageMovement");
    TypeRegistry::Component<DeathMovement, BaseMovementCore>("DeathMovement");
    TypeRegistry::Component<GroundMovement_Digital, GroundMovement>("GroundMovement_Digital")
        .Field("speed", &GroundMovement_Digital::speed);
    TypeRegistry::Component<AirMovement_Variable, AirMovement>("AirMovement_Variable")
        .Field("preGroundedLeeway", &AirMovement_Variable::preGroundedLeeway)
        .Field("airSpeed", &AirMovement_Variable::airSpeed)
        .Field("minJumpHeight", &AirMovement_Variable::minJumpHeight)
        .Field("maxJumpHeight", &AirMovement_Variable::maxJumpHeight)
        .Field("maxJumpAccelerationTime", &AirMovement_Variable::maxJumpAccelerationTime)
        .Field("relativeJumpGravity", &AirMovement_Variable::relativeJumpGravity)
        .Field("groundedLeeway", &AirMovement_Variable::groundedLeeway)
        .Field("jumpWhenButtonHeld", &AirMovement_Variable::jumpWhenButtonHeld)
        .Field("canDoubleJump", &AirMovement_Variable::canDoubleJump);

    // --- companions and loaders ---
    TypeRegistry::Component<CharacterPhysicsCollider>("CharacterPhysicsCollider");
    TypeRegistry::Component<CharacterReference>("CharacterReference");
    TypeRegistry::Component<EngineSpriteDepthHandler>("EngineSpriteDepthHandler")
        .Field("multipler", &EngineSpriteDepthHandler::multipler);
    TypeRegistry::Record<IdToCharacter>("IdToCharacter")
        .Field("id", &IdToCharacter::id)
        .Field("character", &IdToCharacter::character);
    TypeRegistry::Component<CharacterLoader>("CharacterLoader")
        .Field("character", &CharacterLoader::character)
        .Field("delay", &CharacterLoader::delay)
        .Field("characterId", &CharacterLoader::characterId);
    TypeRegistry::Component<MultiCharacterLoader, CharacterLoader>("MultiCharacterLoader")
        .Field("characters", &MultiCharacterLoader::characters);
}

}  // namespace Stridekit
