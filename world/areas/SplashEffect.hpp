#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class ObjectTemplate;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// The water's surface effects: a big splash where something enters (which is also told
/// "DisableJump", and "EnableJump" when it leaves) and a small splash under it in every physics
/// step it stays in the water. The small splashes come from a pool of at most
/// `MaxSmallSplashes` objects: once it is full the oldest one is moved and played again, so a
/// pool full of swimmers never grows without bound.
class SplashEffect : public Engine::Component, public Engine::ITriggerListener {
public:
    std::shared_ptr<Engine::ObjectTemplate> splishPrefab;
    std::shared_ptr<Engine::ObjectTemplate> splashPrefab;
    /// The water's surface above the component's position.
    float height = 1;

    static constexpr std::size_t MaxSmallSplashes = 16;

    static void Describe(Engine::TypeBuilder<SplashEffect>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    /// The small splashes made so far (alive ones), for checks.
    std::size_t SmallSplashCount() const;

private:
    Engine::Vec3 SurfacePoint(const Engine::Collider2D& other, float depthOffset) const;
    std::vector<Engine::Handle<Engine::SceneObject>> smallSplashes_;
    std::size_t nextReused_ = 0;
};

}  // namespace Brem
