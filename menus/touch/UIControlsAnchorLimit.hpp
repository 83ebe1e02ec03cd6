#pragma once
#include "engine/Object.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class RectTransform;
class Slider;
}  // namespace Engine

namespace Brem {

/// The height of the controls band: the controls panel's top anchor, set by a slider and kept
/// between `minVerticalAnchor` and `maxVerticalAnchor` of the screen. The adjust panel starts on
/// the band in bottom mode and at the screen's bottom otherwise; in gamepad mode the controls
/// panel and the slider are hidden.
class UIControlsAnchorLimit : public Engine::UIBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UIControlsAnchorLimit>& t);

    Engine::Handle<Engine::Slider> slider;
    Engine::Handle<Engine::RectTransform> adjustPanel;
    Engine::Handle<Engine::RectTransform> controlsPanel;
    float maxVerticalAnchor = 0.41f;
    float minVerticalAnchor = 0.1f;

    float VerticalTopAnchor() const;
    /// Ignored while either panel is missing.
    void SetVerticalTopAnchor(float value);
    Services::UIInputMode Mode() const { return mode_; }
    void SetMode(Services::UIInputMode mode);
    /// Sets the mode without refreshing the anchors.
    void SetModeField(Services::UIInputMode mode) { mode_ = mode; }
    float AdjustPanelVerticalBottomAnchor() const;
    float verticalAnchorPos() const { return VerticalTopAnchor(); }
    void RefreshAnchors();

protected:
    void Awake() override;
    void OnRectSizeChanged() override;

private:
    bool initialized_ = false;
    Services::UIInputMode mode_ = Services::UIInputMode::Bottom;
    float finalValue_ = 0.1f;
};

}  // namespace Brem
