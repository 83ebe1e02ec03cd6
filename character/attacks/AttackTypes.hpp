#pragma once
#include <cstdint>

#include "character/core/AttackMovement.hpp"

namespace Stridekit {

/// How an attack deals its damage: through its melee hit box, or by spawning a projectile.
enum class AttackType : int32_t { MELEE = 0, PROJECTILE = 1 };

/// How a combo attack follows the attack it chains from.
enum class ComboType : int32_t {
    QUEUED = 1,    ///< starts once the running attack has ended
    POST_HIT = 2,  ///< queued like QUEUED, but only once the running attack has hit
    CANCEL = 3,    ///< cuts the running attack short and starts at once
};

/// Registers the attack movements and their attack records with their serialized fields.
void RegisterAttackTypes();

struct ComboTypeExtensions {
    /// The description the configuration shows for a combo type.
    static const char* GetDescription(ComboType type);
};

}  // namespace Stridekit
