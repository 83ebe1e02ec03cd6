/*
 * Checks two decisions that depend only on their inputs: which skill the action button uses, and
 * which ending a trigger gives for a number of skills. No world or fixture is needed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "proto/endings/EndTrigger.hpp"
#include "proto/hero/SkillTypes.hpp"

namespace {

using Proto::ChooseAttack;
using Proto::SkillTypes;
using S = SkillTypes;

// One row of the table: the skills held, three facts about the hero's surroundings, and the skill
// expected, where nullopt means that nothing is used. `what` is printed on a failure to identify
// the row.
struct AttackCase {
    const char* what;
    std::vector<SkillTypes> skills;
    bool grounded;
    bool diggable;
    bool hookSurface;
    std::optional<SkillTypes> used;
};

// The action button's order: shovel on diggable ground, hook under a surface, boomerang in the
// air, sword, shield.
TEST(AttackChoice, TheItemUsedFollowsTheFixedOrderOfSkillsGroundAndSurfaces) {
    // Several rows list the losing skill first, as in Boomerang, Hook giving Hook, so taking the
    // first usable entry would fail. The rows with a lone shovel or boomerang show that an item
    // whose condition is not met is not used as a last resort.
    const std::vector<AttackCase> cases = {
        {"no skills", {}, true, true, true, std::nullopt},
        {"only things that count", {S::Anvil, S::Gem, S::Princess, S::Bag, S::Bomb, S::Rod}, true, true, true,
         std::nullopt},
        {"shovel on diggable ground", {S::Sword, S::Shovel}, true, true, false, S::Shovel},
        {"shovel and sword on plain ground", {S::Sword, S::Shovel}, true, false, false, S::Sword},
        {"shovel in the air", {S::Shovel, S::Sword}, false, true, false, S::Sword},
        {"shovel alone, not diggable", {S::Shovel}, true, false, false, std::nullopt},
        {"hook and boomerang under a surface", {S::Boomerang, S::Hook}, false, false, true, S::Hook},
        {"hook and boomerang in the open air", {S::Boomerang, S::Hook}, false, false, false, S::Boomerang},
        {"hook on the ground under a surface", {S::Hook, S::Sword}, true, false, true, S::Hook},
        {"shovel wins over the hook", {S::Hook, S::Shovel}, true, true, true, S::Shovel},
        {"boomerang on the ground", {S::Boomerang, S::Sword}, true, false, false, S::Sword},
        {"boomerang alone on the ground", {S::Boomerang}, true, false, false, std::nullopt},
        {"sword before shield", {S::Shield, S::Sword}, true, false, false, S::Sword},
        {"shield alone", {S::Shield}, false, false, false, S::Shield},
    };
    for (const AttackCase& c : cases)
        EXPECT_EQ(ChooseAttack(c.skills, c.grounded, c.diggable, c.hookSurface), c.used) << c.what;
}

// Three is the turning point: 2 skills keep Princess and 3 give PrincessNoEquipment.
TEST(EndTriggerEnding, APrincessTriggerTurnsForThreeSkillsOrMoreAndOthersNever) {
    Proto::EndTrigger princess;
    princess.endingType = Proto::EndingTypes::Princess;
    EXPECT_EQ(princess.EndingFor(2), Proto::EndingTypes::Princess);
    EXPECT_EQ(princess.EndingFor(3), Proto::EndingTypes::PrincessNoEquipment);
    EXPECT_EQ(princess.EndingFor(2), Proto::EndingTypes::Princess) << "the trigger keeps its own ending";
    Proto::EndTrigger cliff;
    cliff.endingType = Proto::EndingTypes::Cliff;
    // Nine is far past the princess trigger's limit, so a count that mattered here would show.
    EXPECT_EQ(cliff.EndingFor(9), Proto::EndingTypes::Cliff);
}

}  // namespace
