#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem {

/// Breaks when something first touches its body, leaving `destroyFX` (when set) where it was.
class DestroyOnCollission : public Engine::Component, public Engine::ICollisionListener {
public:
    std::shared_ptr<Engine::ObjectTemplate> destroyFX;

    static void Describe(Engine::TypeBuilder<DestroyOnCollission>& t);

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace Brem
