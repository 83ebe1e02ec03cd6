#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

AnimatorOverrideController::AnimatorOverrideController(RuntimeAnimatorControllerRef base, std::string controllerName)
    : base_(std::move(base)) {
    name = std::move(controllerName);
}

AnimationClipRef AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
    AnimationClipRef shown = base_ ? base_->ClipOf(state) : state.clip;
    if (!state.clip || overrides_.empty()) return shown;
    // Keyed by the state's own clip, so an override of an override still finds its entries.
    if (const AnimationClipRef* replacement = Find(state.clip->name); replacement && *replacement) return *replacement;
    return shown;
}

void AnimatorOverrideController::SetOverride(const std::string& originalClipName, AnimationClipRef clip) {
    if (!clip) {
        overrides_.erase(originalClipName);
        return;
    }
    overrides_[originalClipName] = std::move(clip);
}

// A walk over the few replacements: it compares without making a key string each frame.
const AnimationClipRef* AnimatorOverrideController::Find(std::string_view originalClipName) const {
    for (const auto& [original, clip] : overrides_)
        if (original == originalClipName) return &clip;
    return nullptr;
}

AnimationClipRef AnimatorOverrideController::GetOverride(std::string_view originalClipName) const {
    const AnimationClipRef* clip = Find(originalClipName);
    return clip ? *clip : nullptr;
}

void AnimatorOverrideController::Describe(Engine::TypeBuilder<AnimatorOverrideController>& t) {
    t.Field("base", &AnimatorOverrideController::base_).Field("overrides", &AnimatorOverrideController::overrides_);
}

}  // namespace Engine
