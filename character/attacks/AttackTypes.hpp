#pragma once
#include <cstdint>

#include "character/core/AttackMovement.hpp"

namespace Stridekit {

class DamageInfo;

/// How an attack deals its damage: through its melee hit box, or by spawning a projectile.
enum class AttackType : int32_t { MELEE = 0, PROJECTILE = 1 };

/// How a combo attack follows the attack it chains from.
enum class ComboType : int32_t {
    QUEUED = 1,    ///< starts once the running attack has ended
    POST_HIT = 2,  ///< queued like QUEUED, but only once the running attack has hit
    CANCEL = 3,    ///< cuts the running attack short and starts at once
};

struct ComboTypeExtensions {
    /// The description the configuration shows for a combo type.
    static const char* GetDescription(ComboType type);
};

/// The directions from which a block stops a hit. Shared by the blocking hurt box and the
/// blocking attack, which must agree on what each value blocks.
enum class BlockDirection : int32_t {
    ALL = 0,
    FRONT = 1,
    BACK = 2,
    FRONT_WITH_LOW_HIGH = 3,  ///< low hits while down is held, high hits otherwise
    FRONT_NOT_HIGH = 4,
    FRONT_NOT_LOW = 5,
};

struct BlockDirectionRule {
    /// Above this angle a hit counts as low; below MAX_FOR_LOW as high (degrees).
    static constexpr float MIN_FOR_HIGH = 50.0f;
    static constexpr float MAX_FOR_LOW = 130.0f;

    /// The angle of a hit's source seen from the character, in degrees: 0 straight above, 90
    /// level in front, 180 straight below, negative behind. `lastFacedDirection` is +1 or -1.
    static float HitAngle(const DamageInfo& info, int lastFacedDirection);
    /// Whether `direction` blocks a hit from `angle` (bounds strict). `verticalAxisDigital` is
    /// the blocker's digital vertical axis; only FRONT_WITH_LOW_HIGH reads it (-1: down held).
    static bool Blocks(BlockDirection direction, float angle, int verticalAxisDigital);
};

}  // namespace Stridekit
