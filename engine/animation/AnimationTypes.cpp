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
    TypeRegistry::Record<AnimationEvent>("AnimationEvent")
        .Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName);
    TypeRegistry::Asset<AnimationClip>("AnimationClip")
        .Field("name", &AnimationClip::name)
        .Field("frames", &AnimationClip::frames)
        .Field("frameRate", &AnimationClip::frameRate)
        .Field("loop", &AnimationClip::loop)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("events", &AnimationClip::events);

    TypeRegistry::Record<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed);
    TypeRegistry::Record<AnimatorParameter>("AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("parameterType", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
    TypeRegistry::Record<AnimatorCondition>("AnimatorCondition")
        .Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
    TypeRegistry::Record<AnimatorTransition>("AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);

    // The base first, so the controllers find its field through it.
    TypeRegistry::Asset<RuntimeAnimatorController>("RuntimeAnimatorController")
        .Field("name", &RuntimeAnimatorController::name);
    TypeRegistry::Asset<AnimatorController, RuntimeAnimatorController>("AnimatorController")
        .Field("states", &AnimatorController::states_)
        .Field("parameters", &AnimatorController::parameters_)
        .Field("transitions", &AnimatorController::transitions_)
        .Field("defaultState", &AnimatorController::defaultState_);
    TypeRegistry::Asset<AnimatorOverrideController, RuntimeAnimatorController>("AnimatorOverrideController")
        .Field("base", &AnimatorOverrideController::base_)
        .Field("overrides", &AnimatorOverrideController::overrides_);

    TypeRegistry::Component<Animator>("Animator")
        .Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("applyRootMotion", &Animator::applyRootMotion);
    TypeRegistry::Component<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
}

}  // namespace Engine
