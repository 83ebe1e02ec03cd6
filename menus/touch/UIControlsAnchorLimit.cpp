/*
 * Turns one height into the anchors of two panels and a slider. Slider moves, size changes and
 * outside calls go through SetVerticalTopAnchor, which clamps into `finalValue_`; RefreshAnchors
 * then writes everything from that value and `mode_`. VerticalTopAnchor reads the panel's real
 * anchor, not the stored value.
 */
#include "menus/touch/UIControlsAnchorLimit.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"

namespace Brem {

using Services::UIInputMode;

void UIControlsAnchorLimit::Describe(Engine::TypeBuilder<UIControlsAnchorLimit>& t) {
    t.Field("slider", &UIControlsAnchorLimit::slider)
        .Field("adjustPanel", &UIControlsAnchorLimit::adjustPanel)
        .Field("controlsPanel", &UIControlsAnchorLimit::controlsPanel)
        .Field("maxVerticalAnchor", &UIControlsAnchorLimit::maxVerticalAnchor)
        .Field("minVerticalAnchor", &UIControlsAnchorLimit::minVerticalAnchor);
}

void UIControlsAnchorLimit::Awake() {
    UIBehaviour::Awake();
    // Guards against adding a second listener. The flag is set only once a slider is found, so an
    // Awake without one leaves it clear.
    if (initialized_) return;
    Engine::Slider* s = slider.Get();
    if (!s) return;
    initialized_ = true;
    Engine::Handle<UIControlsAnchorLimit> self(this);
    s->onValueChanged.AddListener([self](float value) {
        if (UIControlsAnchorLimit* me = self.Get()) me->SetVerticalTopAnchor(value);
    });
}

// Feeds the panel's own anchor back through the clamp: with the default limits, a panel anchored
// at 0.6 comes back to 0.41.
void UIControlsAnchorLimit::OnRectSizeChanged() { SetVerticalTopAnchor(VerticalTopAnchor()); }

float UIControlsAnchorLimit::VerticalTopAnchor() const {
    const Engine::RectTransform* panel = controlsPanel.Get();
    return panel ? panel->AnchorMax().y : 0;
}

// The minimum must not exceed the maximum, as std::clamp requires. By default 0.05 becomes 0.1,
// while 0.3 is kept.
void UIControlsAnchorLimit::SetVerticalTopAnchor(float value) {
    if (!controlsPanel.Get() || !adjustPanel.Get()) return;
    finalValue_ = std::clamp(value, minVerticalAnchor, maxVerticalAnchor);
    RefreshAnchors();
}

void UIControlsAnchorLimit::SetMode(UIInputMode mode) {
    mode_ = mode;
    RefreshAnchors();
}

float UIControlsAnchorLimit::AdjustPanelVerticalBottomAnchor() const {
    const Engine::RectTransform* panel = adjustPanel.Get();
    return panel ? panel->AnchorMin().y : 0;
}

void UIControlsAnchorLimit::RefreshAnchors() {
    const bool shown = mode_ != UIInputMode::Gamepad;
    Engine::RectTransform* controls = controlsPanel.Get();
    if (controls) controls->Owner().SetActive(shown);
    if (Engine::Slider* s = slider.Get()) {
        s->Owner().SetActive(shown);
        // Shows the clamped height on the slider, so a drag beyond the limits does not leave it at
        // the raw value.
        s->SetValue(finalValue_);
    }
    if (controls) controls->SetAnchorMax({controls->AnchorMax().x, finalValue_});
    // With a height of 0.3 the adjust panel's lower edge is at 0.3 in bottom mode and at 0 in the
    // others.
    if (Engine::RectTransform* adjust = adjustPanel.Get())
        adjust->SetAnchorMin({adjust->AnchorMin().x, mode_ == UIInputMode::Bottom ? finalValue_ : 0.0f});
}

}  // namespace Brem
