#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Crops the picture of the camera on its object to a fixed aspect: pillar boxes on a wider
/// screen, letter boxes on a narrower one.
class CameraCrop : public Engine::Component {
public:
    Engine::Vec2 targetAspect{16, 9};

    void UpdateCrop();
    /// The viewport for a screen of aspect `screenAspect` and a picture of aspect `targetAspect`.
    static Engine::Rect CropViewport(float screenAspect, float targetAspect);

    static void Describe(Engine::TypeBuilder<CameraCrop>& t);

protected:
    void Start() override { UpdateCrop(); }
};

}  // namespace Brem
