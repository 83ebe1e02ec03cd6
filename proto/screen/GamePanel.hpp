#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {
class CameraBottomMargin;
}

namespace Proto {

/// Fits the game camera's picture above the on-screen touch controls: in the bottom layout the
/// picture keeps the controls' share of the screen's height free, plus `margin`; in the other
/// layouts, and in editions without touch controls, it uses the whole height. While the controls
/// are being adjusted the game camera stops drawing.
class GamePanel : public Engine::Component {
public:
    /// A share of the screen's height kept free above the controls in the bottom layout.
    float margin = 0.055f;
    /// On the camera rig's object; found there when not given.
    Engine::Handle<Brem::CameraBottomMargin> bottomMargin;
    /// The rig's game camera; the camera on the margin's object when not given.
    Engine::Handle<Engine::Camera> camera;

    static void Describe(Engine::TypeBuilder<GamePanel>& t);

    /// The bottom offset for a layout.
    static float Offset(bool available, bool bottomMode, float controlsScreenProportion, float margin);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyMargin();

    Brem::EventToken dataChanged_ = 0;
    bool subscribed_ = false;
};

}  // namespace Proto
