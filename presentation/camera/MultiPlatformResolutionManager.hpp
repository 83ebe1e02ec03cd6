#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Gives the camera on its object the viewport of this platform when it wakes and announces it
/// on its first frame (E_OnRectChange), for the screen-space layouts that follow the picture.
class MultiPlatformResolutionManager : public Engine::Component {
public:
    struct Messages {
        /// The camera viewport chosen for this platform.
        struct E_OnRectChange {
            Engine::Rect rect;
        };
    };

    /// Kept for the scene files; this edition uses `mobileRect`.
    Engine::Rect pcRect{0, 0.15f, 1, 0.7f};
    Engine::Rect mobileRect{0, 0.3f, 1, 0.7f};

    void AdjustRect();

    static void Describe(Engine::TypeBuilder<MultiPlatformResolutionManager>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Handle<Engine::Camera> camera_;
};

}  // namespace Brem
