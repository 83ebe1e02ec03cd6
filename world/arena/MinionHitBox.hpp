#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "kit/enemies/EnemyHitBox.hpp"

namespace Engine {
class ObjectTemplate;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

class CorpseSpawner;

/// A component that does nothing: it hosts a routine on an object whose own components may be
/// switched off meanwhile.
class DummyBehaviour : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DummyBehaviour>&) {}
};

/// A minion's attack box. It strikes an unshielded character; a shielded hero blocks it
/// instead, and the minion bounces off as a thrown copy that becomes the minion again where it
/// lands (unless it was killed in flight).
class MinionHitBox : public Stridekit::EnemyHitBox {
public:
    std::shared_ptr<Engine::ObjectTemplate> bouncingPrefab;
    float horizontalBounceForce = 10;
    float verticalBounceForce = 10;
    float maxBounceTime = 1.5f;
    Engine::Handle<CorpseSpawner> corpseSpawner;
    Engine::Handle<CorpseSpawner> lastBouncingCorpseSpawner;
    Engine::Handle<Engine::SpriteRenderer> attackRenderer;
    Engine::Handle<Engine::SpriteRenderer> minionRenderer;
    bool alreadyTriedToHurtHero = false;

    void Init() override;
    void DoHit(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void Attack(Engine::Collider2D& target);
    void BounceOff(Engine::Collider2D& attacker);

    static void Describe(Engine::TypeBuilder<MinionHitBox>& t);

protected:
    void Start() override;

private:
    /// The minion's own object (the enemy's, else the box's parent).
    Engine::SceneObject* Minion() const;
    Engine::Routine AttackPose();
    Engine::Routine WaitForLanding(Engine::Handle<Engine::SceneObject> copy, Engine::Handle<DummyBehaviour> host);
};

}  // namespace Brem
