#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

/// Places the picture of the camera on its object in the part of the screen the touch editions
/// keep for the game.
class MultiPlatformResolutionManager : public Engine::Component {
public:
    Engine::Rect pcRect{0, 0.15f, 1, 0.7f};
    Engine::Rect mobileRect{0, 0.3f, 1, 0.7f};

    static void Describe(Engine::TypeBuilder<MultiPlatformResolutionManager>& t);

protected:
    void Awake() override;
};

}  // namespace Proto
