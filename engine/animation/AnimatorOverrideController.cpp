#include "engine/animation/AnimatorOverrideController.hpp"

namespace Engine {

AnimatorOverrideController::AnimatorOverrideController(RuntimeAnimatorControllerRef base, std::string controllerName)
    : base_(std::move(base)) {
    name = std::move(controllerName);
}

AnimationClipRef AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
    AnimationClipRef shown = base_ ? base_->ClipOf(state) : state.clip;
    if (!state.clip || overrides_.empty()) return shown;
    // Keyed by the state's own clip, so an override of an override still finds its entries.
    if (auto it = overrides_.find(state.clip->name); it != overrides_.end()) return it->second;
    return shown;
}

void AnimatorOverrideController::SetOverride(const std::string& originalClipName, AnimationClipRef clip) {
    if (!clip) {
        overrides_.erase(originalClipName);
        return;
    }
    overrides_[originalClipName] = std::move(clip);
}

AnimationClipRef AnimatorOverrideController::GetOverride(std::string_view originalClipName) const {
    auto it = overrides_.find(originalClipName);
    return it == overrides_.end() ? nullptr : it->second;
}

}  // namespace Engine
