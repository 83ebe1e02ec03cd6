#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "character/core/Damage.hpp"
#include "character/common/HandlerList.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

class EnemyMovement;

/// What ends a state of a sequence-driven enemy.
PIXELRUN_ENUM(EnemyStateExitType, int32_t,
    TIMER = 0,
    MOVE_COMPLETE = 1,
    TIMER_PLUS_RANDOM = 2,
    NUMBER_OF_HITS = 3,
    HEALTH_PERCENTAGE = 4,
    SENSE_PLAYER = 5,
    LOST_PLAYER_TARGET = 6,
    TARGET_WITHIN_RANGE = 7,
    NONE = 8,
    ALWAYS = 9
)

/// What ends a phase of a sequence-driven enemy.
PIXELRUN_ENUM(EnemyPhaseExitType, int32_t,
    TIMER = 0,
    NUMBER_OF_LOOPS = 1,
    TIMER_PLUS_RANDOM = 2,
    NUMBER_OF_HITS = 3,
    HEALTH_PERCENTAGE = 4,
    SENSE_PLAYER = 5,
    LOST_PLAYER_TARGET = 6,
    TARGET_WITHIN_RANGE = 7,
    NONE = 8
)

/// One state of a phase: the movement that runs while it is current and the rule that ends it.
/// With `gotoState` 0 or more it is a goto state instead, which jumps to (`gotoPhase`,
/// `gotoState`) when its rule holds as it is entered.
struct EnemyStateInfo {
    int32_t gotoPhase = 0;
    int32_t gotoState = -1;
    std::string stateName;
    Engine::Handle<EnemyMovement> assignedMovement;
    EnemyStateExitType exitType = EnemyStateExitType::TIMER;
    float exitSupportingData = 0;
    float exitSupportingDataAlt = 0;
    DamageType exitSupportingDamageType = DamageType::NONE;

    bool IsGoto() const { return gotoState >= 0; }

    static void Describe(Engine::TypeBuilder<EnemyStateInfo>& t) {
        t.Field("gotoPhase", &EnemyStateInfo::gotoPhase)
            .Field("gotoState", &EnemyStateInfo::gotoState)
            .Field("stateName", &EnemyStateInfo::stateName)
            .Field("assignedMovement", &EnemyStateInfo::assignedMovement)
            .Field("exitType", &EnemyStateInfo::exitType)
            .Field("exitSupportingData", &EnemyStateInfo::exitSupportingData)
            .Field("exitSupportingDataAlt", &EnemyStateInfo::exitSupportingDataAlt)
            .Field("exitSupportingDamageType", &EnemyStateInfo::exitSupportingDamageType);
    }
};

/// One phase of a sequence-driven enemy: its states in order and the rule that ends it.
struct EnemyPhase {
    std::string name;
    std::vector<EnemyStateInfo> stateInfo;
    EnemyPhaseExitType exitType = EnemyPhaseExitType::TIMER;
    float exitSupportingData = 0;
    float exitSupportingDataAlt = 0;
    DamageType exitSupportingDamageType = DamageType::NONE;

    EnemyPhase() = default;
    explicit EnemyPhase(std::string phaseName) : name(std::move(phaseName)) {}

    static void Describe(Engine::TypeBuilder<EnemyPhase>& t) {
        t.Field("name", &EnemyPhase::name)
            .Field("stateInfo", &EnemyPhase::stateInfo)
            .Field("exitType", &EnemyPhase::exitType)
            .Field("exitSupportingData", &EnemyPhase::exitSupportingData)
            .Field("exitSupportingDataAlt", &EnemyPhase::exitSupportingDataAlt)
            .Field("exitSupportingDamageType", &EnemyPhase::exitSupportingDamageType);
    }
};

/// Names the phase entered or left.
class PhaseEventArgs : public EventArgs {
public:
    explicit PhaseEventArgs(std::string phaseName = {}) : PhaseName(std::move(phaseName)) {}
    void UpdateAnimationEventArgs(const std::string& phaseName) { PhaseName = phaseName; }

    std::string PhaseName;
};

/// Names the state entered or left.
class StateEventArgs : public EventArgs {
public:
    explicit StateEventArgs(std::string stateName = {}) : StateName(std::move(stateName)) {}
    void UpdateAnimationEventArgs(const std::string& stateName) { StateName = stateName; }

    std::string StateName;
};

}  // namespace Stridekit
