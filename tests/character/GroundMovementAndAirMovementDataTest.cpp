/*
 * Checks that ground and air movement classes can be created by name and that they copy each entry
 * of their positional data into the right field. One table lists the fields and indices of each
 * class, another the reports expected when the data is one entry short. Test data is generated
 * from the index, so a value found in a field tells which entry it came from. Created movements
 * are read through the type registry and field access by name, which is why the fixture registers
 * the types first. The fixture's console and live character serve every row of a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/CharacterTypes.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementVariable.hpp"
#include "character/movements/air/AirMovementTypes.hpp"
#include "character/movements/air/AirMovement_TeleportJump.hpp"
#include "character/movements/ground/GroundMovementTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;

namespace {

// Selects both the member of the entry that is expected and the C++ type under which the field is
// read; the two must match the declared field.
enum class Kind { Float, Bool, Int, String, Curve, ControlType };

// Ties a field, looked up by its name as text, to its position in the data. Renaming a field or
// moving an entry in a movement class has to be followed here.
struct FieldAt {
    const char* field;
    int index;
    Kind kind;
};

// Lists the checked fields of one class. The highest index decides how much data the test
// generates, so the last entry a class reads should be among them.
struct DataCase {
    const char* type;
    bool air;  // an air movement (else ground)
    std::vector<FieldAt> fields;
};

// Entry i of the test data carries a value of every kind that differs from every other entry
// and from a new movement's values.
MovementVariable Entry(int i) {
    MovementVariable v;
    // For i = 2 the float is 3.5, the int 102 and the string "item2", so a field filled from a
    // neighbouring index shows a wrong value.
    v.floatValue = 1.5f + static_cast<float>(i);
    v.intValue = 100 + i;
    v.boolValue = true;
    v.stringValue = "item" + std::to_string(i);
    // The curve rises by 1 over its length from a start of i + 1: for i = 2 it runs from 3 to 4,
    // so curves of different entries differ at every time between the keys.
    v.curveValue.keys = {{0.0f, static_cast<float>(i + 1)}, {1.0f, static_cast<float>(i + 2)}};
    return v;
}

// Entry i stands at index i, which lets a test rebuild the expected value from the index alone. A
// count of 0 gives empty data.
MovementData Data(size_t count) {
    MovementData data;
    for (size_t i = 0; i < count; ++i) data.push_back(Entry(static_cast<int>(i)));
    return data;
}

// The crouch classes share these first five entries, and their own parameters follow from index 5
// on.
const std::vector<FieldAt> kCrouch = {{"shrinkHurtBox", 0, Kind::Bool},
                                      {"shrinkHurtBoxFactor", 1, Kind::Float},
                                      {"shrinkHeadAndSides", 2, Kind::Bool},
                                      {"newHeadHeight", 3, Kind::Float},
                                      {"actionButton", 4, Kind::Int}};
// The variable-height jumps share these first seven entries, and their own parameters follow from
// index 7 on.
const std::vector<FieldAt> kVariable = {{"airSpeed", 0, Kind::Float},
                                        {"minJumpHeight", 1, Kind::Float},
                                        {"maxJumpHeight", 2, Kind::Float},
                                        {"maxJumpAccelerationTime", 3, Kind::Float},
                                        {"relativeJumpGravity", 4, Kind::Float},
                                        {"groundedLeeway", 5, Kind::Float},
                                        {"jumpWhenButtonHeld", 6, Kind::Bool}};

// Takes the first list by value and appends to that copy, so the shared lists stay unchanged for
// the next class.
std::vector<FieldAt> Plus(std::vector<FieldAt> a, const std::vector<FieldAt>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built on the first call and kept, so the reference returned stays valid for the whole run.
const std::vector<DataCase>& Cases() {
    // Indices need not be consecutive or unique. The sliding crouches have no field listed for
    // index 6, and in AirMovement_VariableWithInertia canDoubleJump and airSpeedRun both read
    // index 7, one taking the entry's bool and the other its float. A class with an empty list is
    // checked for its creation and initialisation.
    static const std::vector<DataCase> cases = {
        {"GroundMovement_DigitalWithRun", false, {{"speed", 0, Kind::Float}, {"runSpeed", 1, Kind::Float}}},
        {"GroundMovement_DigitalStopOnUpDown",
         false,
         {{"speed", 0, Kind::Float}, {"mustReleaseKeysAfterAiming", 1, Kind::Bool}}},
        {"GroundMovement_DigitalDoubleTapRun",
         false,
         {{"speed", 0, Kind::Float}, {"cancelRunOnSideCollisions", 1, Kind::Bool}}},
        // With the animation time flag set (as in this data) the loop time is not read.
        {"GroundMovement_CurveDriven", false, {{"speedCurve", 0, Kind::Curve}, {"useAnimationTime", 1, Kind::Bool}}},
        {"GroundMovement_CrouchNoCrawl", false, Plus(kCrouch, {{"crouchStartMustBeDown", 5, Kind::Bool}})},
        {"GroundMovement_CrouchWithCrawl", false, Plus(kCrouch, {{"speed", 5, Kind::Float}})},
        {"GroundMovement_CrouchWithSlide", false,
         Plus(kCrouch, {{"friction", 5, Kind::Float},
                        {"slopeAccelerationFactor", 7, Kind::Float},
                        {"quiesceSpeed", 8, Kind::Float},
                        {"ignoreForce", 9, Kind::Float},
                        {"minimumSpeedForSlide", 10, Kind::Float},
                        {"maxSpeed", 11, Kind::Float}})},
        {"GroundMovement_CrouchWithSlideAndCrawl", false,
         Plus(kCrouch, {{"friction", 5, Kind::Float},
                        {"slopeAccelerationFactor", 7, Kind::Float},
                        {"quiesceSpeed", 8, Kind::Float},
                        {"ignoreForce", 9, Kind::Float},
                        {"minimumSpeedForSlide", 10, Kind::Float},
                        {"maxSpeed", 11, Kind::Float},
                        {"crawlSpeed", 12, Kind::Float}})},
        {"GroundMovement_BalanceOnEdge", false, {{"haltMovement", 0, Kind::Bool}, {"numberOfColliders", 1, Kind::Int}}},
        {"GroundMovement_Pull",
         false,
         {{"speed", 0, Kind::Float}, {"maxWeight", 1, Kind::Float}, {"weightAffectsSpeed", 2, Kind::Bool}}},
        {"GroundMovement_Push",
         false,
         {{"speedAdjustment", 0, Kind::Float},
          {"maxWeight", 1, Kind::Float},
          {"weightAffectsSpeed", 2, Kind::Bool},
          {"pushAsForce", 3, Kind::Bool}}},
        {"GroundMovement_PassDown",
         false,
         {{"requireJump", 0, Kind::Bool},
          {"bobbleHeight", 1, Kind::Float},
          {"clearanceTime", 2, Kind::Float},
          {"supportTiles", 3, Kind::Bool}}},
        {"GroundMovement_PassDownByTimeOnly",
         false,
         {{"requireJump", 0, Kind::Bool}, {"bobbleHeight", 1, Kind::Float}, {"clearanceTime", 2, Kind::Float}}},
        {"GroundMovement_SimpleLand", false, {{"landTime", 0, Kind::Float}, {"allowWalk", 1, Kind::Bool}}},
        {"GroundMovement_LandWithDamage",
         false,
         {{"landTime", 0, Kind::Float},
          {"allowWalk", 1, Kind::Bool},
          {"minSpeedForDamage", 2, Kind::Float},
          {"constantDamage", 3, Kind::Bool},
          {"damageAmount", 4, Kind::Float}}},
        {"GroundMovement_RollOnLand",
         false,
         {{"speed", 0, Kind::Float}, {"rollTime", 1, Kind::Float}, {"yVelocityForRoll", 2, Kind::Float}}},
        {"GroundMovement_Stairs", false, {}},
        {"GroundMovement_DigitalWithSlide",
         false,
         {{"speed", 0, Kind::Float}, {"friction", 1, Kind::Float}, {"quiesceSpeed", 2, Kind::Float}}},
        {"AirMovement_Digital",
         true,
         {{"airSpeed", 0, Kind::Float},
          {"jumpHeight", 1, Kind::Float},
          {"relativeJumpGravity", 4, Kind::Float},
          {"groundedLeeway", 5, Kind::Float},
          {"canDoubleJump", 6, Kind::Bool},
          {"doubleJumpHeight", 7, Kind::Float},
          {"jumpWhenButtonHeld", 8, Kind::Bool},
          {"maxDoubleJumpCount", 9, Kind::Int}}},
        {"AirMovement_Digital_V2",
         true,
         {{"airSpeed", 0, Kind::Float}, {"jumpHeight", 1, Kind::Float}, {"maxDoubleJumpCount", 9, Kind::Int}}},
        {"AirMovement_DigitalNoDirChange",
         true,
         {{"airSpeed", 0, Kind::Float},
          {"jumpHeight", 1, Kind::Float},
          {"relativeJumpGravity", 3, Kind::Float},
          {"groundedLeeway", 4, Kind::Float},
          {"jumpWhenButtonHeld", 5, Kind::Bool},
          {"standingJumpDelay", 6, Kind::Float}}},
        {"AirMovement_VariableDoubleJumpOnly", true, kVariable},
        {"AirMovement_VariableWithDoubleJump", true,
         Plus(kVariable, {{"canDoubleJump", 7, Kind::Bool}, {"doubleJumpHeight", 8, Kind::Float}})},
        {"AirMovement_VariableWithInertia", true,
         Plus(kVariable, {{"canDoubleJump", 7, Kind::Bool},
                          {"airSpeedRun", 7, Kind::Float},
                          {"airSpeedAcceleration", 8, Kind::Float}})},
        {"AirMovement_VariableWithInertiaV2", true,
         Plus(kVariable, {{"canDoubleJump", 7, Kind::Bool},
                          {"airSpeedRun", 7, Kind::Float},
                          {"airSpeedAcceleration", 8, Kind::Float},
                          {"airSpeedDeceleration", 9, Kind::Float}})},
        {"AirMovement_VariableWithInertiaAndDouble", true,
         Plus(kVariable, {{"canDoubleJump", 7, Kind::Bool},
                          {"doubleJumpHeight", 8, Kind::Float},
                          {"airSpeedRun", 9, Kind::Float},
                          {"airSpeedAcceleration", 10, Kind::Float},
                          {"airSpeedDeceleration", 11, Kind::Float}})},
        {"AirMovement_Physics",
         true,
         {{"acceleration", 0, Kind::Float},
          {"maxSpeed", 1, Kind::Float},
          {"drag", 2, Kind::Float},
          {"useAnalogueInput", 3, Kind::Bool},
          {"jumpGroundedLeeway", 4, Kind::Float},
          {"ignoreForce", 5, Kind::Float},
          {"jumpVelocity", 6, Kind::Float},
          {"canDoubleJump", 7, Kind::Bool},
          {"doubleJumpVelocity", 8, Kind::Float},
          {"jumpWhenButtonHeld", 9, Kind::Bool},
          {"jumpAway", 10, Kind::Bool},
          {"maxDoubleJumpCount", 11, Kind::Int}}},
        {"AirMovement_AnimatorDrivenAnimation",
         true,
         {{"airSpeed", 0, Kind::Float}, {"groundedLeeway", 1, Kind::Float}}},
        {"AirMovement_Float", true, {{"floatGravity", 0, Kind::Float}}},
        {"AirMovement_Fly",
         true,
         {{"maxAirSpeed", 0, Kind::Float},
          {"airAcceleration", 1, Kind::Float},
          {"airDrag", 2, Kind::Float},
          {"item", 3, Kind::String},
          {"itemConsumptionRate", 4, Kind::Float}}},
        {"AirMovement_JetPack",
         true,
         {{"jetpackAcceleration", 0, Kind::Float},
          {"jetpackFuelConsumption", 1, Kind::Float},
          {"fuelItemType", 2, Kind::String},
          {"airSpeed", 3, Kind::Float},
          {"maxSpeed", 4, Kind::Float}}},
        {"AirMovement_DoubleJumpJetpack",
         true,
         {{"jetpackAcceleration", 0, Kind::Float}, {"fuelItemType", 2, Kind::String}, {"maxSpeed", 4, Kind::Float}}},
        {"AirMovement_TeleportJump",
         true,
         {{"warpSpeed", 0, Kind::Float},
          {"warpDistance", 1, Kind::Float},
          {"isInvincible", 2, Kind::Bool},
          {"maxWarpCount", 3, Kind::Int},
          {"controlType", 4, Kind::ControlType},
          {"actionButton", 5, Kind::Int},
          {"timeToNextWarp", 6, Kind::Float}}},
        {"AirMovement_DelayedJump", true, {{"jumpDelay", 0, Kind::Float}, {"useJumpAnimationOnly", 1, Kind::Bool}}},
        {"AirMovement_CrouchJump", true, {}},
    };
    return cases;
}

/// The data a class needs at least, and what it reports for one entry less. `partial` marks the
/// classes that read the entries they have and report only the missing one; the others keep
/// every field.
struct ShortCase {
    const char* type;
    bool air;
    // One less than the count needed: GroundMovement_CrouchWithSlide reads up to index 11, needs
    // 12 entries and is given 11 here.
    size_t length;  // the length given, one short of what is read
    // Searched for in the console as the class writes it, so a change of wording there has to be
    // made here too.
    const char* message;
    // The two pass-down classes report a warning, the other rows an error; the level has to match
    // along with the text.
    Engine::ConsoleLevel level;
    bool partial;
};

const std::vector<ShortCase>& ShortCases() {
    using L = Engine::ConsoleLevel;
    // A class can have two rows where its checks come in stages. GroundMovement_DigitalWithRun
    // with one entry still reads the speed and lacks the run speed, so it is partial; with none it
    // reads nothing. The crouches likewise keep their five shared values with 5 entries, but
    // change nothing with 4.
    static const std::vector<ShortCase> cases = {
        {"GroundMovement_DigitalWithRun", false, 1, "No run speed has been set", L::Error, true},
        {"GroundMovement_DigitalWithRun", false, 0, "No speed has been set", L::Error, false},
        {"GroundMovement_DigitalStopOnUpDown", false, 1, "Invalid movement data.", L::Error, false},
        {"GroundMovement_DigitalDoubleTapRun", false, 1, "Invalid movement data.", L::Error, false},
        {"GroundMovement_CurveDriven", false, 1, "Invalid movement data", L::Error, false},
        {"GroundMovement_CrouchNoCrawl", false, 5, "No crouch start must be down value has been set.", L::Error, true},
        {"GroundMovement_CrouchNoCrawl", false, 4, "Invalid movement data.", L::Error, false},
        {"GroundMovement_CrouchWithCrawl", false, 5, "No speed has been set", L::Error, true},
        {"GroundMovement_CrouchWithCrawl", false, 4, "Invalid movement data.", L::Error, false},
        {"GroundMovement_CrouchWithSlide", false, 11, "Invalid movement data.", L::Error, false},
        {"GroundMovement_CrouchWithSlideAndCrawl", false, 12, "Invalid movement data.", L::Error, false},
        {"GroundMovement_BalanceOnEdge", false, 1, "Movement data is invalid.", L::Error, false},
        {"GroundMovement_Pull", false, 2, "Invalid movement data for Ground Movement Push", L::Error, false},
        {"GroundMovement_Push", false, 3, "Invalid movement data for Ground Movement Push", L::Error, false},
        {"GroundMovement_PassDown", false, 3, "Invalid movement data.", L::Warning, false},
        {"GroundMovement_PassDownByTimeOnly", false, 2, "Invalid movement data.", L::Warning, false},
        {"GroundMovement_SimpleLand", false, 1, "Invalid movement data.", L::Error, false},
        {"GroundMovement_LandWithDamage", false, 4, "Invalid movement data.", L::Error, false},
        {"GroundMovement_RollOnLand", false, 2, "Invalid movement data.", L::Error, false},
        {"GroundMovement_DigitalWithSlide", false, 2, "Invalid mvoement data", L::Error, false},
        {"AirMovement_Digital", true, 9, "Invalid movement data (GO: Movement  Movement: AirMovement_Digital)",
         L::Error, false},
        {"AirMovement_Digital_V2", true, 9, "Invalid movement data (GO: Movement  Movement: AirMovement_Digital_V2)",
         L::Error, false},
        {"AirMovement_DigitalNoDirChange", true, 6, "Invalid movement data.", L::Error, false},
        {"AirMovement_VariableDoubleJumpOnly", true, 6, "Invalid movement data.", L::Error, false},
        {"AirMovement_VariableWithDoubleJump", true, 8, "Invalid movement data.", L::Error, false},
        {"AirMovement_VariableWithInertia", true, 8, "Invalid movement data.", L::Error, false},
        {"AirMovement_VariableWithInertiaV2", true, 9, "Invalid movement data.", L::Error, false},
        {"AirMovement_VariableWithInertiaAndDouble", true, 11, "Invalid movement data.", L::Error, false},
        {"AirMovement_Physics", true, 11, "Invalid movement data.", L::Error, false},
        {"AirMovement_AnimatorDrivenAnimation", true, 1, "Invalid movement data.", L::Error, false},
        {"AirMovement_Float", true, 0, "Invalid movement data.", L::Error, false},
        {"AirMovement_Fly", true, 4, "Invalid movement data.", L::Error, false},
        {"AirMovement_JetPack", true, 4, "Invalid movement data.", L::Error, false},
        {"AirMovement_DoubleJumpJetpack", true, 4, "Invalid movement data.", L::Error, false},
        {"AirMovement_TeleportJump", true, 6, "Invalid movement data.", L::Error, false},
        {"AirMovement_DelayedJump", true, 1, "Invalid movement data.", L::Error, false},
    };
    return cases;
}

// Offers two ways to get a movement: Create goes through the ground or air component as a game
// object would, while Fresh places the bare implementation, so that its untouched fields can be
// recorded before Init.
class MovementDataTest : public TestSupport::EngineFixture {
protected:
    // Create and Fresh find classes by name in the type registry, so the types are registered
    // before any test body runs.
    MovementDataTest() {
        RegisterCharacterTypes();
        RegisterGroundMovementTypes();
        RegisterAirMovementTypes();
        rig = LiveCharacterRig::Make(*world, {0, 0});
    }

    /// A family component on its own object naming `type`, initialised for the rig's character.
    Movement* Create(const char* type, bool air, MovementData data) {
        Engine::SceneObject* o = world->CreateObject("Movement");
        // The two component types have no common pointer type that the conditional could pick by
        // itself, so both branches are cast to the shared base.
        BaseMovementCore* family = air ? static_cast<BaseMovementCore*>(o->AddComponent<AirMovement>())
                                       : static_cast<BaseMovementCore*>(o->AddComponent<GroundMovement>());
        // Type and data have to be in place before Init, which creates the named implementation
        // and hands it the data. The result is null when the name stands for no usable class.
        family->SetMovementType(type);
        family->SetMovementData(std::move(data));
        return family->Init(*rig.character);
    }

    /// A new implementation, placed directly on its own object.
    Movement* Fresh(const char* type) {
        // The lookup is used without a check, so the name must be a registered one, and its class
        // must derive from Movement for the cast below to hold.
        const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
        // The object's name is part of some expected reports, such as "GO: Movement" for
        // AirMovement_Digital, so it cannot be changed on its own.
        Engine::SceneObject* o = world->CreateObject("Movement");
        return static_cast<Movement*>(o->AddComponent(info->CreateComponent(), info->Name(), info->ExecutionOrder()));
    }

    // Writes out the fields as text, so two states can be compared without naming each field. The
    // type and the address both refer to the most derived object: a description of the real class
    // must not be applied to a pointer to its base part.
    static std::string Json(const Movement& m) {
        return Engine::FieldAccess::ObjectToJson(*Engine::TypeRegistry::TypeOf(m), Engine::FieldAccess::MostDerived(m));
    }

    LiveCharacterRig rig;
};

TEST_F(MovementDataTest, EveryClassIsCreatedByItsNameAndReadsEachParameterAtItsIndex) {
    for (const DataCase& c : Cases()) {
        SCOPED_TRACE(c.type);
        // Starts at -1 so that a class without fields gets -1 + 2 = 1 entry, which it has to
        // ignore.
        int highest = -1;
        for (const FieldAt& f : c.fields) highest = std::max(highest, f.index);
        // One entry more than read: the surplus is ignored.
        Movement* m = Create(c.type, c.air, Data(static_cast<size_t>(highest + 2)));
        // A failed ASSERT ends the whole test, so the classes after this one go unchecked; a
        // failed EXPECT lets the loop go on. It is used where the next lines would follow a null
        // pointer.
        ASSERT_NE(m, nullptr);
        const Engine::TypeInfo* info = Engine::TypeRegistry::TypeOf(*m);
        ASSERT_NE(info, nullptr);
        // Compares the type of the object itself, so a base class or a sibling created under this
        // name would be noticed.
        EXPECT_EQ(info->Name(), c.type);
        EXPECT_EQ(m->GetCharacter(), rig.character);
        // An empty text means that the movement has no complaint about its setup.
        EXPECT_EQ(m->PostInitValidation(), "");
        for (const FieldAt& f : c.fields) {
            SCOPED_TRACE(f.field);
            // Rebuilds the entry the class should have read; for runSpeed at index 1 the expected
            // float is 2.5.
            const MovementVariable e = Entry(f.index);
            switch (f.kind) {
                case Kind::Float: {
                    // The field is asked for by name and type, and the null check keeps a mismatch
                    // from being dereferenced. The other kinds follow the same pattern.
                    const float* v = Engine::FieldAccess::Get<float>(*m, f.field);
                    ASSERT_NE(v, nullptr);
                    EXPECT_EQ(*v, e.floatValue);
                    break;
                }
                case Kind::Bool: {
                    const bool* v = Engine::FieldAccess::Get<bool>(*m, f.field);
                    ASSERT_NE(v, nullptr);
                    EXPECT_TRUE(*v);
                    break;
                }
                case Kind::Int: {
                    const int* v = Engine::FieldAccess::Get<int>(*m, f.field);
                    ASSERT_NE(v, nullptr);
                    EXPECT_EQ(*v, e.intValue);
                    break;
                }
                case Kind::String: {
                    const std::string* v = Engine::FieldAccess::Get<std::string>(*m, f.field);
                    ASSERT_NE(v, nullptr);
                    EXPECT_EQ(*v, e.stringValue);
                    break;
                }
                case Kind::Curve: {
                    const AnimationCurve* v = Engine::FieldAccess::Get<AnimationCurve>(*m, f.field);
                    ASSERT_NE(v, nullptr);
                    // Samples halfway between the keys, where the value depends on both of them.
                    // The two curves go through the same evaluation, so exact equality can be
                    // asked for.
                    EXPECT_EQ(v->Evaluate(0.5f), e.curveValue.Evaluate(0.5f));
                    break;
                }
                case Kind::ControlType: {
                    const auto* v = Engine::FieldAccess::Get<TeleportJumpControlType>(*m, f.field);
                    ASSERT_NE(v, nullptr);
                    // The control type is stored as a number in the data, so it is compared as
                    // one: index 4 carries 104.
                    EXPECT_EQ(static_cast<int>(*v), e.intValue);
                    break;
                }
            }
        }
    }
}

TEST_F(MovementDataTest, DataOneEntryShortIsReportedAndChangesNothingItCannotRead) {
    for (const ShortCase& c : ShortCases()) {
        SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.length) + " entries");
        // Many rows expect the same text, so a report left over from the row before could satisfy
        // this one.
        console.Clear();
        Movement* m = Fresh(c.type);
        // Taken before Init, as the state that short data must leave alone.
        const std::string before = Json(*m);
        // Calls the implementation directly with the short data, without a ground or air component
        // in between.
        m->Init(*rig.character, Data(c.length));
        EXPECT_TRUE(console.Contains(c.level, c.message));
        // The character is set even when the data is rejected, so that part of Init does not
        // depend on the data.
        EXPECT_EQ(m->GetCharacter(), rig.character);
        const std::string after = Json(*m);
        // A partial reader must differ from its start: with one entry,
        // GroundMovement_DigitalWithRun has taken 1.5 as its speed. This works because the
        // generated values differ from the defaults.
        if (c.partial) EXPECT_NE(after, before);  // the entries that are there were read
        else EXPECT_EQ(after, before);
    }
}

TEST_F(MovementDataTest, AClassNameOfNoMovementImplementationMakesNothing) {
    // Data is supplied all the same, so the null result comes from the name and not from missing
    // entries.
    EXPECT_EQ(Create("GroundMovement_Teleport", false, Data(3)), nullptr);
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "Unable to create movement of type: GroundMovement_Teleport"));
    // The abstract bases have no implementation of their own.
    console.Clear();
    // Five entries are as many as the shared crouch fields take, so a shortage cannot be the
    // reason for the null.
    EXPECT_EQ(Create("GroundMovement_Crouch", false, Data(5)), nullptr);
    EXPECT_EQ(Create("AirMovement_Wrapper", true, {}), nullptr);
    // Counts by the common start of the message, without the class name, so one report from each
    // of the two calls adds up to 2.
    EXPECT_EQ(console.Count("Unable to create movement of type: "), 2u);
}

}  // namespace
