#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Two-frame image animation on game time: `speed` frame changes a second.
class AnimateImage : public Engine::Component {
public:
    Engine::SpriteRef frame1;
    Engine::SpriteRef frame2;
    float speed = 1;

    static void Describe(Engine::TypeBuilder<AnimateImage>& t);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::UIImage> image_;
    double startTime_ = 0;
};

}  // namespace Brem
