#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Brem {

/// Two frames shown in turn on game time: `frame1` while round(time x `speed`) is even (ties
/// to even), `frame2` while it is odd; at speed 0 it rests on `frame1`.
class AnimateSprite : public Engine::Component {
public:
    Engine::SpriteRef frame1;
    Engine::SpriteRef frame2;
    float speed = 0;
    Engine::Handle<Engine::SpriteRenderer> sr;

    static void Describe(Engine::TypeBuilder<AnimateSprite>& t);

    void Stop() { speed = 0; }
    void SetSpeed(float s) { speed = s; }
    void Disable() { SetEnabled(false); }
    /// The frame shown at a game time.
    const Engine::SpriteRef& FrameAt(double time) const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brem
