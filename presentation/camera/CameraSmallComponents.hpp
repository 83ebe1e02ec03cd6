#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Camera;
class ScreenTransition;
}  // namespace Engine

namespace Brem {

/// Keeps the viewport of the camera on its object equal to the main game camera's (the camera
/// rig's), after every frame.
class ScreenRectFollower : public Engine::Component {
public:
    /// After the rig and the viewport shapers have set the main camera for the frame.
    static constexpr int ExecutionOrder = 920;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Handle<Engine::Camera> mainCamera_;
    Engine::Handle<Engine::Camera> camera_;
};

/// Opens the screen of its scene: the screen transition on its object plays its enter on the
/// first frame.
class FadeAtStart : public Engine::Component {
protected:
    void Start() override;
};

/// Keeps its object facing the main camera. The camera looks straight along the depth axis, so
/// facing it leaves the object without a turn in the picture's plane.
class CameraBillboard : public Engine::Component {
protected:
    void Update() override;
};

}  // namespace Brem
