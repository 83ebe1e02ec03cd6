#include "engine/animation/AnimationTypes.hpp"

#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationCurve.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterAnimationTypes() {
    // The character engine registers its own linear curve under the plain names.
    TypeRegistry::Record<Keyframe>("Engine.Keyframe");
    TypeRegistry::Record<AnimationCurve>("Engine.AnimationCurve");
    TypeRegistry::Record<AnimationEvent>("AnimationEvent");
    TypeRegistry::Asset<AnimationClip>("AnimationClip");

    TypeRegistry::Record<AnimatorState>("AnimatorState");
    TypeRegistry::Record<AnimatorParameter>("AnimatorParameter");
    TypeRegistry::Record<AnimatorCondition>("AnimatorCondition");
    TypeRegistry::Record<AnimatorTransition>("AnimatorTransition");

    // The base first, so the controllers find its field through it.
    TypeRegistry::Asset<RuntimeAnimatorController>("RuntimeAnimatorController");
    TypeRegistry::Asset<AnimatorController, RuntimeAnimatorController>("AnimatorController");
    TypeRegistry::Asset<AnimatorOverrideController, RuntimeAnimatorController>("AnimatorOverrideController");

    TypeRegistry::Component<Animator>("Animator");
    TypeRegistry::Component<Animation>("Animation");
}

}  // namespace Engine
