#include "character/core/AnimationState.hpp"

#include <algorithm>
#include <utility>

namespace Stridekit {

namespace {

struct Entry {
    AnimationState state;
    std::string_view name;
};

constexpr Entry kEntries[] = {
    {AnimationState::NONE, "NONE"},
    {AnimationState::IDLE, "IDLE"},
    {AnimationState::IDLE_ARMED, "IDLE_ARMED"},
    {AnimationState::IDLE_ALT0, "IDLE_ALT0"},
    {AnimationState::IDLE_ALT1, "IDLE_ALT1"},
    {AnimationState::IDLE_ALT2, "IDLE_ALT2"},
    {AnimationState::IDLE_BALANCE, "IDLE_BALANCE"},
    {AnimationState::WALK, "WALK"},
    {AnimationState::SLIDE, "SLIDE"},
    {AnimationState::SLIDE_DIR_CHANGE, "SLIDE_DIR_CHANGE"},
    {AnimationState::RUN, "RUN"},
    {AnimationState::CROUCH, "CROUCH"},
    {AnimationState::CROUCH_WALK, "CROUCH_WALK"},
    {AnimationState::ROLL, "ROLL"},
    {AnimationState::CROUCH_SLIDE, "CROUCH_SLIDE"},
    {AnimationState::LAND, "LAND"},
    {AnimationState::PUSH, "PUSH"},
    {AnimationState::PULL, "PULL"},
    {AnimationState::STAIRS_UP, "STAIRS_UP"},
    {AnimationState::STAIRS_UP_RIGHT, "STAIRS_UP_RIGHT"},
    {AnimationState::STAIRS_UP_RIGHT_IDLE, "STAIRS_UP_RIGHT_IDLE"},
    {AnimationState::STAIRS_UP_LEFT, "STAIRS_UP_LEFT"},
    {AnimationState::STAIRS_UP_LEFT_IDLE, "STAIRS_UP_LEFT_IDLE"},
    {AnimationState::STAIRS_DOWN, "STAIRS_DOWN"},
    {AnimationState::STAIRS_DOWN_RIGHT, "STAIRS_DOWN_RIGHT"},
    {AnimationState::STAIRS_DOWN_RIGHT_IDLE, "STAIRS_DOWN_RIGHT_IDLE"},
    {AnimationState::STAIRS_DOWN_LEFT, "STAIRS_DOWN_LEFT"},
    {AnimationState::STAIRS_DOWN_LEFT_IDLE, "STAIRS_DOWN_LEFT_IDLE"},
    {AnimationState::STAIRS_DOWN_TO_GROUND, "STAIRS_DOWN_TO_GROUND"},
    {AnimationState::STAIRS_UP_TO_GROUND_RIGHT, "STAIRS_UP_TO_GROUND_RIGHT"},
    {AnimationState::STAIRS_UP_TO_GROUND_LEFT, "STAIRS_UP_TO_GROUND_LEFT"},
    {AnimationState::JUMP, "JUMP"},
    {AnimationState::JUMP_CROUCH, "JUMP_CROUCH"},
    {AnimationState::DOUBLE_JUMP, "DOUBLE_JUMP"},
    {AnimationState::AIRBORNE, "AIRBORNE"},
    {AnimationState::AIRBORNE_CROUCH, "AIRBORNE_CROUCH"},
    {AnimationState::FALL, "FALL"},
    {AnimationState::FALL_CROUCH, "FALL_CROUCH"},
    {AnimationState::JETPACK, "JETPACK"},
    {AnimationState::FLY, "FLY"},
    {AnimationState::FLOAT, "FLOAT"},
    {AnimationState::GLIDE, "GLIDE"},
    {AnimationState::TELEPORT_JUMP, "TELEPORT_JUMP"},
    {AnimationState::CLIMB_HOLD, "CLIMB_HOLD"},
    {AnimationState::CLIMB_UP, "CLIMB_UP"},
    {AnimationState::CLIMB_DOWN, "CLIMB_DOWN"},
    {AnimationState::ROPE_CLIMB_HOLD, "ROPE_CLIMB_HOLD"},
    {AnimationState::ROPE_CLIMB_UP, "ROPE_CLIMB_UP"},
    {AnimationState::ROPE_CLIMB_DOWN, "ROPE_CLIMB_DOWN"},
    {AnimationState::ROPE_SWING, "ROPE_SWING"},
    {AnimationState::CLIMB_LEFT, "CLIMB_LEFT"},
    {AnimationState::CLIMB_RIGHT, "CLIMB_RIGHT"},
    {AnimationState::WALL_CLING, "WALL_CLING"},
    {AnimationState::WALL_SLIDE, "WALL_SLIDE"},
    {AnimationState::WALL_CLIMB_UP, "WALL_CLIMB_UP"},
    {AnimationState::WALL_CLIMB_DOWN, "WALL_CLIMB_DOWN"},
    {AnimationState::WALL_JUMP, "WALL_JUMP"},
    {AnimationState::WALL_RUN, "WALL_RUN"},
    {AnimationState::LEDGE_REACH, "LEDGE_REACH"},
    {AnimationState::LEDGE_GRASP, "LEDGE_GRASP"},
    {AnimationState::LEDGE_HANG, "LEDGE_HANG"},
    {AnimationState::LEDGE_FALL, "LEDGE_FALL"},
    {AnimationState::LEDGE_CLIMB, "LEDGE_CLIMB"},
    {AnimationState::LEDGE_DONE, "LEDGE_DONE"},
    {AnimationState::LEDGE_DISMOUNT, "LEDGE_DISMOUNT"},
    {AnimationState::LEDGE_DISMOUNT_DONE, "LEDGE_DISMOUNT_DONE"},
    {AnimationState::SWIM, "SWIM"},
    {AnimationState::SWIM_STROKE, "SWIM_STROKE"},
    {AnimationState::SWIM_ALT_0, "SWIM_ALT_0"},
    {AnimationState::SWIM_WALK, "SWIM_WALK"},
    {AnimationState::SWIM_ENTER, "SWIM_ENTER"},
    {AnimationState::SWIM_EXIT, "SWIM_EXIT"},
    {AnimationState::SWIM_SURFACE_STROKE, "SWIM_SURFACE_STROKE"},
    {AnimationState::SWIM_SURFACE, "SWIM_SURFACE"},
    {AnimationState::GRAPPLE_THROW, "GRAPPLE_THROW"},
    {AnimationState::GRAPPLE_THROW_45, "GRAPPLE_THROW_45"},
    {AnimationState::GRAPPLE_THROW_90, "GRAPPLE_THROW_90"},
    {AnimationState::GRAPPLE_SWING, "GRAPPLE_SWING"},
    {AnimationState::GRAPPLE_HANG, "GRAPPLE_HANG"},
    {AnimationState::CEILING_HANG, "CEILING_HANG"},
    {AnimationState::CEILING_CLIMB, "CEILING_CLIMB"},
    {AnimationState::CEILING_CLIMB_LAUNCH, "CEILING_CLIMB_LAUNCH"},
    {AnimationState::CEILING_CLIMB_HORIZONTAL, "CEILING_CLIMB_HORIZONTAL"},
    {AnimationState::RAIL_IDLE, "RAIL_IDLE"},
    {AnimationState::RAIL_MOVE, "RAIL_MOVE"},
    {AnimationState::STUNNED, "STUNNED"},
    {AnimationState::HURT_NORMAL, "HURT_NORMAL"},
    {AnimationState::HURT_HIGH, "HURT_HIGH"},
    {AnimationState::HURT_LOW, "HURT_LOW"},
    {AnimationState::HURT_BACK, "HURT_BACK"},
    {AnimationState::HURT_OTHER_1, "HURT_OTHER_1"},
    {AnimationState::HURT_OTHER_2, "HURT_OTHER_2"},
    {AnimationState::HURT_OTHER_3, "HURT_OTHER_3"},
    {AnimationState::ATTACK, "ATTACK"},
    {AnimationState::ATTACK_PUNCH, "ATTACK_PUNCH"},
    {AnimationState::ATTACK_KICK, "ATTACK_KICK"},
    {AnimationState::ATTACK_SLASH, "ATTACK_SLASH"},
    {AnimationState::ATTACK_STAB, "ATTACK_STAB"},
    {AnimationState::ATTACK_AIR, "ATTACK_AIR"},
    {AnimationState::ATTACK_SHOOT, "ATTACK_SHOOT"},
    {AnimationState::ATTACK_SHOOT_UP, "ATTACK_SHOOT_UP"},
    {AnimationState::ATTACK_THROW, "ATTACK_THROW"},
    {AnimationState::ATTACK_CUSTOM0, "ATTACK_CUSTOM0"},
    {AnimationState::ATTACK_CUSTOM1, "ATTACK_CUSTOM1"},
    {AnimationState::ATTACK_CUSTOM2, "ATTACK_CUSTOM2"},
    {AnimationState::ATTACK_CUSTOM3, "ATTACK_CUSTOM3"},
    {AnimationState::ATTACK_CUSTOM4, "ATTACK_CUSTOM4"},
    {AnimationState::ATTACK_WEILD0, "ATTACK_WEILD0"},
    {AnimationState::ATTACK_WEILD1, "ATTACK_WEILD1"},
    {AnimationState::ATTACK_WEILD2, "ATTACK_WEILD2"},
    {AnimationState::ATTACK_WEILD3, "ATTACK_WEILD3"},
    {AnimationState::ATTACK_WEILD4, "ATTACK_WEILD4"},
    {AnimationState::POWER_BOMB, "POWER_BOMB"},
    {AnimationState::POWER_BOMB_CHARGE, "POWER_BOMB_CHARGE"},
    {AnimationState::POWER_BOMB_LAND, "POWER_BOMB_LAND"},
    {AnimationState::DEPLOY, "DEPLOY"},
    {AnimationState::UNDEPLOY, "UNDEPLOY"},
    {AnimationState::HIDING, "HIDING"},
    {AnimationState::DEATH, "DEATH"},
    {AnimationState::GAME_OVER, "GAME_OVER"},
    {AnimationState::ACRO_HURDLE, "ACRO_HURDLE"},
    {AnimationState::ACRO_CAT_GRAB, "ACRO_CAT_GRAB"},
    {AnimationState::ACRO_LEDGE_CLIMB, "ACRO_LEDGE_CLIMB"},
    {AnimationState::ACRO_DIVE, "ACRO_DIVE"},
    {AnimationState::ACRO_FRONT_FLIP, "ACRO_FRONT_FLIP"},
    {AnimationState::ACRO_BACK_FLIP, "ACRO_BACK_FLIP"},
    {AnimationState::ACRO_SIDE_FLIP, "ACRO_SIDE_FLIP"},
    {AnimationState::ACRO_GAINER, "ACRO_GAINER"},
    {AnimationState::ACRO_VAULT, "ACRO_VAULT"},
    {AnimationState::ACRO_SPIN, "ACRO_SPIN"},
    {AnimationState::ACRO_CUSTOM_0, "ACRO_CUSTOM_0"},
    {AnimationState::ACRO_CUSTOM_1, "ACRO_CUSTOM_1"},
    {AnimationState::ACRO_CUSTOM_2, "ACRO_CUSTOM_2"},
    {AnimationState::ACRO_CUSTOM_3, "ACRO_CUSTOM_3"},
    {AnimationState::ACRO_CUSTOM_4, "ACRO_CUSTOM_4"},
    {AnimationState::GRAB, "GRAB"},
    {AnimationState::GRAB_HIGH, "GRAB_HIGH"},
    {AnimationState::GRAB_LOW, "GRAB_LOW"},
    {AnimationState::PICKUP, "PICKUP"},
    {AnimationState::PICKUP_ALT, "PICKUP_ALT"},
    {AnimationState::PRESS, "PRESS"},
    {AnimationState::INTERACTION_0, "INTERACTION_0"},
    {AnimationState::INTERACTION_1, "INTERACTION_1"},
    {AnimationState::INTERACTION_2, "INTERACTION_2"},
    {AnimationState::INTERACTION_3, "INTERACTION_3"},
    {AnimationState::INTERACTION_4, "INTERACTION_4"},
    {AnimationState::CUSTOM_0, "CUSTOM_0"},
    {AnimationState::CUSTOM_1, "CUSTOM_1"},
    {AnimationState::CUSTOM_2, "CUSTOM_2"},
    {AnimationState::CUSTOM_3, "CUSTOM_3"},
    {AnimationState::CUSTOM_4, "CUSTOM_4"},
    {AnimationState::CUSTOM_5, "CUSTOM_5"},
    {AnimationState::CUSTOM_6, "CUSTOM_6"},
    {AnimationState::CUSTOM_7, "CUSTOM_7"},
    {AnimationState::CUSTOM_8, "CUSTOM_8"},
    {AnimationState::CUSTOM_9, "CUSTOM_9"},
};

static_assert(std::size(kEntries) == 156);

/// The table sorted by number, built once on first use, so a lookup is a binary search.
const std::array<Entry, std::size(kEntries)>& SortedTable() {
    static const std::array<Entry, std::size(kEntries)> table = [] {
        std::array<Entry, std::size(kEntries)> t{};
        std::copy(std::begin(kEntries), std::end(kEntries), t.begin());
        std::sort(t.begin(), t.end(), [](const Entry& a, const Entry& b) { return a.state < b.state; });
        return t;
    }();
    return table;
}

}  // namespace

const std::array<AnimationState, 156> AllAnimationStates = [] {
    std::array<AnimationState, std::size(kEntries)> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = kEntries[i].state;
    return all;
}();

std::string_view AnimationStateExtensions::AsString(AnimationState state) {
    const auto& table = SortedTable();
    auto it = std::lower_bound(table.begin(), table.end(), state,
                               [](const Entry& e, AnimationState s) { return e.state < s; });
    if (it != table.end() && it->state == state) return it->name;
    return "NONE";
}

}  // namespace Stridekit
