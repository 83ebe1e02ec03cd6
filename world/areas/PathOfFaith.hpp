#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class BoxCollider2D;
}

namespace Brem {

/// A hidden path that holds only a hero who keeps moving: its box collider is on exactly while
/// the hero's horizontal velocity is not zero.
class PathOfFaith : public Engine::Component {
public:
    Engine::Handle<Engine::BoxCollider2D> boxCollider;

    static void Describe(Engine::TypeBuilder<PathOfFaith>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brem
