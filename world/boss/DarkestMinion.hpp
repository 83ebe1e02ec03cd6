#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Promise.hpp"
#include "presentation/cinematics/SetPieceHooks.hpp"
#include "run/items/Damage.hpp"
#include "services/util/StateMachine.hpp"
#include "world/boss/DarkestMinionState.hpp"

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine
namespace Stridekit {
class Enemy;
}

namespace Brem {

class DarkestMinionAnimations;
class HealthDisplay;
class Attack_DarkestMinionState;

/// The boss of the final arena: between its left, middle and right waypoints it relaxes, then
/// makes one attack chosen at random among those switched on, and is hurt only while its hurt
/// box is on. Its hit points are the world-kit enemy health on its object.
class DarkestMinion : public Engine::Component, public IDarkestMinion {
public:
    PIXELRUN_NESTED_ENUM(Hazards, int, Jump = 0, Dash = 1)
    enum class ChargeStates : int { Dash = 0, Stuck = 1, Unstuck = 2 };

    /// One attack of the list and whether the scene has it on.
    struct AttackStateElement {
        bool active = true;
        std::shared_ptr<Attack_DarkestMinionState> state;

        static void Describe(Engine::TypeBuilder<AttackStateElement>& t);
    };

    static DarkestMinion* instance;

    bool drawGizmos = false;
    Engine::Handle<DarkestMinionAnimations> animations;
    DarkestMinionStates initialState = DarkestMinionStates::InitialAnimation;
    Engine::Handle<Engine::SceneObject> leftWaypoint;
    Engine::Handle<Engine::SceneObject> rightWaypoint;
    Engine::Handle<Engine::SceneObject> middleWaypoint;
    Engine::Handle<Engine::Collider2D> hurtBox;
    Engine::Handle<Engine::Collider2D> jumpHazard;
    Engine::Handle<Engine::Collider2D> dashHazard;
    Engine::Handle<HealthDisplay> health;
    Relax_DarkestMinionState relaxState;
    std::vector<std::shared_ptr<IDarkestMinionState>> basicStates;
    std::vector<AttackStateElement> attackStates;
    StateMachine<DarkestMinionStates> stateMachine;

    static void Describe(Engine::TypeBuilder<DarkestMinion>& t);

    /// A weapon's hit (the record is not read).
    void OnDamage(const Damage& damage);
    void SetState(DarkestMinionStates state);
    DarkestMinionStates CurrentState() const { return stateMachine.CurrentState(); }
    void Die() { SetState(DarkestMinionStates::Died); }
    void SetToAttackMode() override { SetState(DarkestMinionStates::Relax); }
    void SetOnRelax() { SetState(DarkestMinionStates::Relax); }
    void SetNextAttack() { SetState(GetAvailableAttackState()); }
    /// The first attack switched on, scanning forward from a random start and wrapping once;
    /// Relax when none is on.
    DarkestMinionStates GetAvailableAttackState() const;

    Engine::Promise<void> InitialBossAnimation() override;
    void SetDefeatedMinion();
    DarkestMinionAnimations* GetAnimationBehaviour() const;
    void SetChargeState(ChargeStates state);
    /// The hurt box on or off; the attack colour shows while it is off.
    void ActivateHurtBox(bool value);
    /// A hazard on or off; the hurt box is the other way round.
    void ActivateHazard(Hazards hazard, bool active);
    void DeactivateAllHazards();
    /// The boss sprite and its hurt box.
    void SetVisible(bool visible);

    float GetHeroX() const;
    float GetDistance(float x) const;
    void LookAt(float x);
    void LookAtCenter();
    void LookAtHero();
    float GetDefaultHeight() const;
    /// Along x; a tie gives the left waypoint.
    Engine::Vec3 GetNearestWayPoint() const;
    Engine::Vec3 GetFurthestWayPoint() const;
    /// The right waypoint when the hero is right of the boss or straight above it.
    Engine::Vec3 GetPointInHeroDirection() const;
    /// The kit enemy's health (0 without one).
    int Health() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Register(IDarkestMinionState& state);
    Engine::Handle<Stridekit::Enemy> enemy_;
};

}  // namespace Brem
