#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/EnemyState.hpp"

namespace Stridekit {

class Character;
class Enemy;

/// An enemy's decision component, on the enemy's own object: it chooses the enemy's state at
/// the enemy's decision points, when its timer runs out every `decisionInterval` seconds of the
/// kit's frame time, and at once whenever it senses something. The base decides DEFAULT and
/// senses nothing.
class EnemyAI : public Engine::Component {
public:
    float decisionInterval = 0;

    /// Counts the timer down; true (and the timer restarted) when it has run out.
    virtual bool UpdateTimer();
    virtual EnemyState Decide() { return EnemyState::DEFAULT; }
    virtual bool Sense() { return false; }
    virtual void Init(Enemy& enemy);
    virtual Character* CurrentTarget() const { return currentTarget_.Get(); }
    virtual void SetCurrentTarget(Character* target);
    /// Called by the enemy every frame it is DAMAGED and has a death movement.
    virtual void Damaged() {}

    float DecisionTimer() const { return decisionTimer; }
    Enemy* GetEnemy() const { return enemy.Get(); }

    static void Describe(Engine::TypeBuilder<EnemyAI>& t) { t.Field("decisionInterval", &EnemyAI::decisionInterval); }

protected:
    float decisionTimer = 0;
    Engine::Handle<Enemy> enemy;

private:
    Engine::Handle<Character> currentTarget_;
};

}  // namespace Stridekit
