#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Camera;
class CameraLetterbox;
class ScreenTransition;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class IEventService;
}

/// A second camera kept in step with the main one: it copies the target camera's orthographic
/// size, viewport and letterbox after every frame, and closes and opens its own picture with
/// its own screen transition whenever the screen is closed or opened (the requests' callbacks
/// are the main camera's to run).
class LinkedCamera : public Engine::Component {
public:
    /// After the camera rig has placed and sized the target camera for the frame.
    static constexpr int ExecutionOrder = 920;

    Engine::Handle<Engine::Camera> targetCamera;

    static void Describe(Engine::TypeBuilder<LinkedCamera>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Handle<Engine::CameraLetterbox> targetLetterbox_;
    Engine::Handle<Engine::Camera> thisCamera_;
    Engine::Handle<Engine::CameraLetterbox> thisLetterbox_;
    Engine::Handle<Engine::ScreenTransition> thisTransitions_;
    std::shared_ptr<Services::IEventService> events_;
};

}  // namespace Brem
