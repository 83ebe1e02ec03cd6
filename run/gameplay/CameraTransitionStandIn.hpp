#pragma once
#include "engine/Component.hpp"

namespace Brem {

/// Stands in for the camera control's screen transitions until it is built: it serves the close
/// and open requests (E_CameraTransitionExit, E_CameraTransitionEnter) by calling their actions
/// at once, the open request's started action first, inside the raise. Like the camera, it
/// subscribes on its first frame and, after a close request marked `blocked`, ignores every
/// later close request of the scene. To be replaced by the camera control on the main camera.
class CameraTransitionStandIn : public Engine::Component {
public:
    /// Subscribes on its first frame before the run director raises the run's opening (100).
    static constexpr int ExecutionOrder = -100;

    bool Blocked() const { return blocked_; }

protected:
    void Start() override;

private:
    bool blocked_ = false;
};

}  // namespace Brem
