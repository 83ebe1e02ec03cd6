#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
class ObjectTemplate;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// Water: a splash where something falls in, small splishes while it stays, and "DisableJump" /
/// "EnableJump" to what comes in and goes out.
class SplashEffect : public Engine::Component, public Engine::ITriggerListener {
public:
    std::shared_ptr<Engine::ObjectTemplate> splishPrefab;
    std::shared_ptr<Engine::ObjectTemplate> splashPrefab;
    /// Where the surface is above the effect's own position.
    float height = 1;

    static void Describe(Engine::TypeBuilder<SplashEffect>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

}  // namespace Proto
