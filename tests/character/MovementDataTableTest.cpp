/*
 * Checks the table macro that ties the fields of a movement class to numbered entries of its
 * movement data. A base and a derived sample class declare their tables, the fixture registers
 * them by name, and FullData gives the five entries they read. The first tests pass such data to
 * Init and look at the fields and the console. The later ones build a component from scene text,
 * where parameters have names, and compare the resulting entries or the text written back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/CharacterTypes.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Json.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/SceneFile.hpp"
#include "engine/serialization/SerializationError.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

namespace TableTest {
// Both halves matter: the data holds the number, such as 2, and a scene file holds the word
// GALLOP.
PIXELRUN_ENUM(Gait, int32_t, WALK = 0, TROT = 1, GALLOP = 2)

using namespace Stridekit;

// A movement class as a contributor writes one: its members, then its table.
class GroundMovement_Stride : public GroundMovement {
public:
    // Starts at 0 rather than at the table's default of 5, so a skipped read shows up as 0.
    float speed = 0;
    Gait gait = Gait::WALK;
    Engine::LayerMask grips;
    // Each entry gives a name, an index into the data, the field and, where wanted, a default.
    // Index 2 is left free, so three parameters need data of four entries.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_Stride, (Speed, 0, speed, 5.0f), (Gait, 1, gait), (Grips, 3, grips))

    using GroundMovement::Init;
    Movement* Init(Character& c, const MovementData& data) override {
        AssignReferences(c);
        ReadMovementData(*this, data);
        return this;
    }
};

// A derived class reading its own entry after the base's check passed.
class GroundMovement_LongStride : public GroundMovement_Stride {
public:
    float reach = 0;
    // The index goes on from the base's highest, 3, since both classes read the same data list.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_LongStride, (Reach, 4, reach))
    static constexpr MovementDataRule<GroundMovement_LongStride> DataRule{.message = "No reach has been set",
                                                                          .level = Engine::ConsoleLevel::Warning};

    using GroundMovement::Init;
    Movement* Init(Character& c, const MovementData& data) override {
        // The base reads its entries up to index 3 before the next call reads entry 4. Each call
        // checks the length for its own class, so data that is too short for both is reported by
        // both.
        GroundMovement_Stride::Init(c, data);
        ReadMovementData(*this, data);
        return this;
    }
};

static_assert(GroundMovement_Stride::SpeedIndex == 0 && GroundMovement_Stride::GripsIndex == 3);
static_assert(GroundMovement_Stride::MovementVariableCount == 4, "one past the highest index");
static_assert(GroundMovement_Stride::DefaultSpeed == 5.0f);
static_assert(GroundMovement_LongStride::MovementVariableCount == 5);

// Entry 2 stays at its default, as no parameter uses it. The mask is 256 + 2048 = 2304, the bits
// of layers 8 and 11, which the fixture names.
MovementData FullData() {
    MovementData data(5);
    data[0].floatValue = 3.5f;
    data[1].intValue = 2;
    data[3].intValue = (1 << 8) | (1 << 11);
    data[4].floatValue = 1.25f;
    return data;
}

class MovementDataTable : public TestSupport::EngineFixture {
protected:
    MovementDataTable() {
        RegisterCharacterTypes();
        // Classes are looked up by these names, both in the registry and through a scene's
        // movementType. The base is registered before the class derived from it.
        Engine::TypeRegistry::Component<GroundMovement_Stride, GroundMovement>("GroundMovement_Stride");
        Engine::TypeRegistry::Component<GroundMovement_LongStride, GroundMovement_Stride>("GroundMovement_LongStride");
        Engine::LayerMask::ResetToDefaults();
        Engine::LayerMask::SetLayerName(8, "Ground");
        Engine::LayerMask::SetLayerName(11, "Ladders");
        rig = CharacterTests::LiveCharacterRig::Make(*world, {0, 0});
    }
    // Layer names are static, so the two set here would otherwise stay for later tests.
    ~MovementDataTable() override { Engine::LayerMask::ResetToDefaults(); }

    template <class T> T* Fresh() { return world->CreateObject("Movement")->AddComponent<T>(); }

    // A ground family component built from a scene file's text, on an object that never wakes.
    GroundMovement* FamilyFrom(const std::string& component) {
        Engine::SceneObject* holder = world->CreateObject("Holder");
        // Switched off before the build puts new objects below it, so they are not active in the
        // scene at any point.
        holder->SetActive(false);
        const std::string text = R"({"objects": [{"name": "Walk", "components": [)" + component + "]}]}";
        built = Engine::SceneFile::Build(text, "test", &holder->GetTransform());
        return built.at(0)->GetComponent<GroundMovement>();
    }

    CharacterTests::LiveCharacterRig rig;
    std::vector<Engine::SceneObject*> built;
};

TEST_F(MovementDataTable, InitReadsEachParameterFromItsFieldAtItsIndex) {
    auto* m = Fresh<GroundMovement_LongStride>();
    m->Init(*rig.character, FullData());
    EXPECT_EQ(m->speed, 3.5f);
    EXPECT_EQ(m->gait, Gait::GALLOP);
    EXPECT_EQ(m->grips, (1 << 8) | (1 << 11));
    EXPECT_EQ(m->reach, 1.25f);
    EXPECT_TRUE(console.Entries().empty());
}

// Three entries fall short of the base's four and the derived class's five, so both report and
// speed stays 0. Four entries satisfy the base, which reads 3.5, and only the derived class
// reports.
TEST_F(MovementDataTable, ShortDataIsReportedOnceByTheClassWhoseEntriesAreMissing) {
    struct Case {
        size_t length;
        bool baseRead;
        std::vector<const char*> reports;
    };
    const Case cases[] = {
        {3, false, {"Invalid movement data.", "No reach has been set"}},
        {4, true, {"No reach has been set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        console.Clear();
        auto* m = Fresh<GroundMovement_LongStride>();
        MovementData data = FullData();
        data.resize(c.length);
        m->Init(*rig.character, data);
        EXPECT_EQ(m->speed, c.baseRead ? 3.5f : 0.0f);
        EXPECT_EQ(m->reach, 0.0f) << "fields whose entries are missing keep their values";
        ASSERT_EQ(console.Entries().size(), c.reports.size());
        for (size_t i = 0; i < c.reports.size(); ++i) EXPECT_EQ(console.Entries()[i].text, c.reports[i]);
        EXPECT_EQ(console.Entries().back().level, Engine::ConsoleLevel::Warning) << "the class's own level";
    }
}

TEST_F(MovementDataTable, TheTableGivesTheClassItsOwnSerializedFields) {
    const Engine::TypeInfo* stride = Engine::TypeRegistry::Find("GroundMovement_Stride");
    const Engine::TypeInfo* longStride = Engine::TypeRegistry::Find("GroundMovement_LongStride");
    ASSERT_NE(stride, nullptr);
    ASSERT_NE(longStride, nullptr);
    std::vector<std::string> own;
    for (const Engine::FieldInfo& f : stride->OwnFields()) own.push_back(f.name);
    EXPECT_EQ(own, (std::vector<std::string>{"speed", "gait", "grips"}));
    ASSERT_EQ(longStride->OwnFields().size(), 1u);
    EXPECT_EQ(longStride->OwnFields()[0].name, "reach");
}

// Names become entries at their table indexes: speed 0, gait 1, grips 3 and reach 4, with a
// default entry at 2, which makes five in all. Writing goes the other way, base parameters first,
// and leaves out the unused index.
TEST_F(MovementDataTable, AFamilyComponentTakesItsDataByNameAsTheListOfEntries) {
    GroundMovement* byName = FamilyFrom(
        R"({"type": "GroundMovement", "movementType": "GroundMovement_LongStride",
            "movementData": {"speed": 3.5, "gait": "GALLOP", "grips": ["Ground", "Ladders"], "reach": 1.25}})");
    ASSERT_NE(byName, nullptr);
    const MovementData expected = FullData();
    ASSERT_EQ(byName->movementData.size(), expected.size()) << "the class's whole length";
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(byName->movementData[i], expected[i]) << "entry " << i;

    // Written back by name, with the enum and the layers in words.
    const Engine::JsonValue written = Engine::JsonValue::Parse(Engine::SceneFile::Write(built));
    const Engine::JsonValue& data =
        *written.Find("objects")->GetArray()[0].Find("components")->GetArray()[0].Find("movementData");
    EXPECT_EQ(data.Dump(), R"({"speed":3.5,"gait":"GALLOP","grips":["Ground","Ladders"],"reach":1.25})");
}

// Written by name, entry 1 would be just TROT and its float of 2 would be gone, so the writer
// keeps all four entries as a list.
TEST_F(MovementDataTable, DataTheNamesWouldLoseStaysAList) {
    // Entry 2 is no parameter, and the float of entry 1 is not the gait's field.
    GroundMovement* family = FamilyFrom(
        R"({"type": "GroundMovement", "movementType": "GroundMovement_Stride",
            "movementData": [{"floatValue": 1}, {"intValue": 1, "floatValue": 2}, {}, {"intValue": 256}]})");
    ASSERT_NE(family, nullptr);
    const Engine::JsonValue written = Engine::JsonValue::Parse(Engine::SceneFile::Write(built));
    const Engine::JsonValue& data =
        *written.Find("objects")->GetArray()[0].Find("components")->GetArray()[0].Find("movementData");
    ASSERT_EQ(data.GetKind(), Engine::JsonValue::Kind::Array);
    EXPECT_EQ(data.GetArray().size(), 4u);
}

TEST_F(MovementDataTable, AnUnknownParameterNameIsAClearError) {
    try {
        FamilyFrom(R"({"type": "GroundMovement", "movementType": "GroundMovement_Stride",
                       "movementData": {"speed": 1, "sped": 2}})");
        FAIL() << "an unknown parameter was accepted";
    } catch (const Engine::SerializationError& e) {
        const std::string what = e.what();
        // The message leads from the source name given to Build, through the object and the
        // component, to the wrong name and the valid ones.
        EXPECT_NE(what.find("test: object 'Walk': component 'GroundMovement'"), std::string::npos) << what;
        EXPECT_NE(what.find("has no parameter 'sped' (speed, gait, grips)"), std::string::npos) << what;
    }
    EXPECT_THROW(FamilyFrom(R"({"type": "GroundMovement", "movementData": {"speed": 1}})"), Engine::SerializationError)
        << "names need the class they belong to";
}

}  // namespace TableTest
