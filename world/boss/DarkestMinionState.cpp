/*
 * Connects the boss's states to its state machine and holds the logic they share. Registration
 * binds a state to the boss, lets it set itself up and then hands its three callbacks to the
 * machine.
 */
#include "world/boss/DarkestMinionState.hpp"

#include "engine/SceneObject.hpp"
#include "world/boss/DarkestMinion.hpp"

namespace Brem {

void DarkestMinionStateBase::RegisterState(StateMachine<DarkestMinionStates>& stateMachine,
                                           DarkestMinion& darkestMinion) {
    // Set before Init, which reads it in the attack states.
    darkestMinionInstance = &darkestMinion;
    Init();
    // The callbacks keep this pointer, so the state must not move or die while the machine can
    // call it.
    stateMachine.AddState(
        GetState(), [this] { OnStart(); }, [this] { OnUpdate(); }, [this] { OnStop(); });
}

void Relax_DarkestMinionState::Init() {
    state = DarkestMinionStates::Relax;
    chronometer = Chronometer(false, false);
}

void Relax_DarkestMinionState::OnStart() {
    flipped = false;
    chronometer.Start();
}

void Relax_DarkestMinionState::OnUpdate() {
    DarkestMinion& boss = *darkestMinionInstance;
    if (!flipped && chronometer.Passed(timeBeforeFlip)) {
        boss.LookAtCenter();
        flipped = true;
    }
    // Choosing Relax again restarts this state, and so its clock.
    if (chronometer.Passed(relaxingTime)) boss.SetNextAttack();
}

void Attack_DarkestMinionState::Init() {
    transform = &darkestMinionInstance->GetTransform();
    // Runs last, so an attack's own set-up can already use the transform.
    OnInit();
}

void Attack_DarkestMinionState::GoToRelax() { darkestMinionInstance->SetOnRelax(); }

}  // namespace Brem
