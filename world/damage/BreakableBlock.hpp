#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "world/breakers/Braker.hpp"
#include "world/damage/IBreakable.hpp"

namespace Engine {
class AudioSource;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// A block that implodes when broken and throws its fragments around: small loose bodies on the
/// "Destroyable" layer that later hits push again.
class BreakableBlock : public Engine::Component,
                       public IBreakable,
                       public Engine::ITriggerListener,
                       public Engine::ICollisionListener {
public:
    float implodeTime = 0.2f;
    /// Degrees: where the first fragment sits around the centre.
    float baseAngle = 45;
    float baseRadius = 0.7071f;
    float pushAmount = 500;
    float playerPushAmount = 500;
    float torqueAmount = 200;
    /// Seconds the fragments lie before the block's object goes.
    float timeToDestroy = 3;
    bool useTrigger = false;
    bool breaksOnTouch = false;
    std::vector<BreakFragment> fragments;
    Engine::Handle<Engine::AudioSource> audioSource;

    /// Looked up when the block wakes.
    Engine::Handle<Engine::BoxCollider2D> boxCollider2d;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;

    static void Describe(Engine::TypeBuilder<BreakableBlock>& t);

    void Break() override;
    void SpawnFragment(const BreakFragment& fragment, int index);
    /// The offset of fragment `index` from the block's centre.
    Engine::Vec3 GetFragmentPosition(int index) const;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

protected:
    void Awake() override;

private:
    void Burst();
};

}  // namespace Brem
