#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/SequenceTypes.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

class CharacterHealth;

/// An enemy scripted as a list of phases, each a list of states; every state names the movement
/// that runs while it is current and the rule that ends it, and goto states jump between phases.
/// It takes its own decisions (no decision component) and senses characters itself, by sight
/// and hearing, keeping the one found as its current target. A sequence that changes state more
/// than MaxStateChanges times in one frame is taken for a loop and switches the enemy off.
class SequenceDrivenEnemy : public Enemy {
public:
    static constexpr int MaxStateChanges = 20;
    static constexpr int MaxColliders = 8;

    float sightDistance = 5;
    float sightYOffset = 0;
    int32_t sightLayers = 0;
    float hearingRadius = 1;
    Engine::Vec2 hearingOffset;
    int32_t hearingLayers = 0;
    /// A target farther away than this is dropped.
    float maxTargetDistance = 0;
    std::vector<EnemyPhase> phaseInfo;
    /// Stored for the scene editor only.
    std::vector<EnemyStateInfo> globalGotos;

    HandlerList<PhaseEventArgs> PhaseEnter;
    HandlerList<PhaseEventArgs> PhaseExit;
    HandlerList<StateEventArgs> StateEnter;
    HandlerList<StateEventArgs> StateExit;

    int CurrentPhase() const { return currentPhase; }
    int CurrentState() const { return currentState; }
    float PhaseTimer() const { return phaseTimer; }
    float StateTimer() const { return stateTimer; }
    int PhaseLoopCount() const { return phaseLoopCount; }
    int PhaseHitCount() const { return phaseHitCount; }
    int StateHitCount() const { return stateHitCount; }

    void Init() override;
    void DoUpdate() override;
    void DecideOnNextMovement() override;
    void MovementComplete() override { stateMovementComplete = true; }
    void Damage(DamageInfo* info) override;

    virtual void OnPhaseEnter();
    virtual void OnPhaseExit();
    virtual void OnStateEnter();
    virtual void OnStateExit();
    virtual bool CheckStateExitCondition(const EnemyStateInfo& state);
    virtual bool CheckPhaseExitCondition(const EnemyPhase& phase);
    virtual void ChangeState(int newState);
    virtual void ChangePhase(int newPhase, int newState);
    /// Whether there is a target (answered once per frame).
    virtual bool CheckForCharacter();
    virtual bool See();
    virtual bool Hear();

    static void Describe(Engine::TypeBuilder<SequenceDrivenEnemy>& t) {
        t.Field("sightDistance", &SequenceDrivenEnemy::sightDistance)
            .Field("sightYOffset", &SequenceDrivenEnemy::sightYOffset)
            .Field("sightLayers", &SequenceDrivenEnemy::sightLayers)
            .Field("hearingRadius", &SequenceDrivenEnemy::hearingRadius)
            .Field("hearingOffset", &SequenceDrivenEnemy::hearingOffset)
            .Field("hearingLayers", &SequenceDrivenEnemy::hearingLayers)
            .Field("maxTargetDistance", &SequenceDrivenEnemy::maxTargetDistance)
            .Field("phaseInfo", &SequenceDrivenEnemy::phaseInfo)
            .Field("globalGotos", &SequenceDrivenEnemy::globalGotos);
    }

protected:
    /// The current phase and state, or none when the indices point nowhere.
    EnemyPhase* Phase();
    EnemyStateInfo* StateInfo();
    /// Whether the movement in charge lets go now (no movement lets go at once).
    bool MovementLetsGo();
    /// The first fault of the sequence, as its warning text; empty when it is sound.
    std::string Validate() const;
    /// Makes a target of the character behind the collider.
    void Target(const Engine::Collider2D* collider);
    /// Distance to the current target, in the plane.
    float TargetDistance() const;
    /// The health-fraction rule: health over the starting health at or below `data`.
    bool HealthAtOrBelow(float data) const;
    /// The target-range rule of a state or phase.
    bool TargetWithinRange(float data, float alt);
    /// The timer-plus-random rule: tested each time the timer reaches `data` (and restarts it).
    static bool TimerPlusRandom(float& timer, float data, float alt);

    int currentPhase = 0;
    int currentState = 0;
    float phaseTimer = 0;
    float stateTimer = 0;
    int phaseLoopCount = 0;
    int phaseHitCount = 0;
    int stateHitCount = 0;
    bool stateMovementComplete = false;
    bool willExitState = false;
    bool willExitPhase = false;
    bool hasRunCheckForCharacter = false;
    bool checkForCharacterResult = false;
    int infiniteLoopCheck = 0;
    std::array<Engine::Collider2D*, MaxColliders> proximityColliders{};
    Engine::Handle<CharacterHealth> currentTargetHealth;
    float startingHealth = 0;

private:
    PhaseEventArgs phaseArgs_;
    StateEventArgs stateArgs_;
};

}  // namespace Stridekit
