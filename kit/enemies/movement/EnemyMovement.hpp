#pragma once
#include <string>

#include "character/core/AnimationState.hpp"
#include "character/core/Damage.hpp"
#include "character/core/Movement.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class Character;
class Enemy;

/// What an enemy does frame by frame, as a component beside (or under) the enemy. The enemy
/// finds its movement when it starts and runs it in every frame of a state the movement
/// serves; a distributor routes each state to its own movement. The answers below are those of
/// a movement that has no opinion.
class EnemyMovement : public Engine::Component {
public:
    /// The editor's name and description of the kind.
    static const MovementInfo& Info();

    /// The animation the enemy shows while this movement acts.
    virtual AnimationState GetAnimationState() const { return AnimationState::IDLE; }
    /// An animation override name, or none.
    virtual const std::string* OverrideState() const { return nullptr; }
    /// -1 left, 1 right, 0 no opinion (the enemy keeps its last facing).
    virtual int FacingDirection() const { return 0; }
    /// Whether the feet pass may pull the enemy down onto the ground.
    virtual bool ShouldSnapToGround() const { return true; }
    /// Stores the enemy; the enemy keeps the movement returned.
    virtual EnemyMovement* Init(Enemy& enemy);
    /// True: this movement handled the frame (only the distributor reads it).
    virtual bool DoMove() { return false; }
    virtual void DoDamage(DamageInfo* /*info*/) {}
    virtual void DoDeath(DamageInfo* /*info*/) {}
    /// The movement becomes the distributor's current one.
    virtual void GainingControl() {}
    /// Another movement is about to take over; true keeps control for this frame (the
    /// movement is still finishing).
    virtual bool LosingControl() { return false; }
    virtual void SetDirection(Engine::Vec2 /*direction*/) {}
    /// The enemy has hit a character.
    virtual void HitCharacter(Character* /*character*/, DamageInfo* /*info*/) {}
    /// The enemy turns.
    virtual void SwitchDirection() {}

    Enemy* GetEnemy() const;

protected:
    // Only the kinds are placed in scenes.
    EnemyMovement() = default;

    Engine::Handle<Enemy> enemy;
};

/// Marks the movement kinds that end by themselves and then tell the enemy MovementComplete().
class ICompletableMovement {
public:
    virtual ~ICompletableMovement() = default;
};

/// The kind of movement the enemy plays its damage and death with.
class EnemyDeathMovement : public EnemyMovement {
protected:
    EnemyDeathMovement() = default;
};

}  // namespace Stridekit
