#pragma once
#include <optional>
#include <vector>

#include "engine/EnumNames.hpp"

namespace Proto {

/// What a treasure of the mini-game gives its hero. The first eight have an item object under the
/// hero's items container named exactly like the value; the last three only count (they weigh the
/// hero down like every treasure).
PIXELRUN_ENUM(SkillTypes, int,
    Sword = 0,
    Boomerang = 1,
    Bomb = 2,
    Shovel = 3,
    Bag = 4,
    Hook = 5,
    Rod = 6,
    Shield = 7,
    Anvil = 8,
    Gem = 9,
    Princess = 10
)

/// What the action button does, by the fixed order of the hero's items: the shovel on diggable
/// ground, the hook under a hook surface, the boomerang in the air, the sword, the shield.
/// None when no step applies.
std::optional<SkillTypes> ChooseAttack(const std::vector<SkillTypes>& skills, bool grounded, bool diggable,
                                       bool hookSurfaceAbove);

}  // namespace Proto
