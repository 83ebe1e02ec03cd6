/*
 * Pins down the parts of the character core that other code reads by value: the numbers and names
 * of animation states, the names of damage kinds, the text forms of event records and the
 * arithmetic of raycast masks. The state checks run from one table of numbers and names, which is
 * matched against the declared list and against the name lookup. The record tests fill one object,
 * update it in place and read it back, so they also show which fields an update replaces and which
 * it leaves. No world or character is built here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/core/AnimationState.hpp"
#include "character/core/Damage.hpp"
#include "character/core/EventRecords.hpp"
#include "character/core/RaycastType.hpp"

using namespace Stridekit;

namespace {

// Holds the number as a plain integer and not as the enum, so that the table stands on its own:
// renumbering an enumerator makes the check fail instead of silently moving the expected value
// with it.
struct NamedState {
    int32_t value;
    const char* name;
};

// The published states with their numbers and animator names, as the art uses them.
const NamedState kStates[] = {
    {-1, "NONE"},
    {0, "IDLE"},
    {1, "IDLE_ARMED"},
    {10, "IDLE_ALT0"},
    {11, "IDLE_ALT1"},
    {12, "IDLE_ALT2"},
    {20, "IDLE_BALANCE"},
    {100, "WALK"},
    {105, "SLIDE"},
    {106, "SLIDE_DIR_CHANGE"},
    {110, "RUN"},
    {120, "CROUCH"},
    {130, "CROUCH_WALK"},
    {131, "ROLL"},
    {132, "CROUCH_SLIDE"},
    {133, "LAND"},
    {140, "PUSH"},
    {150, "PULL"},
    {160, "STAIRS_UP"},
    {161, "STAIRS_UP_RIGHT"},
    {162, "STAIRS_UP_RIGHT_IDLE"},
    {163, "STAIRS_UP_LEFT"},
    {164, "STAIRS_UP_LEFT_IDLE"},
    {165, "STAIRS_DOWN"},
    {166, "STAIRS_DOWN_RIGHT"},
    {167, "STAIRS_DOWN_RIGHT_IDLE"},
    {168, "STAIRS_DOWN_LEFT"},
    {169, "STAIRS_DOWN_LEFT_IDLE"},
    {170, "STAIRS_DOWN_TO_GROUND"},
    {171, "STAIRS_UP_TO_GROUND_RIGHT"},
    {172, "STAIRS_UP_TO_GROUND_LEFT"},
    {200, "JUMP"},
    {201, "JUMP_CROUCH"},
    {205, "DOUBLE_JUMP"},
    {210, "AIRBORNE"},
    {211, "AIRBORNE_CROUCH"},
    {220, "FALL"},
    {221, "FALL_CROUCH"},
    {230, "JETPACK"},
    {240, "FLY"},
    {250, "FLOAT"},
    {260, "GLIDE"},
    {270, "TELEPORT_JUMP"},
    {300, "CLIMB_HOLD"},
    {310, "CLIMB_UP"},
    {320, "CLIMB_DOWN"},
    {330, "ROPE_CLIMB_HOLD"},
    {340, "ROPE_CLIMB_UP"},
    {350, "ROPE_CLIMB_DOWN"},
    {360, "ROPE_SWING"},
    {370, "CLIMB_LEFT"},
    {380, "CLIMB_RIGHT"},
    {400, "WALL_CLING"},
    {410, "WALL_SLIDE"},
    {420, "WALL_CLIMB_UP"},
    {430, "WALL_CLIMB_DOWN"},
    {440, "WALL_JUMP"},
    {450, "WALL_RUN"},
    {500, "LEDGE_REACH"},
    {510, "LEDGE_GRASP"},
    {520, "LEDGE_HANG"},
    {530, "LEDGE_FALL"},
    {540, "LEDGE_CLIMB"},
    {550, "LEDGE_DONE"},
    {560, "LEDGE_DISMOUNT"},
    {570, "LEDGE_DISMOUNT_DONE"},
    {600, "SWIM"},
    {610, "SWIM_STROKE"},
    {620, "SWIM_ALT_0"},
    {630, "SWIM_WALK"},
    {640, "SWIM_ENTER"},
    {650, "SWIM_EXIT"},
    {660, "SWIM_SURFACE_STROKE"},
    {670, "SWIM_SURFACE"},
    {700, "GRAPPLE_THROW"},
    {701, "GRAPPLE_THROW_45"},
    {702, "GRAPPLE_THROW_90"},
    {710, "GRAPPLE_SWING"},
    {720, "GRAPPLE_HANG"},
    {800, "CEILING_HANG"},
    {810, "CEILING_CLIMB"},
    {820, "CEILING_CLIMB_LAUNCH"},
    {830, "CEILING_CLIMB_HORIZONTAL"},
    {900, "RAIL_IDLE"},
    {910, "RAIL_MOVE"},
    {1000, "STUNNED"},
    {1001, "HURT_NORMAL"},
    {1002, "HURT_HIGH"},
    {1003, "HURT_LOW"},
    {1004, "HURT_BACK"},
    {1005, "HURT_OTHER_1"},
    {1006, "HURT_OTHER_2"},
    {1007, "HURT_OTHER_3"},
    {1500, "ATTACK"},
    {1501, "ATTACK_PUNCH"},
    {1502, "ATTACK_KICK"},
    {1503, "ATTACK_SLASH"},
    {1504, "ATTACK_STAB"},
    {1505, "ATTACK_AIR"},
    {1506, "ATTACK_SHOOT"},
    {1507, "ATTACK_SHOOT_UP"},
    {1508, "ATTACK_THROW"},
    {1550, "ATTACK_CUSTOM0"},
    {1551, "ATTACK_CUSTOM1"},
    {1552, "ATTACK_CUSTOM2"},
    {1553, "ATTACK_CUSTOM3"},
    {1554, "ATTACK_CUSTOM4"},
    {1560, "ATTACK_WEILD0"},
    {1561, "ATTACK_WEILD1"},
    {1562, "ATTACK_WEILD2"},
    {1563, "ATTACK_WEILD3"},
    {1564, "ATTACK_WEILD4"},
    {1570, "POWER_BOMB"},
    {1571, "POWER_BOMB_CHARGE"},
    {1572, "POWER_BOMB_LAND"},
    {1600, "DEPLOY"},
    {1601, "UNDEPLOY"},
    {1602, "HIDING"},
    {2000, "DEATH"},
    {2100, "GAME_OVER"},
    {3001, "ACRO_HURDLE"},
    {3002, "ACRO_CAT_GRAB"},
    {3003, "ACRO_LEDGE_CLIMB"},
    {3004, "ACRO_DIVE"},
    {3005, "ACRO_FRONT_FLIP"},
    {3006, "ACRO_BACK_FLIP"},
    {3007, "ACRO_SIDE_FLIP"},
    {3008, "ACRO_GAINER"},
    {3009, "ACRO_VAULT"},
    {3010, "ACRO_SPIN"},
    {3100, "ACRO_CUSTOM_0"},
    {3101, "ACRO_CUSTOM_1"},
    {3102, "ACRO_CUSTOM_2"},
    {3103, "ACRO_CUSTOM_3"},
    {3104, "ACRO_CUSTOM_4"},
    {4000, "GRAB"},
    {4001, "GRAB_HIGH"},
    {4002, "GRAB_LOW"},
    {4003, "PICKUP"},
    {4004, "PICKUP_ALT"},
    {4005, "PRESS"},
    {4100, "INTERACTION_0"},
    {4101, "INTERACTION_1"},
    {4102, "INTERACTION_2"},
    {4103, "INTERACTION_3"},
    {4104, "INTERACTION_4"},
    {10000, "CUSTOM_0"},
    {10001, "CUSTOM_1"},
    {10002, "CUSTOM_2"},
    {10003, "CUSTOM_3"},
    {10004, "CUSTOM_4"},
    {10005, "CUSTOM_5"},
    {10006, "CUSTOM_6"},
    {10007, "CUSTOM_7"},
    {10008, "CUSTOM_8"},
    {10009, "CUSTOM_9"},
};

TEST(AnimationStateNames, EveryValueHasItsName) {
    // The two counts and the lookup below work together. The rows have distinct numbers, so when
    // both sizes are 156 and each row is declared, the declared list holds exactly these states,
    // with no extra and no duplicate. Adding a state means changing the table and both counts.
    ASSERT_EQ(std::size(kStates), 156u);
    ASSERT_EQ(AllAnimationStates.size(), 156u);
    std::set<int32_t> declared;
    for (AnimationState s : AllAnimationStates) declared.insert(static_cast<int32_t>(s));
    for (const NamedState& s : kStates) {
        EXPECT_EQ(AsString(static_cast<AnimationState>(s.value)), s.name) << s.value;
        EXPECT_TRUE(declared.count(s.value)) << s.name << " is not declared";
    }
}

TEST(AnimationStateNames, UnknownNumbersReadNone) {
    // The numbers sit in gaps and at the edges of the table: -2 is just below NONE, 2 lies between
    // 1 and 10, 99 is just before WALK, 9999 and 10010 enclose the custom block of 10000 to 10009.
    for (int32_t v : {-2, 2, 99, 1099, 9999, 10010, 123456}) {
        EXPECT_EQ(AsString(static_cast<AnimationState>(v)), "NONE") << v;
    }
}

TEST(AnimationEventArgs, UpdatesRefillTheRecord) {
    const std::string over = "Override";
    // The override goes in by address and is read back as a pointer, so null can stand for no
    // override at all. Leaving out the priority gives 0.
    AnimationEventArgs args(AnimationState::WALK, AnimationState::IDLE, &over);
    EXPECT_EQ(args.Priority(), 0);
    ASSERT_NE(args.OverrideState(), nullptr);
    EXPECT_EQ(*args.OverrideState(), "Override");
    // Passing null here has to clear the override set by the constructor, not keep it.
    args.UpdateAnimationEventArgs(AnimationState::JUMP, AnimationState::WALK, nullptr, 3);
    EXPECT_EQ(args.State(), AnimationState::JUMP);
    EXPECT_EQ(args.PreviousState(), AnimationState::WALK);
    EXPECT_EQ(args.OverrideState(), nullptr);
    EXPECT_EQ(args.Priority(), 3);
    // The priority is 3 at this point, so reading 0 afterwards shows that leaving it out does not
    // carry the old value over.
    args.UpdateAnimationEventArgs(AnimationState::FALL, AnimationState::JUMP, &over);
    EXPECT_EQ(args.Priority(), 0) << "the three-value update resets the priority";
    // Changes the override alone; the state stays FALL from the update before.
    args.UpdateAnimationOverrideState(nullptr);
    EXPECT_EQ(args.OverrideState(), nullptr);
    EXPECT_EQ(args.State(), AnimationState::FALL);
}

TEST(DamageTypeNames, TwoCustomKindsHaveTheirOwnNames) {
    struct Case {
        DamageType type;
        const char* name;
    };
    // CUSTOM_1 and CUSTOM_2 read as words of their own, while CUSTOM_3 reads like its enumerator.
    // The texts are compared letter by letter, so a change of spelling in either place fails here.
    const Case cases[] = {
        {DamageType::NONE, "NONE"},         {DamageType::PHYSICAL, "PHYSICAL"},
        {DamageType::CUSTOM_1, "VENGFUL"},  {DamageType::CUSTOM_2, "MALOVENT"},
        {DamageType::CUSTOM_3, "CUSTOM_3"}, {DamageType::HEAD_STOMP, "HEAD_STOMP"},
        {DamageType::LANDING, "LANDING"},   {DamageType::TIME_EXPIRED, "TIME_EXPIRED"},
    };
    for (const Case& c : cases) EXPECT_EQ(AsString(c.type), c.name);
}

TEST(DamageRecords, TextFormsAndReuse) {
    DamageInfo hit(3, DamageType::FIRE, {1, 0});
    EXPECT_EQ(hit.DamageCauser, nullptr);
    ExtraDamageInfoEventArgs args;
    args.UpdateDamageInfoEventArgs(&hit, "Slash");
    // With no causer nothing is written after "by ", and the attack name brings its own " - " in
    // front, which is why two spaces meet in the middle.
    EXPECT_EQ(args.ToString(), "DamageInfo - 3 FIRE by  - Slash");
    DamageInfo other(7, DamageType::CUSTOM_1, {0, 0});
    // Only the damage record is replaced. The attack name is left out, so "Slash" from the first
    // update must survive.
    args.UpdateDamageInfoEventArgs(&other);
    // Compares addresses: the arguments point at the caller's record, which therefore has to
    // outlive them.
    EXPECT_EQ(args.GetDamageInfo(), &other);
    EXPECT_EQ(args.AttackName(), "Slash");
    DamageInfoEventArgs plain(&other);
    // The form without an attack name ends right after "by ", trailing space included.
    EXPECT_EQ(plain.ToString(), "DamageInfo - 7 VENGFUL by ");
}

TEST(RaycastTypes, MasksAndContainment) {
    // The combined masks must be exactly the union of their parts, so that code may build a mask
    // either way and compare it with the named one.
    EXPECT_EQ(RaycastType::SIDE_LEFT | RaycastType::SIDE_RIGHT, RaycastType::SIDES);
    EXPECT_EQ(RaycastType::SIDES | RaycastType::FOOT | RaycastType::HEAD, RaycastType::ALL);
    EXPECT_TRUE(Stridekit::InMask(RaycastType::SIDES, RaycastType::SIDE_LEFT));
    EXPECT_FALSE(Stridekit::InMask(RaycastType::SIDES, RaycastType::FOOT));
    // NONE has no bits that could be lacking, so it passes. A check for a non-zero overlap would
    // answer false here.
    EXPECT_TRUE(Stridekit::InMask(RaycastType::FOOT, RaycastType::NONE)) << "NONE is in every mask";
    EXPECT_TRUE(Stridekit::Contains(RaycastType::ALL, RaycastType::SIDES));
    // The larger mask comes first: ALL contains SIDES above, while FOOT shares no bit with SIDES.
    EXPECT_FALSE(Stridekit::Contains(RaycastType::FOOT, RaycastType::SIDES));
}

TEST(EventRecordsTest, AttackRecordCarriesItsName) {
    AttackEventArgs args(nullptr);
    args.UpdateAttackStartedArgs("Punch");
    EXPECT_EQ(args.Name(), "Punch");
    EXPECT_EQ(args.ToString(), "Punch");
    // No respawn point is passed, so the field must hold its default.
    SceneEventArgs scene("A", "B");
    EXPECT_EQ(scene.RespawnPoint, "");
}

}  // namespace
