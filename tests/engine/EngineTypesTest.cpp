/*
 * Checks that the engine's render components can be described in JSON. A table sets one field at a
 * time through the type registry, looks at the C++ member and reads the JSON back. Another test
 * checks how the renderer types are related, and the last one loads a scene file and probes single
 * pixels of the drawn frame. The tests rely on the fixture registering the types and pointing the
 * content path at a temporary folder first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/render/TilemapRenderer.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// The resource cache outlives a single test, so it is cleared after the content path is set and
// again before the path is reset. Otherwise something loaded from one folder could be served to a
// test that uses another.
class EngineTypes : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        RegisterEngineTypes();
        Application::SetContentPath(TempDir());
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        Application::SetContentPath({});
    }
};

// Wraps a check on a concrete type so that table rows of different types share one signature. The
// static_cast is unchecked, so T must be the class registered under the row's type name. T is
// spelled out at each call because it cannot be deduced from a lambda.
template <class T> std::function<bool(Component&)> Check(std::function<bool(T&)> f) {
    return [f](Component& c) { return f(static_cast<T&>(c)); };
}

TEST_F(EngineTypes, EveryRenderFieldIsReadIntoItsMemberAndWrittenBack) {
    struct Case {
        const char* type;
        const char* field;
        const char* json;
        std::function<bool(Component&)> check;
    };
    // Floats are written with a decimal point; sprites as they were described.
    const char* solid = R"({"solid":[0,1,0,1],"size":[2,3]})";
    // The JSON is compared as text after the round trip, so each value must be spelled just as the
    // writer spells it: no spaces, a decimal point for floats and none for integers. Several
    // checks also look at a neighbouring member, such as flipY in the flipX row, to catch a field
    // bound to the wrong one. The tile set row includes a null to show that an empty slot is kept
    // in both directions.
    const Case cases[] = {
        {"Camera", "orthographicSize", "5.5", Check<Camera>([](Camera& c) { return c.orthographicSize == 5.5f; })},
        {"Camera", "backgroundColor", "[0.5,0.25,1.0,1.0]", Check<Camera>([](Camera& c) {
             return c.backgroundColor == Color{0.5f, 0.25f, 1, 1};
         })},
        {"Camera", "viewport", "[0.0,0.5,0.5,0.5]", Check<Camera>([](Camera& c) {
             return c.viewport == Rect{0, 0.5f, 0.5f, 0.5f};
         })},
        {"Camera", "depth", "2.0", Check<Camera>([](Camera& c) { return c.depth == 2; })},
        {"Camera", "clearBackground", "false", Check<Camera>([](Camera& c) { return !c.clearBackground; })},
        {"Camera", "cullingMask", "5", Check<Camera>([](Camera& c) { return c.cullingMask == 5u; })},
        {"SpriteRenderer", "sortingOrder", "7",
         Check<SpriteRenderer>([](SpriteRenderer& r) { return r.sortingOrder == 7; })},
        {"SpriteRenderer", "sprite", solid, Check<SpriteRenderer>([](SpriteRenderer& r) {
             // The pointer is tested before its rectangle is read, so a sprite that was not made
             // fails the check instead of crashing it. A solid size of [2,3] gives the rectangle
             // 0, 0, 2, 3.
             return r.sprite && r.sprite->rect == RectInt{0, 0, 2, 3};
         })},
        {"SpriteRenderer", "color", "[1.0,0.0,0.0,0.5]", Check<SpriteRenderer>([](SpriteRenderer& r) {
             return r.color == Color{1, 0, 0, 0.5f};
         })},
        {"SpriteRenderer", "flipX", "true",
         Check<SpriteRenderer>([](SpriteRenderer& r) { return r.flipX && !r.flipY; })},
        {"SpriteRenderer", "flipY", "true",
         Check<SpriteRenderer>([](SpriteRenderer& r) { return r.flipY && !r.flipX; })},
        {"Tilemap", "width", "3", Check<Tilemap>([](Tilemap& m) { return m.width == 3 && m.height == 0; })},
        {"Tilemap", "height", "2", Check<Tilemap>([](Tilemap& m) { return m.height == 2 && m.width == 0; })},
        {"Tilemap", "tiles", "[0,-1,1]", Check<Tilemap>([](Tilemap& m) {
             return m.tiles == std::vector<int>{0, -1, 1};
         })},
        {"Tilemap", "tileSet", R"([{"solid":[0,1,0,1],"size":[2,3]},null])",
         Check<Tilemap>([](Tilemap& m) { return m.tileSet.size() == 2 && m.tileSet[0] && !m.tileSet[1]; })},
        {"TilemapRenderer", "sortingOrder", "-2",
         Check<TilemapRenderer>([](TilemapRenderer& r) { return r.sortingOrder == -2; })},
        {"TilemapRenderer", "color", "[0.0,0.0,1.0,1.0]", Check<TilemapRenderer>([](TilemapRenderer& r) {
             return r.color == Color{0, 0, 1, 1};
         })},
        {"LineRenderer", "sortingOrder", "4", Check<LineRenderer>([](LineRenderer& r) { return r.sortingOrder == 4; })},
        {"LineRenderer", "points", "[[0.0,0.0,0.0],[1.0,2.0,3.0]]", Check<LineRenderer>([](LineRenderer& r) {
             return r.points == std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}};
         })},
        {"LineRenderer", "width", "0.5", Check<LineRenderer>([](LineRenderer& r) { return r.width == 0.5f; })},
        {"LineRenderer", "color", "[1.0,1.0,0.0,1.0]", Check<LineRenderer>([](LineRenderer& r) {
             return r.color == Color{1, 1, 0, 1};
         })},
        {"LineRenderer", "useWorldSpace", "false",
         Check<LineRenderer>([](LineRenderer& r) { return !r.useWorldSpace && !r.loop; })},
        {"LineRenderer", "loop", "true",
         Check<LineRenderer>([](LineRenderer& r) { return r.loop && r.useWorldSpace; })},
        // The text label is registered with the renderer as its base, which is registered here.
        {"TextLabel", "sortingOrder", "9", Check<TextLabel>([](TextLabel& t) { return t.sortingOrder == 9; })},
    };
    for (const Case& c : cases) {
        // Names the row, for example "Camera.depth", in the failures below.
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const TypeInfo* type = TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr);
        std::unique_ptr<Component> component = type->CreateComponent();
        FieldAccess::SetJson(*component, c.field, c.json);
        // The member is checked as well as the text, because a field bound to the wrong member of
        // the same type would still write back what it had read.
        EXPECT_TRUE(c.check(*component));
        EXPECT_EQ(FieldAccess::GetJson(*component, c.field), c.json);
    }
}

TEST_F(EngineTypes, TheRendererBaseCannotBeMadeOnItsOwn) {
    const TypeInfo* renderer = TypeRegistry::Find("Renderer");
    ASSERT_NE(renderer, nullptr);
    // The base is registered so that other types can name it as their parent, yet it has no way to
    // create an instance.
    EXPECT_FALSE(renderer->CanCreate());
    for (const char* derived : {"SpriteRenderer", "TilemapRenderer", "LineRenderer", "TextLabel"}) {
        SCOPED_TRACE(derived);
        ASSERT_NE(TypeRegistry::Find(derived), nullptr);
        EXPECT_TRUE(TypeRegistry::Find(derived)->IsA(*renderer));
    }
}

// A scene of every render type, drawn: each part shows where the file puts it.
TEST_F(EngineTypes, ASceneFileOfRenderComponentsDraws) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. At 8 pixels per unit each tile is one unit wide, so the floor spans x -2 to 2 and
    // y -2 to -1, and the marker covers its middle, x -0.5 to 0.5.
    std::ofstream(TempDir() / "Scene.json") << R"({"objects": [
        {"name": "Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "backgroundColor": [0, 0, 1]}]},
        {"name": "Marker", "position": [0, -1.5],
         "components": [{"type": "SpriteRenderer", "sortingOrder": 20, "sprite": {"solid": [1, 0, 0], "size": [8, 8]}}]},
        {"name": "Floor", "position": [-2, -2],
         "components": [{"type": "Tilemap", "width": 4, "height": 1, "tiles": [0, 0, 0, 0],
                         "tileSet": [{"solid": [0, 1, 0], "size": [8, 8]}]},
                        {"type": "TilemapRenderer", "sortingOrder": 10}]},
        {"name": "Line",
         "components": [{"type": "LineRenderer", "points": [[-3, 3], [3, 3]], "color": [1, 1, 1]}]}
    ]})";
    // The source must be set before the load, which finds Scene.json in the content folder by its
    // name without the extension.
    world->SetSceneSource(std::make_shared<JsonSceneSource>());
    world->LoadSceneImmediate("Scene");
    RenderSystem render;
    render.Render(*world);
    const Framebuffer& fb = render.GetFramebuffer();
    // Screen pixels: 8 per unit, world (0, 0) at (160, 90), rows counted from the top.
    auto at = [&](float x, float y) {
        // World y grows upwards and rows grow downwards, hence the flip. For (0.1, 3.05) the
        // offsets 0.8 and 24.4 are cut to 0 and 24, giving column 160 and, at a height of 180, row
        // 179 - 114 = 65. The cast cuts towards zero, so -1.4 * 8 = -11.2 becomes -11, which still
        // lies inside the marker.
        return fb.GetPixel(160 + static_cast<int>(x * 8), fb.Height() - 1 - (90 + static_cast<int>(y * 8)));
    };
    const Color32 blue{0, 0, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(at(-10, 5), blue);
    // The points at x 1.5 and -1.5 lie on the outer floor tiles, clear of the marker.
    EXPECT_EQ(at(1.5f, -1.5f), green);
    EXPECT_EQ(at(-1.5f, -1.5f), green);
    EXPECT_EQ(at(0.1f, -1.4f), red) << "the sprite's sorting order puts it over the floor made after it";
    EXPECT_EQ(at(0.1f, 3.05f), white);
    // One unit above the line the background shows again, so the line is not drawn too thick.
    EXPECT_EQ(at(0.1f, 4), blue);
}

}  // namespace
