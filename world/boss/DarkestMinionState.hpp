#pragma once
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/Chronometer.hpp"
#include "services/util/StateMachine.hpp"
#include "world/boss/DarkestMinionStates.hpp"

namespace Engine {
class Transform;
}

namespace Brem {

class DarkestMinion;

/// One state of the boss, held in a field of the boss (not a component of its own).
class IDarkestMinionState {
public:
    virtual ~IDarkestMinionState() = default;
    virtual void DrawGizmo(Engine::Transform& transform) = 0;
    /// Adds the state to the machine under its label and binds it to the boss.
    virtual void RegisterState(StateMachine<DarkestMinionStates>& stateMachine, DarkestMinion& darkestMinion) = 0;
    virtual DarkestMinionStates GetState() const = 0;

    static void Describe(Engine::TypeBuilder<IDarkestMinionState>&) {}
};

class DarkestMinionStateBase : public IDarkestMinionState {
public:
    DarkestMinionStates state = DarkestMinionStates::InitialAnimation;
    DarkestMinion* darkestMinionInstance = nullptr;

    void DrawGizmo(Engine::Transform& transform) override { OnDrawGizmo(transform); }
    /// The state's own set-up runs first, so that a label set by code is the one registered
    /// (a state left at the default label would otherwise replace the waiting state).
    void RegisterState(StateMachine<DarkestMinionStates>& stateMachine, DarkestMinion& darkestMinion) override;
    DarkestMinionStates GetState() const override { return state; }

    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnDrawGizmo(Engine::Transform& transform) = 0;

    static void Describe(Engine::TypeBuilder<DarkestMinionStateBase>& t) {
        t.Field("state", &DarkestMinionStateBase::state);
    }
};

/// Between attacks: the boss turns to the arena's middle, then picks the next attack.
class Relax_DarkestMinionState : public DarkestMinionStateBase {
public:
    float relaxingTime = 3;
    float timeBeforeFlip = 0.5f;
    bool flipped = false;
    Chronometer chronometer{false, false};

    void Init() override;
    void OnStart() override;
    void OnStop() override {}
    void OnUpdate() override;
    void OnDrawGizmo(Engine::Transform&) override {}

    static void Describe(Engine::TypeBuilder<Relax_DarkestMinionState>& t) {
        t.Field("relaxingTime", &Relax_DarkestMinionState::relaxingTime)
            .Field("timeBeforeFlip", &Relax_DarkestMinionState::timeBeforeFlip);
    }
};

/// A state that does nothing (the boss waiting for its cinematic).
class Dummy_DarkestMinionState : public DarkestMinionStateBase {
public:
    void Init() override {}
    void OnStart() override {}
    void OnStop() override {}
    void OnUpdate() override {}
    void OnDrawGizmo(Engine::Transform&) override {}

    static void Describe(Engine::TypeBuilder<Dummy_DarkestMinionState>&) {}
};

/// The base of the boss's attacks.
class Attack_DarkestMinionState : public DarkestMinionStateBase {
public:
    /// The boss's transform.
    Engine::Transform* transform = nullptr;

    void Init() override;
    virtual void OnInit() = 0;
    void GoToRelax();

    static void Describe(Engine::TypeBuilder<Attack_DarkestMinionState>&) {}
};

}  // namespace Brem
