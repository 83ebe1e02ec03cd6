#include "character/animation/AnimationBridgeTypes.hpp"

#include "character/animation/AnimationBridge_2DCharacterSystem.hpp"
#include "character/animation/AnimationBridge_DebugLog.hpp"
#include "character/animation/AnimationMappings.hpp"
#include "character/animation/AnimatorAnimationBridge_2D.hpp"
#include "character/animation/AnimatorAnimationBridge_2DWithModifiers.hpp"
#include "character/animation/AnimatorAnimationBridge_2DWithTransitions.hpp"
#include "character/animation/AnimatorAnimationBridge_3D.hpp"
#include "character/animation/AnimatorAnimationBridge_3DExtraParams.hpp"
#include "character/animation/AnimatorOverrideAsAnimationBridge.hpp"
#include "character/animation/AnimatorRootAnimationMatcher.hpp"
#include "character/animation/EffectMappings.hpp"
#include "character/animation/EngineSpriteAimDirectionFacer.hpp"
#include "character/animation/EngineSpriteDirectionFacer.hpp"
#include "character/animation/LeftRightAnimatorOverrideDirectionFacer.hpp"
#include "character/animation/LegacyAnimationBridge.hpp"
#include "character/animation/ModelRotationDirectionFacer.hpp"
#include "character/animation/ParticleEffect_Bridge.hpp"
#include "character/animation/SimpleCharacter.hpp"
#include "character/animation/SoundEffect_Bridge.hpp"
#include "character/core/Character.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterAnimationBridgeTypes() {
    using Engine::TypeRegistry;

    TypeRegistry::Record<AnimatorControllerMapping>("AnimatorControllerMapping")
        .Field("overrrideState", &AnimatorControllerMapping::overrrideState)
        .Field("controller", &AnimatorControllerMapping::controller);
    TypeRegistry::Record<AnimationTransitionMapping>("AnimationTransitionMapping")
        .Field("previousState", &AnimationTransitionMapping::previousState)
        .Field("newState", &AnimationTransitionMapping::newState);
    TypeRegistry::Record<AnimationMapping>("AnimationMapping")
        .Field("state", &AnimationMapping::state)
        .Field("animationName", &AnimationMapping::animationName);
    TypeRegistry::Record<LegacyAnimation>("LegacyAnimation")
        .Field("state", &LegacyAnimation::state)
        .Field("clip", &LegacyAnimation::clip)
        .Field("wrapMode", &LegacyAnimation::wrapMode)
        .Field("fadeTime", &LegacyAnimation::fadeTime);
    TypeRegistry::Record<SoundEffectMapping>("SoundEffectMapping")
        .Field("state", &SoundEffectMapping::state)
        .Field("soundEffect", &SoundEffectMapping::soundEffect)
        .Field("repeatInterval", &SoundEffectMapping::repeatInterval)
        .Field("groundLayer", &SoundEffectMapping::groundLayer)
        .Field("previousState", &SoundEffectMapping::previousState);
    // The offset is measured when the bridge starts, not written.
    TypeRegistry::Record<ParticleEffectMapping>("ParticleEffectMapping")
        .Field("state", &ParticleEffectMapping::state)
        .Field("particleSystem", &ParticleEffectMapping::particleSystem)
        .Field("repeatInterval", &ParticleEffectMapping::repeatInterval)
        .Field("groundLayer", &ParticleEffectMapping::groundLayer)
        .Field("previousState", &ParticleEffectMapping::previousState)
        .Field("isStop", &ParticleEffectMapping::isStop)
        .Field("effectType", &ParticleEffectMapping::effectType);

    TypeRegistry::Component<AnimatorAnimationBridge_2D>("AnimatorAnimationBridge_2D")
        .Field("mappings", &AnimatorAnimationBridge_2D::mappings);
    TypeRegistry::Component<AnimatorAnimationBridge_2DWithModifiers>("AnimatorAnimationBridge_2DWithModifiers")
        .Field("mappings", &AnimatorAnimationBridge_2DWithModifiers::mappings)
        .Field("statesWithAimUpModifer", &AnimatorAnimationBridge_2DWithModifiers::statesWithAimUpModifer)
        .Field("statesWithAimDownModifer", &AnimatorAnimationBridge_2DWithModifiers::statesWithAimDownModifer)
        .Field("statesWithLeftRightModifer", &AnimatorAnimationBridge_2DWithModifiers::statesWithLeftRightModifer);
    TypeRegistry::Component<AnimatorAnimationBridge_2DWithTransitions>("AnimatorAnimationBridge_2DWithTransitions")
        .Field("mappings", &AnimatorAnimationBridge_2DWithTransitions::mappings)
        .Field("transitions", &AnimatorAnimationBridge_2DWithTransitions::transitions);
    TypeRegistry::Component<AnimatorAnimationBridge_3D>("AnimatorAnimationBridge_3D")
        .Field("mappings", &AnimatorAnimationBridge_3D::mappings)
        .Field("ensureStatePlaysForOneFrame", &AnimatorAnimationBridge_3D::ensureStatePlaysForOneFrame);
    TypeRegistry::Component<AnimatorAnimationBridge_3DExtraParams, AnimatorAnimationBridge_3D>(
        "AnimatorAnimationBridge_3DExtraParams");
    TypeRegistry::Component<LegacyAnimationBridge>("LegacyAnimationBridge")
        .Field("animationData", &LegacyAnimationBridge::animationData);
    TypeRegistry::Component<AnimatorOverrideAsAnimationBridge>("AnimatorOverrideAsAnimationBridge");
    TypeRegistry::Component<AnimationBridge_DebugLog>("AnimationBridge_DebugLog");
    TypeRegistry::Component<AnimationBridge_2DCharacterSystem>("AnimationBridge_2DCharacterSystem")
        .Field("mappings", &AnimationBridge_2DCharacterSystem::mappings);
    TypeRegistry::Component<AnimatorRootAnimationMatcher>("AnimatorRootAnimationMatcher")
        .Field("character", &AnimatorRootAnimationMatcher::character);
    TypeRegistry::Component<CharacterSystem2D::SimpleCharacter>("SimpleCharacter")
        .Field("myAnimator", &CharacterSystem2D::SimpleCharacter::myAnimator);

    TypeRegistry::Component<SoundEffect_Bridge>("SoundEffect_Bridge").Field("mappings", &SoundEffect_Bridge::mappings);
    TypeRegistry::Component<ParticleEffect_Bridge>("ParticleEffect_Bridge")
        .Field("mappings", &ParticleEffect_Bridge::mappings);

    TypeRegistry::Component<EngineSpriteDirectionFacer>("EngineSpriteDirectionFacer")
        .Field("flipLeftAndRight", &EngineSpriteDirectionFacer::flipLeftAndRight)
        .Field("flipSpriteOffset", &EngineSpriteDirectionFacer::flipSpriteOffset);
    TypeRegistry::Component<EngineSpriteAimDirectionFacer, EngineSpriteDirectionFacer>("EngineSpriteAimDirectionFacer");
    TypeRegistry::Component<LeftRightAnimatorOverrideDirectionFacer>("LeftRightAnimatorOverrideDirectionFacer")
        .Field("controller", &LeftRightAnimatorOverrideDirectionFacer::controller)
        .Field("flipLeftAndRight", &LeftRightAnimatorOverrideDirectionFacer::flipLeftAndRight)
        .Field("flipSpriteOffset", &LeftRightAnimatorOverrideDirectionFacer::flipSpriteOffset);
    TypeRegistry::Component<ModelRotationDirectionFacer>("ModelRotationDirectionFacer")
        .Field("rotationOffset", &ModelRotationDirectionFacer::rotationOffset)
        .Field("dontRotateInZ", &ModelRotationDirectionFacer::dontRotateInZ)
        .Field("faceBackAnimations", &ModelRotationDirectionFacer::faceBackAnimations)
        .Field("faceForwardAnimations", &ModelRotationDirectionFacer::faceForwardAnimations)
        .Field("faceRightAnimations", &ModelRotationDirectionFacer::faceRightAnimations)
        .Field("faceLeftAnimations", &ModelRotationDirectionFacer::faceLeftAnimations)
        .Field("rotationSpeed", &ModelRotationDirectionFacer::rotationSpeed);
}

}  // namespace Stridekit
