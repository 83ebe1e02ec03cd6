#pragma once
#include "engine/Object.hpp"
#include "kit/hazards/Hazard.hpp"

namespace Stridekit {

class CharacterHurtBox;
class Enemy;

/// An enemy's contact damage, on a child of the enemy: a character's hurt box touching it is
/// hurt at most once per frame, after every movement of the frame has run (in the late update),
/// and the enemy hears of the hit only when the character could actually be hurt.
class EnemyHazard : public Hazard {
public:
    /// The Enemy on this object or its nearest ancestor, found when the hazard wakes.
    Engine::Handle<Enemy> enemy;
    /// The touch waiting for the late update, or none.
    Engine::Handle<CharacterHurtBox> deferredHit;

    void Init() override;
    /// Records the touch (the hit itself comes in the late update).
    void DoHit(Engine::Collider2D& other) override;

protected:
    void LateUpdate() override;
    /// Not one-shot-and-spent, and (when there is an enemy) the enemy is alive.
    bool CanHurt() const;
    /// Fills the reused record for a hit towards `from`, caused by the enemy.
    void PrepareRecord(Engine::Vec2 from);
};

}  // namespace Stridekit
