#pragma once
#include <memory>
#include <string>

#include "character/core/AnimationState.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// An override state's name and the controller shown while the mob asks for it.
struct AnimatorControllerMapping {
    static void Describe(Engine::TypeBuilder<AnimatorControllerMapping>& t) {
        t.Field("overrrideState", &AnimatorControllerMapping::overrrideState)
            .Field("controller", &AnimatorControllerMapping::controller);
    }

    std::string overrrideState;
    Engine::AnimatorOverrideControllerRef controller;
};

/// A change from one state to another that has an animator state of its own,
/// named "<previous>_TO_<new>".
struct AnimationTransitionMapping {
    static void Describe(Engine::TypeBuilder<AnimationTransitionMapping>& t) {
        t.Field("previousState", &AnimationTransitionMapping::previousState)
            .Field("newState", &AnimationTransitionMapping::newState);
    }

    AnimationState previousState = AnimationState::IDLE;
    AnimationState newState = AnimationState::IDLE;
};

/// The clip name a sprite-sheet player shows for a state.
struct AnimationMapping {
    static void Describe(Engine::TypeBuilder<AnimationMapping>& t) {
        t.Field("state", &AnimationMapping::state).Field("animationName", &AnimationMapping::animationName);
    }

    AnimationState state = AnimationState::IDLE;
    std::string animationName;
};

/// A legacy animation clip for a state, with its wrap mode and cross-fade time.
struct LegacyAnimation {
    static void Describe(Engine::TypeBuilder<LegacyAnimation>& t) {
        t.Field("state", &LegacyAnimation::state)
            .Field("clip", &LegacyAnimation::clip)
            .Field("wrapMode", &LegacyAnimation::wrapMode)
            .Field("fadeTime", &LegacyAnimation::fadeTime);
    }

    AnimationState state = AnimationState::IDLE;
    Engine::AnimationClipRef clip;
    Engine::WrapMode wrapMode = Engine::WrapMode::Default;
    /// Seconds.
    float fadeTime = 0;
};

}  // namespace Stridekit
