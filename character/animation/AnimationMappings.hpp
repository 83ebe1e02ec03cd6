#pragma once
#include <memory>
#include <string>

#include "character/core/AnimationState.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"

namespace Stridekit {

/// An override state's name and the controller shown while the mob asks for it.
struct AnimatorControllerMapping {
    std::string overrrideState;
    Engine::AnimatorOverrideControllerRef controller;
};

/// A change from one state to another that has an animator state of its own,
/// named "<previous>_TO_<new>".
struct AnimationTransitionMapping {
    AnimationState previousState = AnimationState::IDLE;
    AnimationState newState = AnimationState::IDLE;
};

/// The clip name a sprite-sheet player shows for a state.
struct AnimationMapping {
    AnimationState state = AnimationState::IDLE;
    std::string animationName;
};

/// A legacy animation clip for a state, with its wrap mode and cross-fade time.
struct LegacyAnimation {
    AnimationState state = AnimationState::IDLE;
    Engine::AnimationClipRef clip;
    Engine::WrapMode wrapMode = Engine::WrapMode::Default;
    /// Seconds.
    float fadeTime = 0;
};

}  // namespace Stridekit
