#include "engine/animation/AnimationTypes.hpp"

#include "engine/animation/Animation.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterAnimationTypes() {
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
