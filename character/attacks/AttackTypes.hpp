#pragma once
#include <array>
#include <cstdint>

#include "character/core/AttackMovement.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

/// How an attack deals its damage: through its melee hit box, or by spawning a projectile.
PIXELRUN_ENUM(AttackType, int32_t, MELEE = 0, PROJECTILE = 1)

/// How a combo attack follows the attack it chains from.
PIXELRUN_ENUM(ComboType, int32_t,
    QUEUED = 1,    ///< starts once the running attack has ended
    POST_HIT = 2,  ///< queued like QUEUED, but only once the running attack has hit
    CANCEL = 3    ///< cuts the running attack short and starts at once
)

/// Registers the attack movements and their attack records with their serialized fields.
void RegisterAttackTypes();

/// The description the configuration shows for a combo type.
const char* GetDescription(ComboType type);

}  // namespace Stridekit
