#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// Shows the states of a base controller with some of their clips replaced: each replacement is
/// keyed by the name of the clip it replaces (the clip of the base controller's own states), so
/// a left-facing set of frames can stand in for the right-facing one while the states, their
/// names, parameters and transitions stay those of the base.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    static void Describe(Engine::TypeBuilder<AnimatorOverrideController>& t);

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(RuntimeAnimatorControllerRef base, std::string controllerName = {});

    const RuntimeAnimatorControllerRef& Base() const { return base_; }
    void SetBase(RuntimeAnimatorControllerRef base) { base_ = std::move(base); }

    const AnimatorController* StateMachine() const override { return base_ ? base_->StateMachine() : nullptr; }
    AnimationClipRef ClipOf(const AnimatorState& state) const override;

    /// Replaces the clip named `originalClipName`; a null clip removes the replacement.
    void SetOverride(const std::string& originalClipName, AnimationClipRef clip);
    /// The replacement of a clip, nullptr when it has none.
    AnimationClipRef GetOverride(std::string_view originalClipName) const;
    size_t OverrideCount() const { return overrides_.size(); }

private:
    const AnimationClipRef* Find(std::string_view originalClipName) const;

    RuntimeAnimatorControllerRef base_;
    std::map<std::string, AnimationClipRef> overrides_;
};

using AnimatorOverrideControllerRef = std::shared_ptr<AnimatorOverrideController>;

}  // namespace Engine
