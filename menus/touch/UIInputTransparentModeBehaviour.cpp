/*
 * Sets how visible the touch controls are from the control mode and from player activity. Awake
 * wires the inactivity detector and the service's change event to handlers that reach the
 * component through a handle; Start then applies the mode already in force, which the listener
 * hasn't been told. From there Update steps the detector, whose callbacks fade the canvas group,
 * while a mode change sets the opacity at once. The second component switches its whole object on
 * and off with the same event.
 */
#include "menus/touch/UIInputTransparentModeBehaviour.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

using namespace Services;

void UIInputTransparentModeData::Describe(Engine::TypeBuilder<UIInputTransparentModeData>& t) {
    t.Field("alphaOnDisabled", &UIInputTransparentModeData::alphaOnDisabled)
        .Field("timeToFade", &UIInputTransparentModeData::timeToFade)
        .Field("inactivityDetectorTime", &UIInputTransparentModeData::inactivityDetectorTime)
        .Field("maxSecondsToReachMaxAlpha", &UIInputTransparentModeData::maxSecondsToReachMaxAlpha)
        .Field("maxAlphaOnInactivity", &UIInputTransparentModeData::maxAlphaOnInactivity)
        .Field("minAlphaOnInactivity", &UIInputTransparentModeData::minAlphaOnInactivity)
        .Field("alphaOnActivity", &UIInputTransparentModeData::alphaOnActivity);
}

void UIInputTransparentModeBehaviour::Describe(Engine::TypeBuilder<UIInputTransparentModeBehaviour>& t) {
    t.Field("data", &UIInputTransparentModeBehaviour::data);
}

void UIInputTransparentModeBehaviour::Awake() {
    auto service = Core::Get<IUIInputService>();
    available_ = service->Available();
    if (available_) {
        // Later code reads `data` without a null check, so a missing asset is replaced by one with
        // the default values.
        if (!data) data = std::make_shared<UIInputTransparentModeData>();
        detector_.time = data->inactivityDetectorTime;
        canvasGroup_ = Engine::Handle<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
        Engine::Handle<UIInputTransparentModeBehaviour> self(this);
        detector_.OnInactivityEnter = [self] {
            if (auto* me = self.Get()) me->FadeTo(me->AlphaOnInactivity());
        };
        detector_.OnInactivityExit = [self] {
            if (auto* me = self.Get()) me->FadeTo(me->data->alphaOnActivity);
        };
        dataChanged_ = service->AddOnDataChanged(
            IUIInputService::DataChangedListener([self](const UIInputDataChangeEvent& e) {
                auto* me = self.Get();
                if (!me) return;
                // The running fade is stopped first; otherwise it would overwrite the opacity set
                // next.
                if (Engine::CanvasGroup* group = me->canvasGroup_.Get()) Engine::Tweens::KillTarget(*group);
                me->SetAlphaForMode(e.data.mode);
                me->SetEnabled(e.data.mode == UIInputMode::Transparent);
            }));
    }
    SetEnabled(available_);
}

void UIInputTransparentModeBehaviour::Start() {
    if (!available_) return;
    const UIInputMode mode = Core::Get<IUIInputService>()->Mode();
    SetEnabled(mode == UIInputMode::Transparent);
    detector_.Init();
    SetAlphaForMode(mode);
}

// Moves in a straight line from maxAlphaOnInactivity to minAlphaOnInactivity. With the default
// values, 0 seconds played gives 0.5, 600 gives 0.5 + (0.1 - 0.5) * 0.5 = 0.3, and 1200 or more
// gives 0.1.
float UIInputTransparentModeBehaviour::AlphaOnInactivity() const {
    const float played = Core::Get<IProgressionService>()->GetCurrentTimePlaying();
    const float span = data->maxSecondsToReachMaxAlpha;
    // A zero or negative span can't be divided by sensibly, so it counts as fully elapsed and
    // gives the minimum.
    const float t = span > 0 ? std::clamp(played / span, 0.0f, 1.0f) : 1.0f;
    return data->maxAlphaOnInactivity + (data->minAlphaOnInactivity - data->maxAlphaOnInactivity) * t;
}

void UIInputTransparentModeBehaviour::SetAlphaForMode(UIInputMode mode) {
    Engine::CanvasGroup* group = canvasGroup_.Get();
    if (!group) return;
    group->alpha = mode == UIInputMode::Transparent ? AlphaOnInactivity() : data->alphaOnDisabled;
}

void UIInputTransparentModeBehaviour::FadeTo(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) Engine::Tweens::Fade(*group, alpha, data->timeToFade);
}

void UIInputTransparentModeBehaviour::Update() { detector_.Step(); }

void UIInputTransparentModeBehaviour::OnDestroy() {
    // Awake registered the listener only when the service was available; otherwise dataChanged_
    // holds no token.
    if (available_) Core::Get<IUIInputService>()->RemoveOnDataChanged(dataChanged_);
}

void UIInputAlterWithGamepad::Describe(Engine::TypeBuilder<UIInputAlterWithGamepad>&) {}

void UIInputAlterWithGamepad::Awake() {
    auto service = Core::Get<IUIInputService>();
    if (!service->Available()) return;
    Engine::Handle<UIInputAlterWithGamepad> self(this);
    // The subscription lasts until OnDestroy, even while the object is inactive, so leaving
    // gamepad mode can switch it on again.
    dataChanged_ = service->AddOnDataChanged(IUIInputService::DataChangedListener([self](const UIInputDataChangeEvent& e) {
        if (auto* me = self.Get()) me->Owner().SetActive(e.data.mode != UIInputMode::Gamepad);
    }));
    subscribed_ = true;
}

void UIInputAlterWithGamepad::Start() {
    auto service = Core::Get<IUIInputService>();
    Owner().SetActive(service->Available() && service->Mode() != UIInputMode::Gamepad);
}

void UIInputAlterWithGamepad::OnDestroy() {
    if (subscribed_) Core::Get<IUIInputService>()->RemoveOnDataChanged(dataChanged_);
}

}  // namespace Brem
