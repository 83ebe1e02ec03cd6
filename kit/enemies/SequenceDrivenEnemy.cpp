/*
 * Runs an enemy through a scripted sequence of phases and states, handing control from one
 * movement to the next. Init rejects a faulty sequence and enters state 0 of phase 0; after that
 * DecideOnNextMovement tests the exit rules and calls ChangeState or ChangePhase once the movement
 * in charge lets go. The rules read timers, hit and loop counts, health and the current target,
 * which DoUpdate, Damage, the change methods and the senses keep up to date. CheckForCharacter
 * caches its answer until the next DoUpdate, so rules asking in the same frame agree.
 */
#include "kit/enemies/SequenceDrivenEnemy.hpp"

#include <string>

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Console.hpp"
#include "engine/EnumNames.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/EnemySight.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"
#include "kit/util/KitRandom.hpp"

namespace Stridekit {

// --- the sequence's places ---

EnemyPhase* SequenceDrivenEnemy::Phase() {
    if (currentPhase < 0 || currentPhase >= static_cast<int>(phaseInfo.size())) return nullptr;
    // Points into the vector itself, so the pointer must not be kept across a change to phaseInfo.
    return &phaseInfo[static_cast<size_t>(currentPhase)];
}

EnemyStateInfo* SequenceDrivenEnemy::StateInfo() {
    EnemyPhase* phase = Phase();
    if (!phase || currentState < 0 || currentState >= static_cast<int>(phase->stateInfo.size())) return nullptr;
    return &phase->stateInfo[static_cast<size_t>(currentState)];
}

bool SequenceDrivenEnemy::MovementLetsGo() {
    EnemyMovement* m = CurrentMovement();
    return !m || !m->LosingControl();
}

// --- events ---

void SequenceDrivenEnemy::OnPhaseEnter() {
    if (!PhaseEnter.HasHandlers()) return;
    const EnemyPhase* phase = Phase();
    // One args object serves both phase events and is overwritten each time, so a handler that
    // needs the name later must copy it.
    phaseArgs_.UpdateAnimationEventArgs(phase ? phase->name : std::string());
    PhaseEnter.Raise(*this, phaseArgs_);
}

void SequenceDrivenEnemy::OnPhaseExit() {
    if (!PhaseExit.HasHandlers()) return;
    const EnemyPhase* phase = Phase();
    phaseArgs_.UpdateAnimationEventArgs(phase ? phase->name : std::string());
    PhaseExit.Raise(*this, phaseArgs_);
}

void SequenceDrivenEnemy::OnStateEnter() {
    if (!StateEnter.HasHandlers()) return;
    const EnemyStateInfo* state = StateInfo();
    stateArgs_.UpdateAnimationEventArgs(state ? state->stateName : std::string());
    StateEnter.Raise(*this, stateArgs_);
}

void SequenceDrivenEnemy::OnStateExit() {
    if (!StateExit.HasHandlers()) return;
    const EnemyStateInfo* state = StateInfo();
    stateArgs_.UpdateAnimationEventArgs(state ? state->stateName : std::string());
    StateExit.Raise(*this, stateArgs_);
}

// --- start ---

std::string SequenceDrivenEnemy::Validate() const {
    if (phaseInfo.empty()) return "A sequence driven enemy must have at least one phase.";
    for (size_t p = 0; p < phaseInfo.size(); ++p) {
        const EnemyPhase& phase = phaseInfo[p];
        if (phase.stateInfo.empty()) return "A phase must have at least one state.";
        for (size_t s = 0; s < phase.stateInfo.size(); ++s) {
            const EnemyStateInfo& state = phase.stateInfo[s];
            if (!state.IsGoto() && !state.assignedMovement.Get())
                return "The state at position " + std::to_string(s) + " in phase " + std::to_string(p) +
                       " has no movement assigned";
            // Catches only a direct self-jump; a cycle through several goto states passes and is
            // stopped at run time by the counter in ChangeState.
            if (state.IsGoto() && state.gotoPhase == static_cast<int32_t>(p) &&
                state.gotoState == static_cast<int32_t>(s))
                return "A GOTO state is pointing to itself!";
        }
    }
    return {};
}

void SequenceDrivenEnemy::Init() {
    Enemy::Init();
    // Read after the base Init and kept as the divisor for HealthAtOrBelow, so later damage does
    // not shift the scale.
    startingHealth = static_cast<float>(health);
    proximityColliders.fill(nullptr);
    // Must come before the code below, which indexes phase 0 and state 0 without checking that
    // they exist.
    if (const std::string fault = Validate(); !fault.empty()) {
        Engine::Console::Warning(fault);
        Owner().SetActive(false);
        return;
    }
    // Movements get their enemy up front, since ChangeState only calls GainingControl. One shared
    // by several states is initialised once for each of them.
    for (EnemyPhase& phase : phaseInfo)
        for (EnemyStateInfo& state : phase.stateInfo)
            if (EnemyMovement* m = state.assignedMovement.Get()) m->Init(*this);
    currentPhase = 0;
    currentState = 0;
    // A goto state may come first without a movement; `movement` then stays as the base Init left
    // it.
    if (EnemyMovement* first = phaseInfo[0].stateInfo[0].assignedMovement.Get()) {
        first->GainingControl();
        movement = first;
    }
    OnPhaseEnter();
    OnStateEnter();
}

// --- frame ---

void SequenceDrivenEnemy::DoUpdate() {
    // Cleared before the base update, so that a rule asked during it senses afresh instead of
    // reusing the last frame's answer.
    hasRunCheckForCharacter = false;
    Enemy::DoUpdate();
    infiniteLoopCheck = 0;
    const float frameTime = TimeManager::FrameTime();
    stateTimer += frameTime;
    phaseTimer += frameTime;
}

// The phase rule is tested first, then the state rule. An exit that is due is latched in
// willExitPhase or willExitState, so it is not lost while the movement refuses to let go, and a
// random rule that has passed is not rolled again.
void SequenceDrivenEnemy::DecideOnNextMovement() {
    const EnemyState s = State();
    if (s == EnemyState::DEAD || s == EnemyState::DAMAGED) return;
    EnemyPhase* phase = Phase();
    if (!phase) return;
    if (!willExitPhase) {
        if (!CheckPhaseExitCondition(*phase)) {
            const EnemyStateInfo* state = StateInfo();
            if (willExitState || (state && CheckStateExitCondition(*state))) {
                willExitState = true;
                if (MovementLetsGo()) ChangeState(currentState + 1);
            }
            if (!willExitPhase) {
                // ChangeState may have wrapped and raised phaseLoopCount, or followed a goto into
                // another phase, so the phase is fetched and tested again. With NUMBER_OF_LOOPS
                // and data 1, the first wrap makes the phase due in this same call.
                phase = Phase();
                if (!phase || !CheckPhaseExitCondition(*phase)) return;
            }
        }
    }
    willExitPhase = true;
    if (MovementLetsGo()) ChangePhase(currentPhase + 1, 0);
}

void SequenceDrivenEnemy::ChangeState(int newState) {
    // The 21st change since the last reset in DoUpdate switches the enemy off. Goto states call
    // back into this method, directly or through ChangePhase, so the count also bounds the
    // recursion.
    if (++infiniteLoopCheck > MaxStateChanges) {
        if (Owner().ActiveInHierarchy()) {
            Engine::Console::Warning("Infinite loop detected in sequence. Aborting");
            Owner().SetActive(false);
        }
        return;
    }
    if (newState < 0) {
        Engine::Console::Warning("Tried to advance to a state that did not exist");
        willExitState = false;
        return;
    }
    EnemyPhase* phase = Phase();
    if (!phase || phase->stateInfo.empty()) return;
    // Running past the end starts the phase over and counts a loop: with three states, index 3
    // becomes 0.
    if (newState >= static_cast<int>(phase->stateInfo.size())) {
        newState = 0;
        ++phaseLoopCount;
    }
    OnStateExit();
    stateHitCount = 0;
    currentState = newState;
    stateTimer = 0;
    stateMovementComplete = false;
    willExitState = false;
    const EnemyStateInfo& state = phase->stateInfo[static_cast<size_t>(newState)];
    if (!state.IsGoto()) {
        if (EnemyMovement* m = state.assignedMovement.Get()) {
            m->GainingControl();
            movement = m;
        }
        OnStateEnter();
        return;
    }
    const int gotoPhase = state.gotoPhase;
    const int gotoState = state.gotoState;
    // The rule of a goto is tested on entry, after the state's timer, hits and completion flag
    // were cleared. TIMER with data 2 therefore fails and the next state follows, while ALWAYS
    // jumps.
    if (CheckStateExitCondition(state)) ChangePhase(gotoPhase, gotoState);
    else ChangeState(currentState + 1);
}

void SequenceDrivenEnemy::ChangePhase(int newPhase, int newState) {
    if (newPhase < 0 || newPhase >= static_cast<int>(phaseInfo.size())) {
        Engine::Console::Warning("Tried to advance to a phase that did not exist");
        return;
    }
    // Must precede the index change, since OnPhaseExit looks up the name through currentPhase.
    OnPhaseExit();
    currentPhase = newPhase;
    stateHitCount = 0;
    willExitState = false;
    willExitPhase = false;
    // The phase counts start over even when a goto targets the phase it is in. They are cleared
    // before ChangeState, which can add a loop or test a rule that reads them.
    phaseLoopCount = 0;
    phaseHitCount = 0;
    currentState = 0;
    phaseTimer = 0;
    ChangeState(newState);
    OnPhaseEnter();
}

// --- exit rules ---

bool SequenceDrivenEnemy::HealthAtOrBelow(float data) const {
    // The rule works on a fraction, not a percentage: with a starting health of 10, data 0.5 holds
    // from 5 down. A starting health of 0 gives fraction 0 instead of a division by zero.
    const float fraction = startingHealth > 0 ? static_cast<float>(health) / startingHealth : 0.0f;
    return fraction <= data;
}

// The sign of `data` picks the test: 3 means at most 3 away, -3 means 3 or farther, and 0 never
// holds. A nonzero `alt` also demands sight.
bool SequenceDrivenEnemy::TargetWithinRange(float data, float alt) {
    if (!CurrentTarget()) return false;
    if (alt != 0 && !See()) return false;
    // See() may have replaced the target, or cleared it when the collider hit belongs to no
    // character.
    if (!CurrentTarget()) return false;
    const float distance = TargetDistance();
    if (data > 0) return distance <= data;
    if (data < 0) return distance >= -data;
    return false;
}

bool SequenceDrivenEnemy::TimerPlusRandom(float& timer, float data, float alt) {
    if (timer < data) return false;
    // Restarted whether or not the roll succeeds, so a failed roll waits another `data` seconds.
    // With `alt` 25 a roll of 24 passes and 25 does not.
    timer = 0;
    return KitRandom::Range(0, 100) < static_cast<int>(alt);
}

// Testing a rule can change state: the random rule restarts stateTimer and the sensing rules can
// gain or drop the target.
bool SequenceDrivenEnemy::CheckStateExitCondition(const EnemyStateInfo& state) {
    const float data = state.exitSupportingData;
    const float alt = state.exitSupportingDataAlt;
    switch (state.exitType) {
        case EnemyStateExitType::TIMER: return stateTimer >= data;
        case EnemyStateExitType::MOVE_COMPLETE: return stateMovementComplete;
        case EnemyStateExitType::TIMER_PLUS_RANDOM: return TimerPlusRandom(stateTimer, data, alt);
        case EnemyStateExitType::NUMBER_OF_HITS: return stateHitCount >= static_cast<int>(data);
        case EnemyStateExitType::HEALTH_PERCENTAGE: return HealthAtOrBelow(data);
        case EnemyStateExitType::SENSE_PLAYER: return CheckForCharacter();
        // The call is made for its effect on the target; its result is not needed.
        case EnemyStateExitType::LOST_PLAYER_TARGET: CheckForCharacter(); return CurrentTarget() == nullptr;
        case EnemyStateExitType::TARGET_WITHIN_RANGE: return TargetWithinRange(data, alt);
        case EnemyStateExitType::NONE: return false;
        case EnemyStateExitType::ALWAYS: return true;
    }
    Engine::Console::Warning("Exit type not yet implemented: " +
                             Engine::EnumUtils<EnemyStateExitType>::ToString(state.exitType));
    return false;
}

bool SequenceDrivenEnemy::CheckPhaseExitCondition(const EnemyPhase& phase) {
    const float data = phase.exitSupportingData;
    const float alt = phase.exitSupportingDataAlt;
    switch (phase.exitType) {
        case EnemyPhaseExitType::TIMER: return phaseTimer >= data;
        case EnemyPhaseExitType::NUMBER_OF_LOOPS: return phaseLoopCount >= static_cast<int>(data);
        case EnemyPhaseExitType::TIMER_PLUS_RANDOM: return TimerPlusRandom(phaseTimer, data, alt);
        case EnemyPhaseExitType::NUMBER_OF_HITS: return phaseHitCount >= static_cast<int>(data);
        case EnemyPhaseExitType::HEALTH_PERCENTAGE: return HealthAtOrBelow(data);
        case EnemyPhaseExitType::SENSE_PLAYER: return CheckForCharacter();
        // Unlike the state rule of the same name, this does no sensing and only reads the target
        // as it stands.
        case EnemyPhaseExitType::LOST_PLAYER_TARGET: return CurrentTarget() == nullptr;
        case EnemyPhaseExitType::TARGET_WITHIN_RANGE: return TargetWithinRange(data, alt);
        case EnemyPhaseExitType::NONE: return false;
    }
    Engine::Console::Warning("Exit type not yet implemented: " +
                             Engine::EnumUtils<EnemyPhaseExitType>::ToString(phase.exitType));
    return false;
}

// --- senses ---

float SequenceDrivenEnemy::TargetDistance() const {
    const Character* target = CurrentTarget();
    // 0 would pass for a very near target, so callers check for a target first.
    if (!target) return 0;
    return (target->GetTransform().Position2D() - GetTransform().Position2D()).Length();
}

// Target and health are set as a pair; a collider without a character clears both.
void SequenceDrivenEnemy::Target(const Engine::Collider2D* collider) {
    Character* character = CharacterOf(collider);
    currentTarget = character;
    currentTargetHealth = character ? character->GetComponent<CharacterHealth>() : nullptr;
}

bool SequenceDrivenEnemy::CheckForCharacter() {
    if (hasRunCheckForCharacter) return checkForCharacterResult;
    hasRunCheckForCharacter = true;
    if (CurrentTarget()) {
        // A target already held is only checked for distance, not for sight or hearing. Once
        // dropped, it is not looked for again until the next frame.
        if (TargetDistance() > maxTargetDistance) {
            currentTarget = nullptr;
            currentTargetHealth = nullptr;
            checkForCharacterResult = false;
        } else {
            checkForCharacterResult = true;
        }
        return checkForCharacterResult;
    }
    // Hearing is tried only when sight finds nothing, so a seen target is not replaced by a heard
    // one.
    checkForCharacterResult = See() || Hear();
    return checkForCharacterResult;
}

bool SequenceDrivenEnemy::See() {
    if (!(sightDistance > 0)) return false;
    const Engine::Vec2 from = GetTransform().Position2D() + Engine::Vec2{0, sightYOffset};
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(from, {static_cast<float>(LastFacedDirection()), 0}, sightDistance, sightLayers);
    if (!hit.Collider()) return false;
    Target(hit.Collider());
    return true;
}

bool SequenceDrivenEnemy::Hear() {
    if (!(hearingRadius > 0)) return false;
    Engine::Vec2 at = hearingOffset;
    // The offset is written for facing right and mirrored for left: (2, 1) becomes (-2, 1).
    if (FacingDirection() == -1) at.x = -at.x;
    const int found = Engine::Physics2D::OverlapCircleNonAlloc(GetTransform().Position2D() + at, hearingRadius,
                                                               hearingLayers, proximityColliders);
    if (found <= 0) return false;
    // Takes the first entry without comparing distances.
    Target(proximityColliders[0]);
    return true;
}

// --- damage ---

void SequenceDrivenEnemy::Damage(DamageInfo* info) {
    Enemy::Damage(info);
    if (!info) return;
    const DamageType type = info->GetDamageType();
    // NONE in the settings counts hits of every type; otherwise the type must match exactly.
    if (const EnemyPhase* phase = Phase())
        if (phase->exitSupportingDamageType == DamageType::NONE || phase->exitSupportingDamageType == type)
            ++phaseHitCount;
    if (const EnemyStateInfo* state = StateInfo())
        if (state->exitSupportingDamageType == DamageType::NONE || state->exitSupportingDamageType == type)
            ++stateHitCount;
    // A hit also satisfies MOVE_COMPLETE, so a state waiting for its movement can end on damage.
    stateMovementComplete = true;
}

}  // namespace Stridekit
