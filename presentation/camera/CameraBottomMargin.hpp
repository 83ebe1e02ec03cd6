#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Fits the picture of the camera on its object to a fixed aspect in the screen while keeping
/// a share of the screen's height free at the bottom (for touch controls below the picture).
class CameraBottomMargin : public Engine::Component {
public:
    Engine::Vec2 targetAspect{16, 9};

    /// The share of the screen's height kept free at the bottom; setting it refits the picture.
    float VerticalOffset() const { return verticalOffset; }
    void SetVerticalOffset(float value);
    /// Refits the picture to the screen now.
    void UpdateMargin();

    /// The viewport for a screen of aspect `screenAspect` (width / height), a picture of aspect
    /// `targetAspect` and `margin` of the height kept free at the bottom: pillar-boxed above the
    /// margin when the picture is too wide for the screen, else centred in the area above it.
    static Engine::Rect MarginViewport(float screenAspect, float targetAspect, float margin);

    static void Describe(Engine::TypeBuilder<CameraBottomMargin>& t);

    float verticalOffset = 0;

protected:
    void Start() override { UpdateMargin(); }

private:
    Engine::Handle<Engine::Camera> camera_;
    bool initialized_ = false;
};

/// The screen's aspect (width / height) in pixels.
float ScreenAspect();
/// The aspect of a width and height pair; 0 for a height of 0.
float AspectOf(Engine::Vec2 aspect);

}  // namespace Brem
