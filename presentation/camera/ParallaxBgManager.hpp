#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Swaps the pictures of the five mountain layers of a background (when the world turns dark)
/// and puts the first ones back.
class ParallaxBgManager : public Engine::Component {
public:
    static constexpr size_t kLayers = 5;

    Engine::Handle<Engine::SpriteRenderer> mountains_0, mountains_1, mountains_2, mountains_3, mountains_4;

    /// Puts the sprites on the five renderers in order.
    void SetSprites(Engine::SpriteRef sprite0, Engine::SpriteRef sprite1, Engine::SpriteRef sprite2,
                    Engine::SpriteRef sprite3, Engine::SpriteRef sprite4);
    /// Puts back the sprites the renderers had on the first frame.
    void RestoreSprites();

    static void Describe(Engine::TypeBuilder<ParallaxBgManager>& t);

protected:
    void Start() override;

private:
    std::array<Engine::SpriteRenderer*, kLayers> Renderers() const;

    std::array<Engine::SpriteRef, kLayers> initialSprites_{};
};

}  // namespace Brem
