/*
 * Checks the renderer by reading back the pixels it leaves in a 320x180 framebuffer. The scene
 * tests place sprites, tilemaps or lines in the fixture's world, call Step to draw a frame, and
 * then compare single pixels, colour counts and bounding boxes. The framebuffer tests call the
 * drawing primitives directly, and the last ones cover image files and the cutting of sprites.
 * World and screen coordinates have y up, while framebuffer and image rows count from the top, so
 * expected rows are often 179 minus a screen y.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/render/TilemapRenderer.hpp"
#include "support/EngineFixture.hpp"

namespace Engine {
// Readable failure messages for pixels and rectangles.
std::ostream& operator<<(std::ostream& os, const Color32& c) {
    // The channels are bytes and would be streamed as characters without the casts. The operator
    // sits in namespace Engine so that argument-dependent lookup finds it from inside gtest.
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
std::ostream& operator<<(std::ostream& os, const RectInt& r) {
    return os << "{" << r.x << "," << r.y << " " << r.width << "x" << r.height << "}";
}
}  // namespace Engine

using namespace Engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
// Differs from the drawn colours so that Count and Bounds can tell them apart. It is set through
// ToColor and compared as bytes, so it must survive that conversion unchanged.
constexpr Color32 kBackground{10, 20, 30, 255};

// Gives each test a render system and one main camera with the default view. Nothing is drawn
// until Step runs, so changes to a renderer or camera show in Pixel, Count and Bounds only after
// the next Step.
class Rendering : public TestSupport::EngineFixture {
protected:
    Rendering() {
        render = world->AddSystem<RenderSystem>();
        SceneObject* cam = world->CreateObject("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = kBackground.ToColor();
    }

    // Makes a new object per call, even for a repeated name, and returns its renderer so that the
    // test can change or destroy it later.
    SpriteRenderer* AddSprite(const std::string& name, SpriteRef sprite, Vec2 at, int order = 0) {
        SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingOrder = order;
        return r;
    }

    // The row counts from the top, unlike the y of WorldToScreenPoint.
    Color32 Pixel(int x, int row) { return render->GetFramebuffer().GetPixel(x, row); }
    // Counts the pixels of one colour.
    int Count(Color32 c) {
        int n = 0;
        for (const Color32& p : render->GetFramebuffer().GetImage().Pixels()) n += p == c;
        return n;
    }
    // The bounding box (framebuffer columns and rows) of the pixels of one colour.
    RectInt Bounds(Color32 c) {
        const Image& img = render->GetFramebuffer().GetImage();
        // Starts with an inverted box that the first match replaces; x1 still at -1 means the
        // colour was not found and gives an empty rectangle. The box says nothing about holes, so
        // tests that need a solid shape check Count too.
        int x0 = img.Width(), y0 = img.Height(), x1 = -1, y1 = -1;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x)
                if (img.GetPixel(x, y) == c) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        return x1 < 0 ? RectInt{} : RectInt{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
};

// The view is 22.5 units high on 180 rows, which makes 8 pixels per unit, and 320 / 8 = 40 units
// wide.
TEST_F(Rendering, DefaultCameraShowsEightPixelsPerUnitWithYUp) {
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 8.0f);
    EXPECT_EQ(camera->ViewSize(), Vec2(40.0f, 22.5f));
    struct Case {
        Vec2 cameraAt, world;
        int column, row;  // framebuffer pixel of the world point, rows from the top
    };
    // With the camera at the origin, world (1,0) is column 160 + 8 = 168, and (0,1) is row 89 - 8
    // = 81. With the camera at (2,1), the origin moves to column 160 - 16 = 144 and row 89 + 8 =
    // 97. The fourth and fifth cases are the bottom left and top right pixels of the picture.
    const Case cases[] = {
        {{0, 0}, {0, 0}, 160, 89},
        {{0, 0}, {1, 0}, 168, 89},
        {{0, 0}, {0, 1}, 160, 81},
        {{0, 0}, {-20, -11.25f}, 0, 179},
        {{0, 0}, {19.875f, 11.125f}, 319, 0},
        {{2, 1}, {2, 1}, 160, 89},
        {{2, 1}, {0, 0}, 144, 97},
    };
    // A one-pixel sprite whose pivot is its bottom-left corner marks the pixel of a point.
    auto dot = Sprites::Solid(1, 1, kRed, {0, 0});
    SpriteRenderer* r = AddSprite("Dot", dot, {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y);
        camera->GetTransform().SetPosition(c.cameraAt);
        r->GetTransform().SetPosition(c.world);
        Step();
        EXPECT_EQ(Bounds(kRed), (RectInt{c.column, c.row, 1, 1}));
        Vec3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_FLOAT_EQ(s.x, c.column + 0.0f);
        // Screen y counts up from the bottom row, so row 89 is y 90.
        EXPECT_FLOAT_EQ(s.y, 179.0f - c.row);
        // Going back through ScreenToWorldPoint must give the starting point, within float
        // rounding.
        Vec3 back = camera->ScreenToWorldPoint({s.x, s.y, 0});
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST_F(Rendering, ScreenPointDepthIsMeasuredFromTheCamera) {
    camera->GetTransform().SetPosition({0, 0, -10});
    // The z given here is a distance from the camera, not a world z: 10 in front of a camera at
    // -10 is world z 0. The reverse call returns the same 10.
    Vec3 w = camera->ScreenToWorldPoint({160, 90, 10});
    EXPECT_FLOAT_EQ(w.z, 0.0f);
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, 0}).z, 10.0f);
}

TEST_F(Rendering, OrthographicSizeAndViewportScaleTheView) {
    // Half the default size shows half as many units on the same rows: 180 / (2 * 5.625) = 16.
    camera->orthographicSize = 5.625f;
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 16.0f);
    camera->orthographicSize = 11.25f;
    // The viewport is given in fractions of the screen with y from the bottom, so y 0 is the lower
    // half. The 22.5 units of height now share 90 rows, hence 4 pixels per unit. In framebuffer
    // rows the same area starts at 90.
    camera->viewport = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(camera->PixelRect(), (RectInt{160, 0, 160, 90}));
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 4.0f);
    Step();
    // Only the lower right quarter is cleared to the camera's colour; the rest is empty.
    EXPECT_EQ(Bounds(kBackground), (RectInt{160, 90, 160, 90}));
    EXPECT_EQ(Pixel(0, 0), render->emptyColor);
}

TEST_F(Rendering, CentredSpriteCoversItsPixelsExactly) {
    AddSprite("Block", Sprites::Solid(8, 8, kGreen), {0, 0});
    Step();
    // The pivot is the centre, so the block reaches 4 pixels to each side of column 160 and row
    // 90. A count of 64 in an 8x8 box leaves no room for a hole.
    EXPECT_EQ(Bounds(kGreen), (RectInt{156, 86, 8, 8}));
    EXPECT_EQ(Count(kGreen), 64);
}

TEST_F(Rendering, PositionsSnapToWholePixels) {
    SpriteRenderer* r = AddSprite("Block", Sprites::Solid(2, 2, kGreen, {0, 0}), {0, 0});
    // In pixels the offsets are 0, 0.4, -0.4, 0.56 and 1.6, which land on columns 160, 160, 160,
    // 161 and 162.
    for (float dx : {0.0f, 0.05f, -0.05f, 0.07f, 0.2f}) {
        r->GetTransform().SetPosition({dx, 0});
        Step();
        EXPECT_EQ(Count(kGreen), 4) << dx;  // never smeared over a third column
        // 8 pixels per unit: the picture moves one column once it has moved half a pixel.
        EXPECT_EQ(Bounds(kGreen).x, dx < 0.0625f ? 160 : (dx < 0.1875f ? 161 : 162)) << dx;
    }
}

TEST_F(Rendering, ImageRowsDrawTopUpAndFlipsMirrorAboutThePivot) {
    // Top row red, bottom row blue; left column of the bottom row green.
    auto sprite = Sprites::Procedural(2, 2, [](int x, int y) { return y == 0 ? kRed : (x == 0 ? kGreen : kBlue); });
    struct Case {
        bool flipX, flipY;
        Color32 topLeft, topRight, bottomLeft, bottomRight;
    };
    // The upper row is red on both sides, so flipX shows only in the green and blue pair, while
    // flipY swaps the two rows.
    const Case cases[] = {
        {false, false, kRed, kRed, kGreen, kBlue},
        {true, false, kRed, kRed, kBlue, kGreen},
        {false, true, kGreen, kBlue, kRed, kRed},
        {true, true, kBlue, kGreen, kRed, kRed},
    };
    SpriteRenderer* r = AddSprite("Flag", sprite, {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        Step();
        // Centre pivot: the picture keeps its place, rows 89-90 and columns 159-160.
        EXPECT_EQ(Pixel(159, 89), c.topLeft);
        EXPECT_EQ(Pixel(160, 89), c.topRight);
        EXPECT_EQ(Pixel(159, 90), c.bottomLeft);
        EXPECT_EQ(Pixel(160, 90), c.bottomRight);
    }
}

TEST_F(Rendering, FlipWithACornerPivotMirrorsToTheOtherSide) {
    SpriteRenderer* r = AddSprite("Bar", Sprites::Solid(4, 1, kRed, {0, 0}), {0, 0});
    Step();
    EXPECT_EQ(Bounds(kRed), (RectInt{160, 89, 4, 1}));
    // The mirror axis is the pivot, here the left edge: columns 160-163 become 156-159. A flip
    // about the middle of the picture would have left the bar in place.
    r->flipX = true;
    Step();
    EXPECT_EQ(Bounds(kRed), (RectInt{156, 89, 4, 1}));
}

TEST_F(Rendering, ScaleAndRotationOfTheObjectApply) {
    SpriteRenderer* r = AddSprite("Bar", Sprites::Solid(4, 2, kRed, {0, 0}), {0, 0});
    // Scaling also works from the pivot, so the left edge stays at column 160 while the width
    // grows from 4 to 8.
    r->GetTransform().SetLocalScale({2, 1, 1});
    Step();
    EXPECT_EQ(Bounds(kRed), (RectInt{160, 88, 8, 2}));
    r->GetTransform().SetLocalScale({1, 1, 1});
    r->GetTransform().SetRotation(90);
    Step();
    // Turned a quarter counter-clockwise about the pivot: 2 wide to the left, 4 high upward.
    EXPECT_EQ(Bounds(kRed), (RectInt{158, 86, 2, 4}));
    // The turned bar still has its 4 x 2 pixels; sampling that missed or repeated an edge row
    // would change the count.
    EXPECT_EQ(Count(kRed), 8);
}

// The two blocks cover the same pixels, so the centre pixel shows which was drawn last.
TEST_F(Rendering, RenderersDrawBySortingOrderThenCreation) {
    struct Case {
        const char* name;
        int firstOrder, secondOrder;
        Color32 onTop;  // first is red, second is blue
    };
    // The second case would fail if creation order alone decided, and the third if negative orders
    // were all treated alike.
    const Case cases[] = {
        {"same order: the later one on top", 0, 0, kBlue},
        {"higher order on top though made first", 5, 0, kRed},
        {"negative orders sort below", -1, -2, kRed},
        {"lower first order", -3, 2, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* a = AddSprite("First", Sprites::Solid(4, 4, kRed), {0, 0}, c.firstOrder);
        SpriteRenderer* b = AddSprite("Second", Sprites::Solid(4, 4, kBlue), {0, 0}, c.secondOrder);
        Step();
        EXPECT_EQ(Pixel(160, 89), c.onTop);
        // Both blocks must be gone before the next case, or they would be drawn again in the same
        // place and could hide its result.
        world->DestroyImmediate(&a->Owner());
        world->DestroyImmediate(&b->Owner());
    }
}

TEST_F(Rendering, OnlyEnabledRenderersOnActiveShownLayersDraw) {
    SpriteRenderer* r = AddSprite("Block", Sprites::Solid(4, 4, kRed), {0, 0});
    struct Case {
        const char* name;
        bool enabled, active;
        int layer;
        uint32_t mask;
        bool drawn;
    };
    // The culling mask has one bit per layer: layer 5 is drawn when bit 5 is set, and clearing
    // just that bit hides it even though the other layers stay shown.
    const Case cases[] = {
        {"plain", true, true, 0, ~0u, true},
        {"disabled renderer", false, true, 0, ~0u, false},
        {"inactive object", true, false, 0, ~0u, false},
        {"layer shown", true, true, 5, 1u << 5, true},
        {"layer not shown", true, true, 5, ~(1u << 5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets all four conditions anew, because the renderer and camera are shared by
        // the whole loop.
        r->SetEnabled(c.enabled);
        r->Owner().SetActive(c.active);
        r->Owner().SetLayer(c.layer);
        camera->cullingMask = c.mask;
        Step();
        EXPECT_EQ(Count(kRed) > 0, c.drawn);
    }
}

TEST_F(Rendering, CamerasDrawInDepthOrder) {
    SceneObject* o = world->CreateObject("Overlay");
    Camera* overlay = o->AddComponent<Camera>();
    overlay->backgroundColor = kGreen.ToColor();
    // The overlay takes the left half at full height, so column 0 lies in both views and column
    // 319 only in the main camera's.
    overlay->viewport = {0, 0, 0.5f, 1};
    overlay->depth = 1;
    Step();
    EXPECT_EQ(Pixel(0, 0), kGreen);
    EXPECT_EQ(Pixel(319, 0), kBackground);
    overlay->depth = -1;  // drawn first, then covered by the full-screen camera
    Step();
    EXPECT_EQ(Pixel(0, 0), kBackground);
}

TEST_F(Rendering, TintMultipliesAndAlphaBlends) {
    SpriteRenderer* r = AddSprite("Block", Sprites::Solid(2, 2, Color32(255, 255, 255, 255)), {0, 0});
    render->emptyColor = {0, 0, 0, 255};
    camera->backgroundColor = Color::Black();
    r->color = {1, 0, 0, 0.5f};
    Step();
    // White times the tint is pure red; at half alpha over black it gives 127.5, which rounds to
    // 128. The pixel underneath is opaque, so the result is too.
    EXPECT_EQ(Pixel(160, 89), Color32(128, 0, 0, 255));
}

TEST_F(Rendering, TilemapDrawsCellsFromItsOriginUp) {
    SceneObject* o = world->CreateObject("Ground");
    o->GetTransform().SetPosition({-1, -2});
    auto* map = o->AddComponent<Tilemap>();
    // Eight pixels make one world unit, so each tile fills exactly one cell.
    map->tileSet = {Sprites::Solid(8, 8, kRed), Sprites::Solid(8, 8, kBlue)};
    map->Resize(3, 2);
    map->SetTile(0, 0, 0);
    map->SetTile(2, 1, 1);
    map->SetTile(1, 0, 7);  // no such tile: left empty
    o->AddComponent<TilemapRenderer>();
    Step();
    // Cell (0,0) covers world x -1..0, y -2..-1: columns 152-159, screen rows 74-81 from the
    // bottom, so framebuffer rows 98-105.
    EXPECT_EQ(Bounds(kRed), (RectInt{152, 98, 8, 8}));
    // Cell (2,1) covers world x 1..2, y -1..0.
    EXPECT_EQ(Bounds(kBlue), (RectInt{168, 90, 8, 8}));
    // Two tiles of 64 pixels each: the cell with the unknown index 7 must not fall back on one of
    // the existing tiles.
    EXPECT_EQ(Count(kRed) + Count(kBlue), 128);

    int cx = 0, cy = 0;
    // Relative to the map's origin at (-1,-2) the point is (2.5, 1.5), which is cell (2,1).
    map->WorldToCell({1.5f, -0.5f}, cx, cy);
    EXPECT_EQ(cx, 2);
    EXPECT_EQ(cy, 1);
    // Here the offset is (-0.5, -0.5), which must round down to -1. Truncating toward zero would
    // put the point in cell (0,0). Cells outside the map are reported as they are, not clamped.
    map->WorldToCell({-1.5f, -2.5f}, cx, cy);
    EXPECT_EQ(cx, -1);
    EXPECT_EQ(cy, -1);
    EXPECT_EQ(map->CellCenter(0, 0), Vec2(-0.5f, -1.5f));
}

TEST(TilemapGrid, ResizeKeepsCellsAndOutsideReadsEmpty) {
    World world;
    auto* map = world.CreateObject("Map")->AddComponent<Tilemap>();
    map->Resize(2, 2);
    map->Fill(0, 0, 2, 2, 3);
    map->SetTile(1, 1, 4);
    // Cells keep their column and row, not their index: the two 3s of row 0 stay, the new third
    // column is -1, and row 1 with its 4 is dropped.
    map->Resize(3, 1);
    EXPECT_EQ(map->tiles, (std::vector<int>{3, 3, -1}));
    // Reading outside the grid gives -1, the same as an empty cell, so callers need no bounds
    // check of their own.
    EXPECT_EQ(map->GetTile(-1, 0), -1);
    EXPECT_EQ(map->GetTile(0, 1), -1);
    map->SetTile(5, 5, 1);  // ignored
    EXPECT_EQ(map->tiles.size(), 3u);
    // The cell vector is public and may be shorter than width times height. Reads must then give
    // -1, and SetTile must make room before it writes index 2.
    map->tiles.clear();  // a grid read with too few cells
    EXPECT_EQ(map->GetTile(0, 0), -1);
    map->SetTile(2, 0, 1);
    EXPECT_EQ(map->GetTile(2, 0), 1);
}

TEST_F(Rendering, LineRendererDrawsThroughItsPoints) {
    auto* line = world->CreateObject("Line")->AddComponent<LineRenderer>();
    line->points = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    line->color = {1, 0, 0, 1};
    Step();
    // Two units are 16 pixels, and both ends are drawn, which makes 17. The second leg adds 8,
    // because its corner pixel is already there.
    EXPECT_EQ(Count(kRed), 17 + 8);  // 17 pixels along x, 8 more up
    EXPECT_EQ(Bounds(kRed), (RectInt{160, 81, 17, 9}));
    // The width is in world units: 3/8 of a unit at 8 pixels per unit is a 3-pixel line, centred
    // on row 89.
    line->width = 3.0f / 8.0f;
    line->points = {{-100, 0, 0}, {100, 0, 0}};  // far beyond the view on both sides
    Step();
    EXPECT_EQ(Bounds(kRed), (RectInt{0, 88, 320, 3}));
    // The points now count from the object, so its position (0,1) lifts the line by 8 rows to row
    // 81.
    line->useWorldSpace = false;
    // A width of zero still draws a line one pixel thick.
    line->width = 0;
    line->points = {{0, 0, 0}, {1, 0, 0}};
    line->GetTransform().SetPosition({0, 1});
    Step();
    EXPECT_EQ(Bounds(kRed), (RectInt{160, 81, 9, 1}));
}

TEST_F(Rendering, PassesRunAfterTheCamerasInOrder) {
    std::vector<int> order;
    render->AddPass(10, [&](World&, Framebuffer&) { order.push_back(10); });
    int id = render->AddPass(-5, [&](World&, Framebuffer&) { order.push_back(-5); });
    // Registered with the same order 10 as the first pass; 11 is only the mark it leaves, to show
    // that equal orders run in the order they were added.
    render->AddPass(10, [&](World&, Framebuffer& fb) {
        order.push_back(11);
        // This pixel holds the camera's background by then, so finding it green proves that the
        // passes draw on top of the finished views.
        fb.FillRect({0, 0, 1, 1}, kGreen);
    });
    Step();
    EXPECT_EQ(order, (std::vector<int>{-5, 10, 11}));
    EXPECT_EQ(Pixel(0, 0), kGreen);
    // The id returned by AddPass removes just that pass; the two with order 10 keep their
    // sequence.
    render->RemovePass(id);
    order.clear();
    Step();
    EXPECT_EQ(order, (std::vector<int>{10, 11}));
}

// Fails in the middle of a frame, to check that the render system catches per renderer rather than
// per frame.
class ThrowingRenderer : public Renderer {
public:
    void Draw(RenderView&) override { throw std::runtime_error("no paint"); }
};

TEST_F(Rendering, AFailingRendererIsReportedAndTheOthersStillDraw) {
    world->CreateObject("Broken")->AddComponent<ThrowingRenderer>();
    // Made after the broken object and given order 1, so that its pixels show drawing went on past
    // the exception.
    AddSprite("Block", Sprites::Solid(2, 2, kRed), {0, 0}, 1);
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "no paint"));
    EXPECT_EQ(Count(kRed), 4);
}

// Copies what it needs during Present instead of keeping a reference to the framebuffer, which is
// drawn over in the next frame.
struct PresentCounter : FramePresenter {
    int frames = 0;
    Color32 centre;
    void Present(const Framebuffer& f) override {
        ++frames;
        centre = f.GetPixel(160, 89);
    }
};

TEST_F(Rendering, FinishedFramesGoToThePresenter) {
    PresentCounter presenter;
    render->SetPresenter(&presenter);
    AddSprite("Block", Sprites::Solid(2, 2, kRed), {0, 0});
    Step(2);
    EXPECT_EQ(presenter.frames, 2);
    EXPECT_EQ(presenter.centre, kRed);
    // The presenter lives on this test's stack and the render system lives on in the fixture, so
    // it is detached before it goes out of scope.
    render->SetPresenter(nullptr);
}

TEST(FramebufferDrawing, BlendWeighsBySourceAlpha) {
    struct Case {
        Color32 dst, src, out;
    };
    // Fourth case, red: (200 * 64 + 100 * 191) / 255 = 125.1, so 125; green is 19100 / 255 = 74.9,
    // so 75. In the last case the pixel below has alpha 0, so its black must not darken the
    // result.
    const Case cases[] = {
        {{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {{0, 0, 0, 255}, {255, 255, 255, 0}, {0, 0, 0, 255}},
        {{0, 0, 0, 255}, {255, 0, 0, 128}, {128, 0, 0, 255}},
        {{100, 100, 100, 255}, {200, 0, 50, 64}, {125, 75, 87, 255}},
        {{0, 0, 0, 0}, {200, 100, 0, 128}, {200, 100, 0, 128}},  // over nothing keeps its colour
    };
    for (const Case& c : cases) EXPECT_EQ(Framebuffer::Blend(c.dst, c.src), c.out) << c.src;
}

TEST(FramebufferDrawing, OverAnOpaquePixelEveryBlendIsTheMixRoundedToTheNearest) {
    // Every alpha, every source channel and a spread of pixels underneath: the result stays
    // opaque and each channel is (source * a + below * (255 - a)) / 255, rounded to the nearest.
    int wrong = 0;
    // Alphas 0 and 255 are left out here, as the cases of the test above cover them. Mismatches
    // are counted and checked once, since the loops make about 5.6 million blends.
    for (int a = 1; a < 255; ++a)
        for (int sc = 0; sc < 256; ++sc)
            for (int dc = 0; dc < 256; dc += 3) {
                const Color32 out = Framebuffer::Blend({static_cast<uint8_t>(dc), 0, 255, 255},
                                                       {static_cast<uint8_t>(sc), 0, 0, static_cast<uint8_t>(a)});
                const int mix = sc * a + dc * (255 - a);
                // Adds one half before dividing, in whole numbers: a remainder of 127 gives (254 +
                // 255) / 510 = 0 and rounds down, 128 gives 511 / 510 = 1 and rounds up. An exact
                // half cannot occur because 255 is odd.
                const int expected = (2 * mix + 255) / 510;
                if (out.r != expected || out.a != 255 || out.g != 0) ++wrong;
            }
    EXPECT_EQ(wrong, 0);
}

TEST(FramebufferDrawing, ASpanBlendsEachPixelAsBlendDoes) {
    // Rows of 256 pixels of every level, opaque or with one soft and one empty pixel among them
    // (the span then blends the general way), under every alpha of a few colours.
    std::vector<Color32> opaque(256), holed(256);
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<uint8_t>(i);
        // Red rises, green falls, and blue wraps round at 256, so the three channels of a pixel
        // seldom hold the same level.
        opaque[static_cast<size_t>(i)] = {v, static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 255};
    }
    holed = opaque;
    // One soft and one empty pixel are enough: a span that assumed opaque pixels would get the
    // result alpha wrong here.
    holed[17].a = 90;
    holed[200].a = 0;
    int wrong = 0;
    for (const Color32 colour : {Color32{0, 0, 0}, Color32{255, 255, 255}, Color32{30, 200, 90}})
        for (int a = 0; a < 256; ++a) {
            Color32 c = colour;
            c.a = static_cast<uint8_t>(a);
            for (const std::vector<Color32>* row : {&opaque, &holed}) {
                // BlendSpan writes in place, so it works on a copy and the untouched row remains
                // for the pixel-by-pixel comparison.
                std::vector<Color32> span = *row;
                Framebuffer::BlendSpan(span.data(), static_cast<int>(span.size()), c);
                for (size_t i = 0; i < span.size(); ++i) wrong += span[i] != Framebuffer::Blend((*row)[i], c);
            }
        }
    EXPECT_EQ(wrong, 0);
}

TEST(FramebufferDrawing, BlitFlipsTintsAndClips) {
    Image img(3, 1);
    img.SetPixel(0, 0, kRed);
    img.SetPixel(1, 0, kGreen);
    img.SetPixel(2, 0, kBlue);
    Framebuffer fb(4, 2);
    fb.Clear({0, 0, 0, 255});
    fb.Blit(img, {0, 0, 3, 1}, 0, 0);
    EXPECT_EQ(fb.GetPixel(0, 0), kRed);
    EXPECT_EQ(fb.GetPixel(2, 0), kBlue);
    BlitOptions flip;
    flip.flipX = true;
    // Written to row 1, so that the unflipped row above stays as it was.
    fb.Blit(img, {0, 0, 3, 1}, 0, 1, flip);
    EXPECT_EQ(fb.GetPixel(0, 1), kBlue);
    EXPECT_EQ(fb.GetPixel(2, 1), kRed);
    // Off the right edge and under a clip: only the visible part changes.
    fb.SetClip({0, 0, 3, 2});
    BlitOptions tinted;
    tinted.tint = {0, 1, 0, 1};
    // Starting at column 2, red lands there and turns black under the green tint. Green would land
    // in column 3, outside the clip, and blue beyond the picture.
    fb.Blit(img, {0, 0, 3, 1}, 2, 0, tinted);
    EXPECT_EQ(fb.GetPixel(2, 0), Color32(0, 0, 0, 255));  // red times a green tint
    EXPECT_EQ(fb.GetPixel(3, 0), Color32(0, 0, 0, 255));  // outside the clip
    fb.ResetClip();
    // The source rectangle starts at its second pixel, so green falls on column 3 and blue is cut
    // off by the edge. With the clip reset, that column can change.
    fb.Blit(img, {1, 0, 2, 1}, 3, 0, tinted);  // only green reaches the last column
    EXPECT_EQ(fb.GetPixel(3, 0), kGreen);
    BlitOptions faded;
    faded.alpha = 0;
    fb.Blit(img, {0, 0, 3, 1}, 0, 1, faded);
    // At alpha 0 the blit leaves the blue from the flipped row, although the source pixel for this
    // place is red.
    EXPECT_EQ(fb.GetPixel(0, 1), kBlue);
}

TEST(FramebufferDrawing, LinesRectanglesAndClipping) {
    Framebuffer fb(10, 10);
    fb.Clear({0, 0, 0, 255});
    // Both end points belong to the line, so a diagonal from 0 to 9 marks ten pixels.
    fb.DrawLine(0, 0, 9, 9, kRed);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fb.GetPixel(i, i), kRed) << i;
    fb.Clear({0, 0, 0, 255});
    fb.DrawLine(2, 5, 6, 5, kGreen, 3);
    int green = 0;
    for (const Color32& p : fb.GetImage().Pixels()) green += p == kGreen;
    // The pen sticks out one pixel past each end: (5 + 2) columns by 3 rows.
    EXPECT_EQ(green, 21);  // a 3-pixel square pen along 5 pixels
    fb.Clear({0, 0, 0, 255});
    fb.DrawRect({1, 1, 4, 3}, kBlue);
    int blue = 0;
    for (const Color32& p : fb.GetImage().Pixels()) blue += p == kBlue;
    // Only the outline is drawn: 4 x 3 = 12 pixels less the 2 x 1 inside, which (2,2) below
    // belongs to.
    EXPECT_EQ(blue, 10);
    EXPECT_EQ(fb.GetPixel(2, 2), Color32(0, 0, 0, 255));
    fb.FillRect({-5, -5, 100, 100}, kRed);  // clipped to the picture
    EXPECT_EQ(fb.GetPixel(9, 9), kRed);
}

class ImageFiles : public TestSupport::EngineFixture {};

TEST_F(ImageFiles, PngRoundTripKeepsEveryPixel) {
    Image img(5, 3);
    // Alpha falls from 255 to 15 across the columns, so a file that lost its alpha channel, or
    // colours changed by their alpha, would not compare equal.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            img.SetPixel(x, y,
                         Color32(static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7,
                                 static_cast<uint8_t>(255 - x * 60)));
    auto file = TempDir() / "round.png";
    img.SavePng(file);
    Image back = Image::Load(file);
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    EXPECT_EQ(back.Pixels(), img.Pixels());
}

TEST_F(ImageFiles, FailuresNameTheFile) {
    auto missing = TempDir() / "missing.png";
    // Caught by hand because the message is checked too: it has to contain the name of the file
    // that failed.
    try {
        Image::Load(missing);
        FAIL() << "no error";
    } catch (const ImageError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos) << e.what();
    }
    auto notImage = TempDir() / "text.png";
    { std::ofstream(notImage) << "not a picture"; }
    EXPECT_THROW(Image::Load(notImage), ImageError);
    // An image without pixels cannot be saved, and SavePng does not create missing folders; both
    // are reported as ImageError.
    EXPECT_THROW(Image().SavePng(TempDir() / "empty.png"), ImageError);
    EXPECT_THROW(Image(1, 1).SavePng(TempDir() / "no" / "such" / "folder.png"), ImageError);
}

TEST_F(ImageFiles, ContentSpritesLoadOnceAndStayInsideTheContentFolder) {
    // The content path and the sprite cache are shared by the whole process, so the end of this
    // test clears the one and resets the other for the tests that follow.
    Application::SetContentPath(TempDir());
    std::filesystem::create_directories(TempDir() / "Sprites");
    Image(3, 2, kRed).SavePng(TempDir() / "Sprites" / "Box.png");
    SpriteRef s = Sprites::Load("Sprites/Box.png", {0, 0});
    EXPECT_EQ(s->rect, (RectInt{0, 0, 3, 2}));
    EXPECT_EQ(s->name, "Box");
    EXPECT_EQ(s->PixelAt(2, 1), kRed);
    // Compares pointers, not pixels: the second load must return the very image the sprite already
    // holds.
    EXPECT_EQ(Sprites::LoadImage("Sprites/Box.png"), s->texture);  // shared, not read again
    // Paths that climb out of the folder, even from a subfolder, and absolute ones are refused as
    // bad arguments, whereas a missing file inside it is an ImageError.
    for (const char* bad : {"../Box.png", "Sprites/../../Box.png", "/etc/Box.png", ""})
        EXPECT_THROW(Sprites::LoadImage(bad), std::invalid_argument) << bad;
    EXPECT_THROW(Sprites::LoadImage("Sprites/None.png"), ImageError);
    Sprites::ClearCache();
    Application::SetContentPath({});
}

TEST(SpriteMaking, GridCutsRowsFromTheTopLeft) {
    auto img = std::make_shared<Image>(4, 4);
    img->SetPixel(2, 0, kRed);
    img->SetPixel(0, 2, kBlue);
    auto cells = Sprites::Grid(img, 2, 2);
    // Cells are numbered along each row from the top: the red pixel at (2,0) is the corner of cell
    // 1, the blue one at (0,2) the corner of cell 2.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1]->PixelAt(0, 0), kRed);
    EXPECT_EQ(cells[2]->PixelAt(0, 0), kBlue);
    // Only one whole 3x3 cell fits into 4x4; the leftover column and row are dropped.
    EXPECT_EQ(Sprites::Grid(img, 3, 3).size(), 1u);  // partial cells are left out
    EXPECT_THROW(Sprites::Grid(img, 0, 2), std::invalid_argument);
    // A sprite's size in units is its pixels divided by this scale, so zero is refused when the
    // sprite is made.
    EXPECT_THROW(Sprites::FromImage(img, {0.5f, 0.5f}, 0.0f), std::invalid_argument);
    // At the default 8 pixels per unit, 8 x 16 pixels are 1 x 2 units.
    EXPECT_EQ(Sprites::Solid(8, 16, kRed)->Size(), Vec2(1, 2));
}

}  // namespace
