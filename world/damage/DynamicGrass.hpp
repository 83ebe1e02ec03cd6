#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"

namespace Engine {
class MeshFilter;
class ObjectTemplate;
}  // namespace Engine

namespace Brem {

/// A tuft of grass, a four-vertex quad whose top vertices (1 and 3) sway like a spring when
/// something passes through it; a hit cuts it.
class DynamicGrass : public Engine::Component, public Engine::ITriggerListener {
public:
    std::shared_ptr<Engine::ObjectTemplate> grassShardParticles;
    Engine::Handle<Engine::MeshFilter> meshFilter;
    float pushAmount = 1;
    float randomAmount = 10;
    float stiffness = 0.01f;
    float dampening = 0.95f;
    /// Seconds after the last push when the grass snaps back to rest.
    float timeToRelax = 3;
    double lastPushTime = 0;
    Engine::Vec2 currentDelta{};
    Engine::Vec2 currentDeltaSpeed{};
    std::vector<Engine::Vec3> startVertices;
    bool animating = false;

    static void Describe(Engine::TypeBuilder<DynamicGrass>& t);

    void PushBush();
    void OnDamage(const Damage& damage);
    void IntegrateDelta();
    void UpdateMesh();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brem
