#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/Resource.hpp"
#include "menus/touch/UIInputInactivityDetector.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class CanvasGroup;
}

namespace Brem {

/// How faint the on-screen controls are in transparent mode.
class UIInputTransparentModeData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<UIInputTransparentModeData>& t);
    /// Opacity outside transparent mode.
    float alphaOnDisabled = 1;
    float timeToFade = 0.3f;
    /// Quiet time before the controls fade in.
    float inactivityDetectorTime = 1;
    /// Play time over which the inactive opacity falls from its maximum to its minimum.
    float maxSecondsToReachMaxAlpha = 1200;
    float maxAlphaOnInactivity = 0.5f;
    float minAlphaOnInactivity = 0.1f;
    /// Opacity while the player is active.
    float alphaOnActivity = 0.1f;
};

/// In transparent mode the controls lie over the game view: faint while the player plays, more
/// visible after a moment without input, less so the longer the slot has been played. In the
/// other modes they are fully opaque. Disabled on editions without touch controls.
class UIInputTransparentModeBehaviour : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIInputTransparentModeBehaviour>& t);

    std::shared_ptr<UIInputTransparentModeData> data;

    /// The inactive opacity for the current play time.
    float AlphaOnInactivity() const;
    const UIInputInactivityDetector& Detector() const { return detector_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetAlphaForMode(Services::UIInputMode mode);
    void FadeTo(float alpha);

    UIInputInactivityDetector detector_;
    Engine::Handle<Engine::CanvasGroup> canvasGroup_;
    EventToken dataChanged_ = 0;
    bool available_ = false;
};

/// Hides its object in gamepad mode and on editions without touch controls.
class UIInputAlterWithGamepad : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIInputAlterWithGamepad>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    EventToken dataChanged_ = 0;
    bool subscribed_ = false;
};

}  // namespace Brem
