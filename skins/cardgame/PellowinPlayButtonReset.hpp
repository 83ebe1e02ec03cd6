#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// The in-level video's play button: made usable again (its sprite and its collider) when the
/// video has ended or was stopped.
class PellowinPlayButtonReset : public Engine::Component {
public:
    Engine::SpriteRef availableButtonSprite;
    Engine::Handle<Engine::SpriteRenderer> renderer;
    Engine::Handle<Engine::Collider2D> collider;

    static void Describe(Engine::TypeBuilder<PellowinPlayButtonReset>& t);

    void ResetButton();

protected:
    void Awake() override;
};

}  // namespace Brem
