// Sprites and tiles that land one pixel on one pixel are copied row by row, and a view whose
// first renderer covers it is not cleared first. These tests draw the same scenes both ways, the
// quick way and through the general per-pixel transform (RenderSystem::alwaysTransform), from a
// framebuffer filled with a colour nothing draws, and ask for the same picture pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/render/TilemapRenderer.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

constexpr Color32 kLeftOver{255, 0, 255, 255};  // what a frame that was not cleared would show

/// A sprite with an opaque frame, a cut-out hole, a soft (partly transparent) band and a marked
/// corner, so that a wrong mirror, turn or blend shows.
SpriteRef TestSprite(int w, int h, float ppu = kPixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}) {
    auto image = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c{static_cast<uint8_t>(40 + 200 * x / w), static_cast<uint8_t>(40 + 200 * y / h), 90, 255};
            if (x == 0 && y == 0) c = {255, 255, 0, 255};
            if (x > w / 3 && x < w / 2 && y > h / 3 && y < h / 2) c.a = 0;
            if (y == h - 2) c.a = 120;
            image->SetPixel(x, y, c);
        }
    return Sprites::FromImage(image, pivot, ppu, "Test");
}

class RenderPaths : public TestSupport::EngineFixture {
protected:
    RenderPaths() {
        render = world->AddSystem<RenderSystem>();
        render->drawWithoutPresenter = false;  // drawn only when the test asks
        SceneObject* cam = world->CreateObject("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color{0.2f, 0.3f, 0.4f, 1};
    }

    SpriteRenderer* Sprite(SpriteRef sprite, Vec3 at, int order = 0) {
        SceneObject* o = world->CreateObject("Sprite");
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingOrder = order;
        return r;
    }

    /// The picture drawn one way, from a frame full of a colour nothing draws.
    Image Draw(bool alwaysTransform) {
        render->GetFramebuffer().GetImage().Fill(kLeftOver);
        render->alwaysTransform = alwaysTransform;
        render->Render(*world);
        return render->GetFramebuffer().GetImage();
    }

    /// Both ways give the same picture; returns how many colours it has.
    size_t ExpectSamePicture(const std::string& what) {
        const Image quick = Draw(false);
        const Image reference = Draw(true);
        int differing = 0, firstX = -1, firstY = -1;
        std::set<std::tuple<int, int, int, int>> colours;
        for (int y = 0; y < quick.Height(); ++y)
            for (int x = 0; x < quick.Width(); ++x) {
                const Color32 a = quick.GetPixel(x, y), b = reference.GetPixel(x, y);
                colours.insert({a.r, a.g, a.b, a.a});
                if (a == b) continue;
                if (differing++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(differing, 0) << what << ": first different pixel at column " << firstX << ", row " << firstY;
        return colours.size();
    }

    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RenderPaths, TurnedScaledFlippedAndSoftSpritesDrawAlikeBothWays) {
    const SpriteRef s = TestSprite(12, 10);
    // Unturned at whole and half pixels, mirrored either way, and partly off every edge.
    Sprite(s, {0, 0});
    Sprite(s, {3.0625f, 1.03f});
    Sprite(s, {-4, 2})->flipX = true;
    Sprite(s, {-6, -3})->flipY = true;
    auto* both = Sprite(s, {6, -4});
    both->flipX = both->flipY = true;
    Sprite(s, {-20.3f, 0});
    Sprite(s, {20.1f, 3});
    Sprite(s, {2, 11.2f});
    Sprite(s, {-2, -11.3f});
    // Turned, scaled, mirrored by scale, and on another scale of pixels per unit.
    Sprite(s, {-10, 6})->GetTransform().SetRotation(30);
    Sprite(s, {10, 6})->GetTransform().SetRotation(90);
    Sprite(s, {10, -7})->GetTransform().SetRotation(180);
    Sprite(s, {-12, -6})->GetTransform().SetLocalScale({2, 2, 1});
    Sprite(s, {14, 0})->GetTransform().SetLocalScale({-1, 1, 1});
    Sprite(s, {-15, 3})->GetTransform().SetLocalScale({0.5f, 1.5f, 1});
    Sprite(TestSprite(16, 16, 16, {0, 0}), {5, 4});
    // Tinted and faded, over the others.
    auto* tinted = Sprite(s, {1, 1}, 5);
    tinted->color = {1, 0.5f, 0.25f, 0.6f};
    auto* faded = Sprite(s, {-1, -1}, 6);
    faded->color = {1, 1, 1, 0.3f};
    faded->flipX = true;
    // A child of a turned and scaled parent.
    SceneObject* parent = world->CreateObject("Parent");
    parent->GetTransform().SetPosition({-7, -8});
    parent->GetTransform().SetRotation(-45);
    SceneObject* child = world->CreateObject("Child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({2, 0});
    auto* childSprite = child->AddComponent<SpriteRenderer>();
    childSprite->sprite = s;
    auto* line = world->CreateObject("Line")->AddComponent<LineRenderer>();
    line->points = {{-18, -9, 0}, {18, 9, 0}};
    line->width = 0.25f;
    line->color = {0.9f, 0.9f, 0.1f, 0.7f};

    EXPECT_GT(ExpectSamePicture("the scene"), 50u);
    // Again with the camera between pixels and with a second, smaller view drawn over the first.
    camera->GetTransform().SetPosition({0.3f, -0.55f, -10});
    ExpectSamePicture("the camera between pixels");
    auto* inset = world->CreateObject("Inset")->AddComponent<Camera>();
    inset->viewport = {0.6f, 0.6f, 0.35f, 0.35f};
    inset->depth = 1;
    inset->orthographicSize = 5;
    ExpectSamePicture("two views");
}

TEST_F(RenderPaths, AViewCoveredByItsFirstRendererIsNotClearedYetShowsNothingOld) {
    // An opaque backdrop larger than the view, drawn first.
    auto backdrop = Sprites::Procedural(
        400, 240, [](int x, int y) { return Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 60, 255); });
    SpriteRenderer* back = Sprite(backdrop, {0.25f, 0}, -100);
    Sprite(TestSprite(12, 10), {1, 1});
    RenderView view(render->GetFramebuffer(), *camera);
    EXPECT_TRUE(back->CoversView(view));
    ExpectSamePicture("a backdrop");
    EXPECT_EQ(Draw(false).GetPixel(0, 0), Draw(true).GetPixel(0, 0));

    // Moved so that it no longer covers the view: the view is cleared again.
    back->GetTransform().SetPosition({30, 0});
    EXPECT_FALSE(back->CoversView(view));
    ExpectSamePicture("a backdrop to one side");
    // Faded, or with a hole, it does not cover either.
    back->GetTransform().SetPosition({0, 0});
    back->color = {1, 1, 1, 0.99f};
    EXPECT_FALSE(back->CoversView(view));
    back->color = Color::White();
    back->sprite = Sprites::Procedural(400, 240, [](int x, int) { return Color32(0, 0, 0, x == 200 ? 0 : 255); });
    EXPECT_FALSE(back->CoversView(view));
    ExpectSamePicture("a backdrop with a hole");
}

TEST_F(RenderPaths, TilemapsDrawAlikeBothWaysAndAFullMapCoversTheView) {
    auto image = std::make_shared<Image>(24, 8);
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 8; ++y) image->SetPixel(x, y, Color32(static_cast<uint8_t>(10 * x), 100, 50, 255));
    for (int y = 2; y < 5; ++y) image->SetPixel(20, y, {0, 0, 0, 0});  // the third tile has a hole
    std::vector<SpriteRef> tiles = Sprites::Grid(image, 8, 8);
    ASSERT_EQ(tiles.size(), 3u);

    SceneObject* o = world->CreateObject("Ground");
    o->GetTransform().SetPosition({-30, -20, 0});
    auto* map = o->AddComponent<Tilemap>();
    map->tileSet = {tiles[0], tiles[1]};
    map->Resize(60, 40);
    map->Fill(0, 0, 60, 40, 0);
    map->Fill(10, 10, 20, 5, 1);
    auto* renderer = o->AddComponent<TilemapRenderer>();
    renderer->sortingOrder = -10;
    RenderView view(render->GetFramebuffer(), *camera);
    EXPECT_TRUE(renderer->CoversView(view));
    ExpectSamePicture("a full map");

    // An empty cell, a tile with a hole, a map off the pixel grid or turned: no longer covering.
    map->SetTile(30, 20, -1);
    EXPECT_FALSE(renderer->CoversView(view));
    ExpectSamePicture("a map with an empty cell");
    map->tileSet.push_back(tiles[2]);
    map->SetTile(30, 20, 2);
    EXPECT_FALSE(renderer->CoversView(view));
    ExpectSamePicture("a map with a tile with a hole");
    map->SetTile(30, 20, 0);
    o->GetTransform().SetPosition({-30.0625f, -20, 0});
    EXPECT_FALSE(renderer->CoversView(view));
    ExpectSamePicture("a map between pixels");
    o->GetTransform().SetPosition({-30, -20, 0});
    EXPECT_TRUE(renderer->CoversView(view));
    o->GetTransform().SetRotation(10);
    EXPECT_FALSE(renderer->CoversView(view));
    ExpectSamePicture("a turned map");
}

TEST_F(RenderPaths, AScaleAHairOffOneDrawsTheSpriteAsAtOne) {
    // Transforms' arithmetic leaves scales such as 0.9999990; such a sprite is the same picture,
    // pixel for pixel, as at a scale of one, also when wide and mirrored.
    auto* wide = Sprite(TestSprite(300, 40), {0.3f, 1.2f});
    auto* mirrored = Sprite(TestSprite(12, 10), {-9, -5});
    mirrored->flipX = true;
    const Image atOne = Draw(false);
    for (float off : {0.999999f, 1.0000012f}) {
        wide->GetTransform().SetLocalScale({off, 2.0f - off, 1});
        mirrored->GetTransform().SetLocalScale({-off, off, 1});
        mirrored->flipX = false;  // mirrored by its scale instead
        const Image picture = Draw(false);
        int differing = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) differing += !(picture.GetPixel(x, y) == atOne.GetPixel(x, y));
        EXPECT_EQ(differing, 0) << "scale " << off;
        ExpectSamePicture("a scale a hair off one");
    }
}

TEST_F(RenderPaths, AZoomedMapLeavesNoGapBetweenItsTiles) {
    // Opaque tiles over the whole view: at a zoom where a tile spans a fraction of pixels, each
    // tile placed on whole pixels by itself would open a one-pixel seam where the roundings drift.
    auto image = std::make_shared<Image>(16, 8);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 8; ++y) image->SetPixel(x, y, Color32(static_cast<uint8_t>(12 * x), 90, 40, 255));
    std::vector<SpriteRef> tiles = Sprites::Grid(image, 8, 8);
    SceneObject* o = world->CreateObject("Ground");
    o->GetTransform().SetPosition({-60, -40, 0});
    auto* map = o->AddComponent<Tilemap>();
    map->tileSet = tiles;
    map->Resize(120, 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) map->SetTile(x, y, (x + y) % 2);
    o->AddComponent<TilemapRenderer>();

    struct Case {
        float size;  // the camera's orthographic size (11.25 shows one tile pixel on one screen pixel)
        Vec2 at;
        Vec2 mapAt;
        float mapScale;
    };
    const Case cases[] = {
        {12.0f, {0, 0}, {-60, -40}, 1},               // zoomed out a little
        {11.9f, {0.37f, -0.21f}, {-60, -40}, 1},      // and between pixels
        {16.5f, {3.1f, 1.7f}, {-60, -40}, 1},         // zoomed out far
        {9.3f, {-0.4f, 0.55f}, {-60, -40}, 1},        // zoomed in
        {11.25f, {0, 0}, {-60.03f, -40.07f}, 1.07f},  // the map itself scaled, off the grid
        {12.3f, {0.2f, 0}, {60, -40}, -1},            // the map mirrored, zoomed out
    };
    for (const Case& c : cases) {
        camera->orthographicSize = c.size;
        camera->GetTransform().SetPosition({c.at.x, c.at.y, -10});
        o->GetTransform().SetPosition({c.mapAt.x, c.mapAt.y, 0});
        o->GetTransform().SetLocalScale({c.mapScale, 1, 1});
        for (bool reference : {false, true}) {
            const Image picture = Draw(reference);
            const Color32 background = Color32::From(camera->backgroundColor);
            int seams = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < picture.Height(); ++y)
                for (int x = 0; x < picture.Width(); ++x) {
                    const Color32 p = picture.GetPixel(x, y);
                    if (!(p == background) && !(p == kLeftOver)) continue;
                    if (seams++ == 0) firstX = x, firstY = y;
                }
            EXPECT_EQ(seams, 0) << "orthographic size " << c.size << (reference ? ", per pixel" : "")
                                << ": first uncovered pixel at column " << firstX << ", row " << firstY;
            // And each tile where it belongs: the colour (which gives the tile and its column) at
            // points across the view is the one under that point, or under a point half a pixel
            // to any side (the map is put on whole pixels).
            RenderView view(render->GetFramebuffer(), *camera);
            const Affine2 screenToMap = Affine2::Of(o->GetTransform()).Inverse() * view.worldToScreen.Inverse();
            auto redAt = [&](float sx, float sy) {
                const Vec2 cell = screenToMap.Apply({sx, sy});
                const int cx = static_cast<int>(std::floor(cell.x)), cy = static_cast<int>(std::floor(cell.y));
                const int u = static_cast<int>(std::floor((cell.x - std::floor(cell.x)) * 8));
                return 12 * (u + 8 * ((cx + cy) % 2));
            };
            for (int sy = 20; sy < picture.Height(); sy += 37)
                for (int sx = 15; sx < picture.Width(); sx += 41) {
                    const float px = static_cast<float>(sx) + 0.5f, py = static_cast<float>(sy) + 0.5f;
                    const int red = picture.GetPixel(sx, picture.Height() - 1 - sy).r;
                    bool near = false;
                    for (float dx : {-0.5f, 0.0f, 0.5f})
                        for (float dy : {-0.5f, 0.0f, 0.5f}) near = near || red == redAt(px + dx, py + dy);
                    EXPECT_TRUE(near) << "orthographic size " << c.size << ", map scale " << c.mapScale << ": pixel "
                                      << sx << ", " << sy << " shows red " << red << ", expected " << redAt(px, py);
                }
        }
    }
}

TEST_F(RenderPaths, AHeadlessFrameIsDrawnOnlyWhenAsked) {
    Sprite(TestSprite(12, 10), {0, 0});
    render->GetFramebuffer().GetImage().Fill(kLeftOver);
    Step(3);
    EXPECT_EQ(render->GetFramebuffer().GetPixel(0, 0), kLeftOver);
    render->drawWithoutPresenter = true;
    Step();
    EXPECT_NE(render->GetFramebuffer().GetPixel(0, 0), kLeftOver);
}

}  // namespace
