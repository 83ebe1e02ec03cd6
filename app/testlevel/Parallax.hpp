#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace App {

/// Scenery far away (sky, hills): it follows the main camera by `factor` of the camera's travel
/// since the start, so 0 stays put in the level and 1 stays put on the screen. It lands on whole
/// pixels, like the camera.
class Parallax : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Parallax>& t);

    /// After the camera has moved for the frame.
    static constexpr int ExecutionOrder = 950;

    Engine::Vec2 factor{0.5f, 0.5f};

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool CameraPosition(Engine::Vec2& out) const;
    Engine::Vec3 origin_;
    Engine::Vec2 cameraStart_;
    bool started_ = false;
};

}  // namespace App
