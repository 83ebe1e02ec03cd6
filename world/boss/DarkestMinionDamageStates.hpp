#pragma once
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "world/boss/DarkestMinionState.hpp"

namespace Engine {
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
}  // namespace Engine

namespace Brem {

/// A hit: the boss is replaced by a body thrown up and away from the hero while time stands
/// still for a moment, then comes back and returns to the nearest waypoint.
class Damage_DarkestMinionState : public DarkestMinionStateBase {
public:
    Engine::Handle<Engine::Rigidbody2D> dummyBouncer;
    Engine::Handle<Engine::ParticleSystem> particles;
    Engine::Handle<Engine::AudioSource> sound;
    /// Real seconds the game stands still after the hit.
    float timeStopOnCollision = 0.2f;
    float timeDamaged = 2;
    float returnToNearestPointSpeed = 10;
    float force = 10000;
    /// Degrees above the +x axis of the throw.
    float angleDirection = 60;
    Engine::Transform* transform = nullptr;
    Chronometer chronometer{false, false};
    bool timePassed = false;

    void Init() override;
    void OnStart() override;
    void OnStop() override;
    void OnUpdate() override;
    void OnDrawGizmo(Engine::Transform&) override {}
    virtual void OnTimeStopExit();
    virtual void AfterDummyDestroyed();

    static void Describe(Engine::TypeBuilder<Damage_DarkestMinionState>& t);

protected:
    /// The boss hidden and the dummy thrown from the boss sprite's place.
    void PlaceDummy();
    void DestroyDummy();
    /// The unit direction of the throw, away from the hero.
    Engine::Vec2 PushDirection() const;

private:
    Engine::Sequence timeStop_;
};

/// The last hit: time comes back slowly and the boss's death is shown.
class Die_DarkestMinionState : public Damage_DarkestMinionState {
public:
    float restoreTimeTweenTime = 5;
    float soundDelay = 2;
    float initialPitch = 0.5f;

    void OnTimeStopExit() override;
    void AfterDummyDestroyed() override;

    static void Describe(Engine::TypeBuilder<Die_DarkestMinionState>& t);
};

}  // namespace Brem
