/*
 * Tests the held skills in a fixed order against the hero's surroundings and returns the first one
 * that fits.
 */
#include "proto/hero/SkillTypes.hpp"

#include <algorithm>

namespace Proto {

std::optional<SkillTypes> ChooseAttack(const std::vector<SkillTypes>& skills, bool grounded, bool diggable,
                                       bool hookSurfaceAbove) {
    auto has = [&skills](SkillTypes s) { return std::find(skills.begin(), skills.end(), s) != skills.end(); };
    // Earlier lines win: with Shovel and Sword held, diggable ground gives Shovel, while in the
    // air the same pair falls through to Sword.
    if (has(SkillTypes::Shovel) && grounded && diggable) return SkillTypes::Shovel;
    if (has(SkillTypes::Hook) && hookSurfaceAbove) return SkillTypes::Hook;
    if (has(SkillTypes::Boomerang) && !grounded) return SkillTypes::Boomerang;
    if (has(SkillTypes::Sword)) return SkillTypes::Sword;
    if (has(SkillTypes::Shield)) return SkillTypes::Shield;
    return std::nullopt;
}

}  // namespace Proto
