#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class UIImage;
}  // namespace Engine

namespace Brem {

/// A store's logo over its backdrop, shown before the game; then the scene at position 1 of the
/// build list.
class StoreLogoShow : public Engine::Component {
public:
    Engine::Handle<Engine::UIImage> BG;
    Engine::Handle<Engine::UIImage> Logo;

    static void Describe(Engine::TypeBuilder<StoreLogoShow>& t);

    /// Both images from `fadeStartAt`: the backdrop fades in over 1.4 s, holds 1.2 s and fades
    /// out over 1.4 s; the logo, 0.6 s later, over 0.8, 1.2 and 0.8 s.
    void Animate(float fadeStartAt);

protected:
    void Start() override { Animate(0); }
};

}  // namespace Brem
