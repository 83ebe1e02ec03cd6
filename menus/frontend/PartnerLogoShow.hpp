#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class UIImage;
}  // namespace Engine

namespace Brem {

/// A partner's logo shown before the game; then the scene at position 2 of the build list.
class PartnerLogoShow : public Engine::Component {
public:
    Engine::Handle<Engine::UIImage> text;
    float fadeTime = 0.5f;
    float stayTime = 4;

    static void Describe(Engine::TypeBuilder<PartnerLogoShow>& t);

    /// Fades the image in from `fadeStartAt`, holds it, fades it out and moves on.
    void Animate(float fadeStartAt);

protected:
    void Start() override { Animate(0); }
};

}  // namespace Brem
