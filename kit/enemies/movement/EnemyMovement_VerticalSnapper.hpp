#pragma once
#include <array>
#include <cstdint>

#include "character/core/Damage.hpp"
#include "engine/EnumNames.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// Where a snapper is in its rise and retreat.
PIXELRUN_ENUM(SnapperState, int32_t, IDLE = 0, CHARGING = 1, RETRACTING = 2)

/// Rises by `moveRange` at `speed` when it sees a character straight above it within
/// `sightRange`, and retreats at `retractSpeed` once the character is gone (or, with
/// `autoRetractAtTop`, as soon as it is up). With `mustFullyRetract` it rises again only from
/// the bottom.
class EnemyMovement_VerticalSnapper : public EnemyMovement {
public:
    float speed = 5;
    float retractSpeed = 2;
    float moveRange = 2;
    bool autoRetractAtTop = false;
    bool mustFullyRetract = true;
    float sightRange = 2;
    int32_t sightLayers = 0;
    /// For the scene's hazards; the movement does not read them.
    int32_t damageAmount = 1;
    DamageType damageType = DamageType::PHYSICAL;
    AnimationState animationState = AnimationState::ATTACK;
    AnimationState animationStateRetract = AnimationState::WALK;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override;
    EnemyMovement* Init(Enemy& enemy) override;
    /// Always true.
    bool DoMove() override;
    virtual void CheckForPlayer();

    SnapperState State() const { return state; }
    float StartingYPos() const { return startingYPos; }
    float EndingYPos() const { return endingYPos; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_VerticalSnapper>& t) {
        t.Field("speed", &EnemyMovement_VerticalSnapper::speed)
            .Field("retractSpeed", &EnemyMovement_VerticalSnapper::retractSpeed)
            .Field("moveRange", &EnemyMovement_VerticalSnapper::moveRange)
            .Field("autoRetractAtTop", &EnemyMovement_VerticalSnapper::autoRetractAtTop)
            .Field("mustFullyRetract", &EnemyMovement_VerticalSnapper::mustFullyRetract)
            .Field("sightRange", &EnemyMovement_VerticalSnapper::sightRange)
            .Field("sightLayers", &EnemyMovement_VerticalSnapper::sightLayers)
            .Field("damageAmount", &EnemyMovement_VerticalSnapper::damageAmount)
            .Field("damageType", &EnemyMovement_VerticalSnapper::damageType)
            .Field("animationState", &EnemyMovement_VerticalSnapper::animationState)
            .Field("animationStateRetract", &EnemyMovement_VerticalSnapper::animationStateRetract);
    }

protected:
    float startingYPos = 0;
    float endingYPos = 0;
    SnapperState state = SnapperState::IDLE;
};

}  // namespace Stridekit
