#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Brem {

class CameraController;
class UIControlsAnchorLimit;

/// Fits the game view around the on-screen controls: in bottom mode the controls take a band at
/// the bottom of the screen, and the zone panel (a strip of `zonePanelHeight` of the screen) and
/// the game camera's viewport start above it; in the other modes they start at the screen's
/// bottom, the viewport above the zone panel. While the controls are adjusted the game cameras
/// and the zone panel are off.
class GamePanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GamePanel>& t);

    Engine::Handle<Engine::RectTransform> zonePanel;
    /// Kept for the scene's wiring; the panel does not read it.
    Engine::Handle<UIControlsAnchorLimit> controlsAnchor;
    float zonePanelHeight = 0.05f;

    /// Places the panel from the service's current layout.
    void SetPanelPosition();
    /// Places the panel above a controls band of `controlsHeight` (a fraction of the screen).
    void SetPanelPosition(float controlsHeight);
    void SetAdjustmentMode(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float BandHeight(int mode) const;

    Engine::Handle<CameraController> cameraController_;
    Engine::Handle<Engine::Camera> camera_;
    EventToken dataChanged_ = 0;
    bool subscribed_ = false;
};

/// Marks the game view; it takes the rig's game camera and does nothing else.
class GameViewPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameViewPanel>& t);
    Engine::Camera* GameCamera() const;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Camera> camera_;
};

/// Makes the touch controls one of the hero's input sources: registers them with the service and
/// puts them last in the hero's combined input (so keys and pads answer first). Nothing on an
/// edition without touch controls.
class MultiInputInstaller : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MultiInputInstaller>& t);

protected:
    void Awake() override;
    void Start() override;
};

/// Keeps the UI selection for keyboard and pad navigation in gamepad mode: a tap that clears it
/// is undone in the next frame. Always on for editions without touch controls.
class SelectionKeeper : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SelectionKeeper>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::SceneObject> lastSelected_;
    EventToken dataChanged_ = 0;
    bool subscribed_ = false;
};

/// Fits its first child into itself at a fixed aspect ratio, taking `screenPercent` of its
/// height (or of its width, when the height-based size would be too wide).
class PanelInsideBoundsMaintainer : public Engine::UIBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PanelInsideBoundsMaintainer>& t);

    float screenPercent = 1;
    float aspecRatio = 1;

    void Fit();

protected:
    void Awake() override;
    void Start() override;
    void OnRectSizeChanged() override;

private:
    Engine::Handle<Engine::RectTransform> child_;
    Engine::Handle<Engine::RectTransform> transform_;
};

}  // namespace Brem
