#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// The white-out of the whole screen when the world is destroyed: one second after
/// E_DestroyGame its image fades from clear to white over `fadeTime`.
class CanvasFlash : public Engine::Component {
public:
    float fadeTime = 5;
    Engine::Handle<Engine::UIImage> image;

    static void Describe(Engine::TypeBuilder<CanvasFlash>& t);

    void Flash();

protected:
    void Awake() override;
};

}  // namespace Brem
