/*
 * Checks layer names and masks, the collision matrix, the reading of physics settings and the
 * splitting of outlines into convex pieces. Settings travel in one direction: JSON text is parsed
 * into a PhysicsSettings value, Apply() puts that value in force for the whole process, and a
 * physics system made afterwards starts from it. Since that state outlives a world, the fixture
 * applies default settings before and after each test. The geometry test uses no shared state and
 * needs no fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSettings.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/ShapeGeometry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class PhysicsLayers : public TestSupport::EngineFixture {
protected:
    // Applying a default value resets names, matrix and current settings together, including the
    // name "Default" for layer 0.
    void SetUp() override { PhysicsSettings{}.Apply(); }
    void TearDown() override { PhysicsSettings{}.Apply(); }
};

TEST_F(PhysicsLayers, NamesAndMasks) {
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(12, "Platforms");
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("ground"), -1);  // names are exact
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);        // unnamed layers are not found by ""
    EXPECT_EQ(LayerMask::LayerToName(12), "Platforms");
    EXPECT_EQ(LayerMask::LayerToName(5), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");

    EXPECT_EQ(LayerMask::GetMask("Ground", "Platforms"), (1 << 8) | (1 << 12));
    // A name that no layer has adds no bit and raises no error, so a misspelt name just makes the
    // mask smaller.
    EXPECT_EQ(LayerMask::GetMask("Ground", "Nowhere"), 1 << 8);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    // Layer 31 is the sign bit of the int mask, so this mask is negative. Test masks against zero
    // with !=, not with >.
    EXPECT_EQ(LayerMask::GetMask("Top"), static_cast<int>(0x80000000u));
    // Out-of-range layers give an empty mask. Shifting by 32 or by a negative count would be
    // undefined.
    EXPECT_EQ(LayerMask::Of(32), 0);
    EXPECT_EQ(LayerMask::Of(-1), 0);
    EXPECT_TRUE(LayerMask::Contains(AllLayers, 31));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Of(3), 4));
    // Reading a layer out of range gives an empty answer, but writing one throws.
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
}

TEST_F(PhysicsLayers, CollisionMatrixIsSymmetric) {
    EXPECT_TRUE(LayerMask::LayersCollide(3, 9));
    // One call covers both directions, so the order of the two layers does not matter.
    LayerMask::SetLayersCollide(3, 9, false);
    EXPECT_FALSE(LayerMask::LayersCollide(3, 9));
    EXPECT_FALSE(LayerMask::LayersCollide(9, 3));
    EXPECT_TRUE(LayerMask::LayersCollide(3, 3));
    // Every bit but 9 is set, among them bit 3: a layer collides with itself unless told
    // otherwise.
    EXPECT_EQ(LayerMask::CollisionMask(3), ~(1 << 9));
    // Physics2D speaks of ignoring, the opposite sense of LayersCollide, but works on the same
    // matrix. Passing false below therefore makes the pair collide again.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 3));
    Physics2D::IgnoreLayerCollision(9, 3, false);
    EXPECT_TRUE(LayerMask::LayersCollide(3, 9));
    Physics2D::IgnoreLayerCollision(4, 4);
    EXPECT_FALSE(LayerMask::LayersCollide(4, 4));
    EXPECT_FALSE(LayerMask::LayersCollide(4, 40));
    EXPECT_THROW(LayerMask::SetLayersCollide(0, 32, false), std::out_of_range);
}

TEST_F(PhysicsLayers, SettingsAreReadAndApplied) {
    // The ignored pairs come before the layer names they use, so names can be resolved only once
    // the whole object has been read. Pairs may also be given as numbers.
    PhysicsSettings s = PhysicsSettings::Parse(R"({
        "gravity": [0, -20],
        "queriesHitTriggers": false,
        "ignoredCollisions": [["Ground", "Ladder"], [9, 9]],
        "layers": {"0": "Default", "8": "Ground", "9": "Ladder"}
    })",
                                               "Physics.json");
    EXPECT_EQ(s.gravity, (Vec2{0, -20}));
    EXPECT_FALSE(s.queriesHitTriggers);
    // Left out of the text, so it keeps its default.
    EXPECT_TRUE(s.queriesStartInColliders);
    ASSERT_EQ(s.ignoredCollisions.size(), 2u);
    EXPECT_EQ(s.ignoredCollisions[0], (std::pair<int, int>{8, 9}));

    s.Apply();
    EXPECT_EQ(LayerMask::NameToLayer("Ladder"), 9);
    // Asked in the opposite order to the one in the settings.
    EXPECT_FALSE(LayerMask::LayersCollide(9, 8));
    EXPECT_FALSE(LayerMask::LayersCollide(9, 9));
    EXPECT_TRUE(LayerMask::LayersCollide(8, 8));
    // New physics systems start from the settings.
    PhysicsSystem& physics = PhysicsSystem::Require(*world);
    EXPECT_EQ(physics.Gravity(), (Vec2{0, -20}));
    EXPECT_FALSE(physics.QueriesHitTriggers());

    // Applying other settings replaces the names and the matrix as a whole.
    PhysicsSettings{}.Apply();
    EXPECT_EQ(LayerMask::NameToLayer("Ladder"), -1);
    EXPECT_TRUE(LayerMask::LayersCollide(9, 8));
    // Current() gives the settings applied last, here the defaults again.
    EXPECT_EQ(PhysicsSettings::Current().gravity, (Vec2{0, -9.81f}));
}

TEST_F(PhysicsLayers, BadSettingsNameTheSourceAndTheMember) {
    struct Case {
        // The message is a fragment that must occur somewhere in the error text, not the whole of
        // it.
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"[1, 2]", "must be a JSON object"},
        {"{", "not valid JSON"},
        {R"({"gravity": [0]})", "\"gravity\" must be an array [x, y]"},
        {R"({"gravity": "down"})", "\"gravity\""},
        {R"({"queriesHitTriggers": 1})", "\"queriesHitTriggers\" must be true or false"},
        {R"({"layers": {"32": "Sky"}})", "\"32\" is not a layer number 0-31"},
        {R"({"layers": {"x": "Sky"}})", "\"x\" is not a layer number"},
        {R"({"layers": {"8": 3}})", "the name of layer 8 must be a string"},
        {R"({"ignoredCollisions": [["Ground", "Sky"]]})", "\"ignoredCollisions\"[0]: \"Ground\" names no layer"},
        {R"({"ignoredCollisions": [[1, 40]]})", "layer 40 is out of range"},
        {R"({"ignoredCollisions": [[1]]})", "must be a pair of layers"},
        {R"({"gravityScale": 2})", "unknown member \"gravityScale\""},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.json);
        // Caught by hand because the text is checked as well as the type. Only runtime_error
        // counts: an out_of_range from the layer functions is a logic_error and would fail the
        // test.
        try {
            PhysicsSettings::Parse(tc.json, "Data/Physics.json");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            // The path passed to Parse() serves as a label for the message; the text itself comes
            // from the case.
            EXPECT_NE(what.find("Data/Physics.json: physics settings: "), std::string::npos) << what;
            EXPECT_NE(what.find(tc.message), std::string::npos) << what;
        }
    }
    // A failed read changes nothing in force.
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}

TEST_F(PhysicsLayers, SettingsFileIsRead) {
    auto path = TempDir() / "physics.json";
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before LoadFile() opens it.
    std::ofstream(path) << R"({"layers": {"3": "Water"}})";
    PhysicsSettings s = PhysicsSettings::LoadFile(path.string());
    EXPECT_EQ(s.layerNames[3], "Water");
    EXPECT_EQ(s.layerNames[0], "");  // only the listed layers are named
    // A missing file gives the same exception type as bad contents, so callers need one handler.
    EXPECT_THROW(PhysicsSettings::LoadFile((TempDir() / "missing.json").string()), std::runtime_error);
}

TEST(PhysicsShapeGeometry, OutlinesSplitIntoConvexPiecesCoveringTheArea) {
    // The flag is the result expected of Decompose(), and the area is the sum expected over its
    // pieces. A negative area means that the sum is not checked, as for the bow tie, whose outline
    // crosses itself.
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        bool whole;
        float area;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, 1},
        {"repeated and collinear points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, true, 1},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true, 3},
        {"twelve-sided", {}, true, 0},  // filled below
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false, -1},
        {"two points", {{0, 0}, {1, 0}}, false, 0},
        {"empty", {}, true, 0},
    };
    // Taken by copy, because the table is const and the twelve-sided outline is filled in here.
    for (Case tc : cases) {
        SCOPED_TRACE(tc.name);
        if (std::string(tc.name) == "twelve-sided") {
            for (int i = 0; i < 12; ++i) {
                float a = static_cast<float>(i) * 2 * Pi / 12;
                tc.outline.push_back({std::cos(a), std::sin(a)});
            }
            tc.area = 3;  // 12 sin(30°) / 2
        }
        std::vector<ConvexPiece> pieces;
        EXPECT_EQ(ShapeGeometry::Decompose(tc.outline, pieces), tc.whole);
        float area = 0;
        for (const ConvexPiece& p : pieces) {
            EXPECT_LE(p.count, ConvexPiece::MaxPoints);
            // Only the first count entries of a piece's points are in use.
            std::vector<Vec2> pts(p.points.begin(), p.points.begin() + p.count);
            EXPECT_TRUE(ShapeGeometry::IsConvex(pts));
            // This is twice the area, with a positive sign for counter-clockwise order: 2 for the
            // unit square, halved below to 1. The clockwise square must come out positive too, so
            // its order has to be reversed on the way.
            float a2 = ShapeGeometry::SignedArea2(pts.data(), pts.size());
            EXPECT_GT(a2, 0);  // counter-clockwise
            area += a2 / 2;
        }
        // Every piece has a positive area, so a gap or an overlap would shift the sum. The L must
        // give 2 + 1 = 3, and an expected 0 means that no piece of any real size came out.
        if (tc.area >= 0) { EXPECT_NEAR(area, tc.area, 1e-4f); }
    }
}

}  // namespace
