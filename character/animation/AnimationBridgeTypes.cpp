/*
 * Enters the animation side of the character engine into the type registry: first the mapping
 * records that bridges hold in their lists, then the bridges that act on a character's state
 * changes, then the sound and particle bridges, and last the components that turn the visible
 * model. Records precede the components that use them, and a derived component follows its base.
 * The registry holds the result; no object is created here.
 */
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

// A new bridge needs an entry here as well as its class, and a new mapping type needs a record
// entry above the components whose fields contain it.
void RegisterAnimationBridgeTypes() {
    using Engine::TypeRegistry;

    // Each record describes its own fields in a static Describe function; the field names given
    // there, not the C++ declarations, are what the registry is told.
    TypeRegistry::Record<AnimatorControllerMapping>("AnimatorControllerMapping");
    TypeRegistry::Record<AnimationTransitionMapping>("AnimationTransitionMapping");
    // This is the element type of the mappings list in AnimationBridge_2DCharacterSystem, while
    // AnimatorAnimationBridge_2D uses AnimatorControllerMapping for a list of the same name.
    TypeRegistry::Record<AnimationMapping>("AnimationMapping");
    TypeRegistry::Record<LegacyAnimation>("LegacyAnimation");
    TypeRegistry::Record<SoundEffectMapping>("SoundEffectMapping");
    // The offset is measured when the bridge starts, not written.
    TypeRegistry::Record<ParticleEffectMapping>("ParticleEffectMapping");

    TypeRegistry::Component<AnimatorAnimationBridge_2D>("AnimatorAnimationBridge_2D");
    TypeRegistry::Component<AnimatorAnimationBridge_2DWithModifiers>("AnimatorAnimationBridge_2DWithModifiers");
    TypeRegistry::Component<AnimatorAnimationBridge_2DWithTransitions>("AnimatorAnimationBridge_2DWithTransitions");
    TypeRegistry::Component<AnimatorAnimationBridge_3D>("AnimatorAnimationBridge_3D");
    // Of the animator bridges, only this one is entered with a base, so it must come after
    // AnimatorAnimationBridge_3D.
    TypeRegistry::Component<AnimatorAnimationBridge_3DExtraParams, AnimatorAnimationBridge_3D>(
        "AnimatorAnimationBridge_3DExtraParams");
    TypeRegistry::Component<LegacyAnimationBridge>("LegacyAnimationBridge");
    TypeRegistry::Component<AnimatorOverrideAsAnimationBridge>("AnimatorOverrideAsAnimationBridge");
    TypeRegistry::Component<AnimationBridge_DebugLog>("AnimationBridge_DebugLog");
    TypeRegistry::Component<AnimationBridge_2DCharacterSystem>("AnimationBridge_2DCharacterSystem");
    TypeRegistry::Component<AnimatorRootAnimationMatcher>("AnimatorRootAnimationMatcher");
    // Not a bridge itself but the player one of them drives: AnimationBridge_2DCharacterSystem
    // searches its children for this component and gives up with an error if there is none. It
    // lives in another namespace, which the registered name omits.
    TypeRegistry::Component<CharacterSystem2D::SimpleCharacter>("SimpleCharacter");

    TypeRegistry::Component<SoundEffect_Bridge>("SoundEffect_Bridge");
    TypeRegistry::Component<ParticleEffect_Bridge>("ParticleEffect_Bridge");

    TypeRegistry::Component<EngineSpriteDirectionFacer>("EngineSpriteDirectionFacer");
    // Entered as a kind of EngineSpriteDirectionFacer, so it stays below that line; the other two
    // facers are registered without a base.
    TypeRegistry::Component<EngineSpriteAimDirectionFacer, EngineSpriteDirectionFacer>("EngineSpriteAimDirectionFacer");
    TypeRegistry::Component<LeftRightAnimatorOverrideDirectionFacer>("LeftRightAnimatorOverrideDirectionFacer");
    TypeRegistry::Component<ModelRotationDirectionFacer>("ModelRotationDirectionFacer");
}

}  // namespace Stridekit
