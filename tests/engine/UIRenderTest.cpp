/*
 * Draws user interface scenes into a 320 x 180 framebuffer and compares single pixels with
 * worked-out positions and colours. A test builds elements or loads a scene, calls Step() so that
 * a frame is drawn, and then reads the picture through Pixel() or Find(), both with y pointing up.
 * Because a changed property reaches the picture with the next frame, a Step() stands between a
 * change and the pixels that show it. UIScreenshot runs one scene from the content folder together
 * with its button call; UIDrawing builds small layouts around the screen centre (160, 90) and
 * tests one drawing rule at a time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UIFixture.hpp"
#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Messages.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/UISystem.hpp"

using namespace Engine;
using UITest::UIFixture;

namespace {

// Exact comparison with these values works only where a pixel is fully covered by an opaque
// colour; tests of half-transparent drawing work out their expected colour with Framebuffer::Blend
// instead.
constexpr Color32 kBackground{10, 20, 30, 255};
constexpr Color32 kBlue{51, 77, 204, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// The target of the scene button's call. It has to be registered both as a component, so that the
// scene can create it by name, and as a message, so that "Clicked" finds the method.
class ClickCounter : public Component {
public:
    int clicks = 0;
    void Clicked() { ++clicks; }
};

/// Where the pixels of one colour are, in screen coordinates (x right, y up).
struct Spread {
    int count = 0;
    // The limits start inverted, so the first match sets all four. With a count of 0 they stay at
    // 1 << 20 and -1 and mean nothing, so check the count before trusting them.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

// Scans the whole framebuffer and widens the limits at every exact match of the colour inside the
// given rectangle. The default rectangle is the full 320 x 180 screen.
Spread Find(const Framebuffer& f, Color32 c, Rect within = {0, 0, 320, 180}) {
    Spread s;
    for (int row = 0; row < f.Height(); ++row)
        for (int x = 0; x < f.Width(); ++x) {
            // Framebuffer rows count from the top while the tests count y from the bottom: with a
            // height of 180, row 0 is y 179 and row 179 is y 0.
            const int y = f.Height() - 1 - row;
            // Testing the pixel's centre keeps the edges unambiguous: a rectangle from x 38 with
            // width 80 takes pixels 38 (38.5) to 117 (117.5), and leaves out 118.
            if (!within.Contains({x + 0.5f, y + 0.5f}) || f.GetPixel(x, row) != c) continue;
            ++s.count;
            s.minX = std::min(s.minX, x);
            s.maxX = std::max(s.maxX, x);
            s.minY = std::min(s.minY, y);
            s.maxY = std::max(s.maxY, y);
        }
    return s;
}

// Replaces the fixture's own objects with a loaded scene. After SetUp the fixture's camera, canvas
// and eventSystem refer to destroyed objects, so tests here must look things up in the world
// instead.
class UIScreenshot : public UIFixture {
protected:
    // The types, the message and the content path have to be in place before the scene is loaded,
    // since the scene refers to components and methods by name. The cache is cleared so that
    // nothing loaded under another content path is reused.
    void SetUp() override {
        ASSERT_NE(Font::Default(), nullptr) << "the game's font (data/Fonts/unifont.otf) is needed";
        RegisterEngineTypes();
        TypeRegistry::Component<ClickCounter>("ClickCounter");
        Messages::Register<ClickCounter>("Clicked", &ClickCounter::Clicked);
        Application::SetContentPath(std::filesystem::path(PIXELRUN_TEST_SOURCE_DIR) / "engine" / "data");
        Resources::ClearCache();
        // The scene brings its own camera, canvas and event system.
        world->DestroyImmediate(&camera->Owner());
        world->DestroyImmediate(&canvas->Owner());
        world->DestroyImmediate(&eventSystem->Owner());
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->LoadSceneImmediate("Scenes/UICanvas");
    }
    // The cache and the content path outlive the fixture's world, so both are put back for the
    // tests that run after this one in the same process.
    void TearDown() override {
        Resources::ClearCache();
        Application::SetContentPath({});
    }
};

TEST_F(UIScreenshot, ASceneCanvasIsDrawnOverTheGamePictureAndItsButtonCallsBack) {
    Step(2);
    const Framebuffer& f = render->GetFramebuffer();
    const std::filesystem::path shot = TempDir() / "ui.png";
    f.GetImage().SavePng(shot);
    // Kept for a look when asked for.
    if (const char* keep = std::getenv("PIXELRUN_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "ui-canvas.png",
                                   std::filesystem::copy_options::overwrite_existing);

    // The game picture: the background and the green block in the middle (140..179, 78..101).
    EXPECT_EQ(Pixel(4, 4), kBackground);
    // Inside the block but right of the panel, whose last column is 147.
    EXPECT_EQ(Pixel(170, 85), kGreen);
    // The panel, 140 x 80 at 8 pixels from the top-left corner (x 8..147, y 92..171), covers the
    // block where they meet.
    EXPECT_EQ(Pixel(20, 140), kBlue);
    // Both shapes cover this point: the block from x 140 and the panel up to x 147. Blue here and
    // green at x 150 show that the panel is drawn on top and ends where it should.
    EXPECT_EQ(Pixel(144, 95), kBlue);
    EXPECT_EQ(Pixel(150, 95), kGreen);
    // Pairs of neighbouring pixels pin the panel's edges: 7 against 8 on the left, 147 against 148
    // on the right, and row 171 against row 172 at the top.
    EXPECT_EQ(Pixel(7, 140), kBackground);
    EXPECT_EQ(Pixel(8, 140), kBlue);
    EXPECT_EQ(Pixel(147, 171), kBlue);
    EXPECT_EQ(Pixel(148, 171), kBackground);
    EXPECT_EQ(Pixel(20, 172), kBackground);
    // The button: 80 x 20 centred at the panel's bottom, 8 up (x 38..117, y 100..119).
    const Color32 orange{230, 153, 26, 255};
    // The panel's centre is x 8 + 70 = 78, so an 80 wide button starts at 78 - 40 = 38; its bottom
    // is 92 + 8 = 100.
    EXPECT_EQ(Pixel(40, 102), orange);
    EXPECT_EQ(Pixel(116, 118), orange);
    EXPECT_EQ(Pixel(37, 110), kBlue);
    // The title is white text in its strip at the panel's top (y 152..167), centred.
    const Spread title = Find(f, kWhite);
    // This has to stop the test when no white is found, because the inverted limits of an empty
    // Spread would pass both range checks below.
    ASSERT_GT(title.count, 20);
    EXPECT_GE(title.minY, 152);
    EXPECT_LE(title.maxY, 167);
    // 78 is the panel's centre column. The tolerance leaves room for glyphs that do not fill their
    // advance evenly.
    EXPECT_NEAR((title.minX + title.maxX) / 2.0, 78, 3);
    // The button's label is black text inside the button, centred.
    const Spread label = Find(f, Color32(0, 0, 0, 255), {38, 100, 80, 20});
    // The search was limited to the button's rectangle, so black pixels elsewhere in the picture
    // cannot count as label text.
    ASSERT_GT(label.count, 10);
    EXPECT_NEAR((label.minX + label.maxX) / 2.0, 78, 3);
    EXPECT_NEAR((label.minY + label.maxY) / 2.0, 110, 3);

    // A click on the button reaches the call the scene gave it.
    ClickCounter* receiver = world->Find("Receiver")->GetComponent<ClickCounter>();
    // Click takes screen pixels here: (50, 105) lies within the button's x 38..117 and y 100..119.
    Click({50, 105});
    EXPECT_EQ(receiver->clicks, 1);
    Click({20, 140});  // on the panel, not the button
    EXPECT_EQ(receiver->clicks, 1);
}

// ------------------------------------------------------------------------------ drawing rules

class UIDrawing : public UIFixture {
protected:
    // The base SetUp is not called, so the world, the canvas and the camera have to be ready once
    // the fixture is constructed.
    void SetUp() override { ASSERT_NE(Font::Default(), nullptr); }
};

// Back covers x 110..209, Child x 150..169 and Later x 160..179. The four points pick Back alone,
// Child over Back, Later over Child, and Later over Back.
TEST_F(UIDrawing, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnes) {
    UIImage* back = Panel("Back", nullptr, {0, 0}, {100, 60}, Color(1, 0, 0, 1));
    Panel("Child", &back->Owner(), {0, 0}, {20, 20}, Color(0, 1, 0, 1));
    Panel("Later", nullptr, {10, 0}, {20, 20}, Color(1, 1, 1, 1));
    Step();
    EXPECT_EQ(Pixel(160 - 40, 90), kRed);
    EXPECT_EQ(Pixel(160 - 8, 90), kGreen);
    EXPECT_EQ(Pixel(160 + 5, 90), kWhite);  // over the child: a later root sibling
    EXPECT_EQ(Pixel(160 + 18, 90), kWhite);
}

TEST_F(UIDrawing, OverlayCanvasesDrawInSortingOrderAndWorldCanvasesUnderThem) {
    Panel("Low", nullptr, {0, 0}, {40, 40}, Color(1, 0, 0, 1));
    SceneObject* high = world->CreateObject("High");
    RectTransform::Require(*high);
    Canvas* top = high->AddComponent<Canvas>();
    top->sortingOrder = 5;
    // Both panels cover the centre. With 10 against 5 the red panel on the fixture's canvas hides
    // the green one; with 0 against 5 the order turns round.
    canvas->sortingOrder = 10;  // the first canvas now draws last
    Panel("Top", high, {0, 0}, {20, 20}, Color(0, 1, 0, 1));
    Step();
    EXPECT_EQ(Pixel(160, 90), kRed);
    canvas->sortingOrder = 0;
    Step();
    EXPECT_EQ(Pixel(160, 90), kGreen);

    // A world canvas 2 units wide at world (5, 0): drawn by the camera, under the overlays.
    SceneObject* w = world->CreateObject("WorldCanvas");
    RectTransform& wr = RectTransform::Require(*w);
    Canvas* wc = w->AddComponent<Canvas>();
    wc->renderMode = CanvasRenderMode::WorldSpace;
    // The canvas is 16 units wide and scaled by 1/8, which makes 2 world units. At 8 pixels a
    // world unit that is 16 pixels again, so one canvas unit is one screen pixel.
    wr.SetSizeDelta({16, 16});
    w->GetTransform().SetPosition({5, 0, 0});
    w->GetTransform().SetLocalScale({1.0f / 8, 1.0f / 8, 1});
    Panel("Sign", w, {0, 0}, {16, 16}, Color(1, 1, 1, 1));
    Step();
    // 8 pixels a unit: x 160 + 40 - 8 .. 160 + 40 + 7.
    EXPECT_EQ(Pixel(200, 90), kWhite);
    // The corners of the sign: its centre is at x 160 + 5 * 8 = 200, so it covers x 192..207 and y
    // 82..97, and x 208 is the first pixel outside.
    EXPECT_EQ(Pixel(192, 82), kWhite);
    EXPECT_EQ(Pixel(207, 97), kWhite);
    EXPECT_EQ(Pixel(208, 90), kBackground);
    // The world origin falls on the screen centre, which puts the sign right under the two overlay
    // panels.
    w->GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Pixel(160, 90), kGreen) << "the overlay canvases cover the world canvas";
}

// A quarter of 40 is 10 pixels. A fill from the left shows x 140..149, so 142 is in and 152 is
// out; one from the right shows x 170..179, so 177 is in and 167 is out. The vertical cases do the
// same with y, and a radial quarter fills one 20 x 20 quadrant.
TEST_F(UIDrawing, FilledImagesShowTheirFillAmount) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        Vec2 shown;   // a point that shows at 0.25
        Vec2 hidden;  // a point that does not
    };
    // A 40 x 40 image centred on the screen (x 140..179, y 70..109), filled to a quarter.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, {142, 90}, {152, 90}},
        {FillMethod::Horizontal, FillOrigin::Right, true, {177, 90}, {167, 90}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, {160, 72}, {160, 82}},
        {FillMethod::Vertical, FillOrigin::Top, true, {160, 107}, {160, 97}},
        // From the bottom middle, a quarter turn: clockwise reaches the left side, otherwise the right.
        {FillMethod::Radial360, FillOrigin::Bottom, true, {145, 80}, {175, 80}},
        {FillMethod::Radial360, FillOrigin::Bottom, false, {175, 80}, {145, 80}},
        {FillMethod::Radial360, FillOrigin::Top, true, {175, 100}, {145, 100}},
    };
    // One image serves all cases, so each round sets the method, origin, direction and amount
    // again and takes nothing over from the round before.
    UIImage* image = Panel("Bar", nullptr, {0, 0}, {40, 40}, Color(1, 1, 1, 1));
    image->imageType = ImageType::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(0.25f);
        Step();
        const int m = static_cast<int>(c.method), o = static_cast<int>(c.origin);
        EXPECT_EQ(Pixel(int(c.shown.x), int(c.shown.y)), kWhite) << "method " << m << " origin " << o;
        EXPECT_EQ(Pixel(int(c.hidden.x), int(c.hidden.y)), kBackground) << "method " << m << " origin " << o;
        image->SetFillAmount(0);
        Step();
        EXPECT_EQ(Pixel(int(c.shown.x), int(c.shown.y)), kBackground) << "an empty fill shows nothing";
        image->SetFillAmount(1);
        Step();
        // The point that was hidden at a quarter is the one worth testing at a full fill; the
        // other was showing already.
        EXPECT_EQ(Pixel(int(c.hidden.x), int(c.hidden.y)), kWhite) << "a full fill shows everything";
    }
    // The setter limits the amount to 1, and the getter returns the limited value without a frame
    // in between.
    image->SetFillAmount(3);
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(UIDrawing, ARevealMaterialWipesThePictureInFromTheLeftAndTintsIt) {
    // A 40 x 40 image centred on the screen (x 140..179, y 70..109), filled to a quarter as a
    // bar would be: the material's wipe takes the place of the fill.
    UIImage* image = Panel("Picture", nullptr, {0, 0}, {40, 40}, Color(1, 1, 1, 1));
    image->imageType = ImageType::Filled;
    image->SetFillAmount(0.25f);
    auto material = std::make_shared<Material>();
    material->shader = MaterialShader::Reveal;
    material->color = Color(1, 0, 0, 1);
    // The image shares the material: the test goes on changing the same object, and the next frame
    // shows the change without assigning it again.
    image->material = material;
    const struct {
        float amount;
        bool left, middle, right;  // x 142, 165, 177
    } cases[] = {{0.5f, true, false, false}, {1, true, true, true}, {0, false, false, false},
                 {-1, false, false, false}, {7, true, true, true}};
    for (const auto& c : cases) {
        // At 0.5 the wipe reaches x 159, so only the point at 142 shows. The amounts -1 and 7 act
        // like 0 and 1. At 1 the points at 165 and 177 show too, though the image's own quarter
        // fill would end at x 149.
        material->SetFloat("_Ammount", c.amount);
        Step();
        EXPECT_EQ(Pixel(142, 90), c.left ? kRed : kBackground) << c.amount;
        EXPECT_EQ(Pixel(165, 90), c.middle ? kRed : kBackground) << c.amount;
        EXPECT_EQ(Pixel(177, 90), c.right ? kRed : kBackground) << c.amount;
    }
    material->floats.clear();
    Step();
    EXPECT_EQ(Pixel(177, 90), kRed) << "without an amount the whole picture shows";
    // The tint still uses the material's colour but has no wipe, so the quarter fill is back: x
    // 140..149 shows and 165 does not.
    material->shader = MaterialShader::Tint;
    Step();
    EXPECT_EQ(Pixel(142, 90), kRed) << "a tint keeps the image's own fill";
    EXPECT_EQ(Pixel(165, 90), kBackground);
}

TEST_F(UIDrawing, SpritesStretchOverTheirRectangleAndKeepTheirAspectWhenAsked) {
    // A 2 x 1 sprite: red on the left, green on the right.
    auto img = std::make_shared<Image>(2, 1);
    img->SetPixel(0, 0, kRed);
    img->SetPixel(1, 0, kGreen);
    UIImage* image = Panel("Picture", nullptr, {0, 0}, {40, 40}, Color(1, 1, 1, 1));
    image->sprite = Sprites::FromImage(img);
    Step();
    EXPECT_EQ(Pixel(141, 71), kRed);
    EXPECT_EQ(Pixel(159, 108), kRed);
    EXPECT_EQ(Pixel(160, 108), kGreen);
    EXPECT_EQ(Pixel(179, 71), kGreen);
    // A 2 to 1 picture fitted into 40 x 40 keeps the full width and takes half the height, 20 rows
    // around the centre.
    image->preserveAspect = true;
    Step();
    // 40 x 20, centred: y 80..99.
    EXPECT_EQ(Pixel(141, 79), kBackground);
    EXPECT_EQ(Pixel(141, 80), kRed);
    EXPECT_EQ(Pixel(179, 99), kGreen);
    EXPECT_EQ(Pixel(179, 100), kBackground);
    // The colour tints the sprite.
    image->SetColor({0.5f, 1, 1, 1});
    Step();
    // The red channel is 255 * 0.5 = 127.5, rounded to 128; the green and blue factors of 1 change
    // nothing.
    EXPECT_EQ(Pixel(141, 85), Color32(128, 0, 0, 255));
}

TEST_F(UIDrawing, CanvasGroupAlphaFadesEverythingBelowIt) {
    UIImage* panel = Panel("Panel", nullptr, {0, 0}, {40, 40}, Color(1, 1, 1, 1));
    UIImage* inner = Panel("Inner", &panel->Owner(), {0, 0}, {10, 10}, Color(1, 0, 0, 0.5f));
    CanvasGroup* group = panel->Owner().AddComponent<CanvasGroup>();
    // Alphas multiply down the tree: the panel gets 1 * 0.5, which is 128, and the inner image 0.5
    // * 0.5 = 0.25, which is 64 of 255.
    group->SetAlpha(0.5f);
    Step();
    // White at half over the background; the inner red at a quarter over that.
    const Color32 halfWhite = Framebuffer::Blend(kBackground, Color32(255, 255, 255, 128));
    EXPECT_EQ(Pixel(145, 75), halfWhite);
    EXPECT_EQ(Pixel(160, 90), Framebuffer::Blend(halfWhite, Color32(255, 0, 0, 64)));
    CanvasGroup* own = inner->Owner().AddComponent<CanvasGroup>();
    // The inner image now keeps its own 0.5 alpha and is no longer multiplied by the panel's
    // group. The panel below it is still half faded, so the red is blended over halfWhite as
    // before.
    own->ignoreParentGroups = true;
    own->SetAlpha(1);
    Step();
    EXPECT_EQ(Pixel(160, 90), Framebuffer::Blend(halfWhite, Color32(255, 0, 0, 128)));
    group->SetAlpha(0);
    Step();
    EXPECT_EQ(Pixel(145, 75), kBackground);
}

TEST_F(UIDrawing, AMaskClipsWhatIsBelowIt) {
    UIImage* window = Panel("Window", nullptr, {0, 0}, {40, 40}, Color(0, 0, 1, 1));
    window->Owner().AddComponent<RectMask>();
    // Big is centred at x 180 and would cover x 150..209. The window ends at 179, so the mask has
    // to cut it between 179 and 180.
    UIImage* big = Panel("Big", &window->Owner(), {20, 0}, {60, 20}, Color(1, 0, 0, 1));
    (void)big;
    Step();
    EXPECT_EQ(Pixel(179, 90), kRed);
    EXPECT_EQ(Pixel(180, 90), kBackground);
    EXPECT_EQ(Pixel(200, 90), kBackground);
}

TEST_F(UIDrawing, AFilledImageMasksWhatItHoldsToItsFilledPart) {
    UIImage* window = Panel("Window", nullptr, {0, 0}, {40, 40}, Color(0, 0, 1, 1));
    window->Owner().AddComponent<RectMask>();
    window->imageType = ImageType::Filled;
    window->fillMethod = FillMethod::Horizontal;
    window->fillOrigin = FillOrigin::Left;
    // Half of the window is x 140..159. Inside is as wide as the whole window, so where its red
    // stops shows the mask following the fill and not the rectangle.
    window->SetFillAmount(0.5f);
    Panel("Inside", &window->Owner(), {0, 0}, {40, 20}, Color(1, 0, 0, 1));
    Step();
    EXPECT_EQ(Pixel(140, 90), kRed);
    EXPECT_EQ(Pixel(159, 90), kRed);
    EXPECT_EQ(Pixel(160, 90), kBackground) << "past the fill";
    EXPECT_EQ(Pixel(179, 90), kBackground);
    // The same half counted from the right is x 160..179, so the visible and the hidden side
    // change places.
    window->fillOrigin = FillOrigin::Right;
    Step();
    EXPECT_EQ(Pixel(159, 90), kBackground);
    EXPECT_EQ(Pixel(160, 90), kRed);
    window->SetFillAmount(1);
    Step();
    EXPECT_EQ(Pixel(140, 90), kRed) << "full, it masks as any other";
    EXPECT_EQ(Pixel(180, 90), kBackground);
}

TEST_F(UIDrawing, ScaleAndRotationOfElementsChangeWhatIsDrawn) {
    UIImage* box = Panel("Box", nullptr, {0, 0}, {10, 10}, Color(1, 1, 1, 1));
    box->GetTransform().SetLocalScale({2, 3, 1});
    Step();
    // Counting all white pixels proves the size in both directions: 10 * 2 by 10 * 3 is 600, at x
    // 150..169 and y 75..104.
    EXPECT_EQ(Find(render->GetFramebuffer(), kWhite).count, 20 * 30);
    EXPECT_EQ(Pixel(150, 75), kWhite);
    EXPECT_EQ(Pixel(169, 104), kWhite);
    box->GetTransform().SetLocalScale({1, 1, 1});
    box->GetTransform().SetLocalRotation(45);
    Step();
    // A diamond: the corners point along the axes, about 7 pixels from the centre.
    EXPECT_EQ(Pixel(160, 96), kWhite);
    EXPECT_EQ(Pixel(154, 90), kWhite);
    // This pixel lies inside the unturned box (x 155..164, y 85..94) but outside the diamond: its
    // centre is 3.5 and 4.5 from the middle, together 8, more than the half diagonal of 5 * 1.414
    // = 7.07.
    EXPECT_EQ(Pixel(156, 94), kBackground);
    box->GetTransform().SetLocalScale({0, 1, 1});
    Step();
    EXPECT_EQ(Find(render->GetFramebuffer(), kWhite).count, 0) << "a squeezed element draws nothing";
}

TEST_F(UIDrawing, TextLabelsOnElementsAreDrawnInTheirRectangleByTheCanvasOnly) {
    SceneObject* o = Element("Label", nullptr, {0, 0}, {100, 20});
    auto* label = o->AddComponent<TextLabel>();
    label->text = "Hi";
    label->alignment = TextAlignment::Right;
    Step();
    const Spread s = Find(render->GetFramebuffer(), kWhite);
    ASSERT_GT(s.count, 5);
    // Right-aligned in x 110..209, vertically centred in y 80..99.
    EXPECT_LE(s.maxX, 209);
    // The text has to end within the last five columns of the rectangle, which left-aligned or
    // centred text as short as this would not reach.
    EXPECT_GE(s.maxX, 205);
    EXPECT_GE(s.minY, 80);
    EXPECT_LE(s.maxY, 99);
    EXPECT_TRUE(label->PlacedByCanvas());
    // Scaled twice, the text is twice as tall.
    o->GetTransform().SetLocalScale({2, 2, 1});
    Step();
    const Spread big = Find(render->GetFramebuffer(), kWhite);
    // The height of a spread is max - min + 1, as both ends are included. One pixel of tolerance
    // allows for rounding when glyphs are scaled.
    EXPECT_NEAR(big.maxY - big.minY + 1, 2 * (s.maxY - s.minY + 1), 1);
    // A label outside any canvas is still drawn by the cameras, at its world position.
    SceneObject* sign = world->CreateObject("Sign");
    auto* worldLabel = sign->AddComponent<TextLabel>();
    worldLabel->text = "Hi";
    // Red keeps this label apart from the white one, which is still on the screen, so each can be
    // searched for by its colour.
    worldLabel->color = Color(1, 0, 0, 1);
    sign->GetTransform().SetPosition({-10, 0, 0});
    Step();
    EXPECT_FALSE(worldLabel->PlacedByCanvas());
    EXPECT_GT(Find(render->GetFramebuffer(), kRed).count, 5);
}

TEST_F(UIDrawing, ATextShadowIsTheGlyphsMovedByItsDistanceInItsColourUnderTheText) {
    SceneObject* o = Element("Logo", nullptr, {0, 0}, {100, 20});
    auto* label = o->AddComponent<TextLabel>();
    label->text = "Logo";
    Step();
    // The reference is read again after later steps, so it has to keep naming the framebuffer that
    // Step() draws into.
    const Framebuffer& f = render->GetFramebuffer();
    // The glyph pixels without a shadow serve as the reference: the shadow is expected at these
    // same places moved by (2, -2).
    std::vector<std::pair<int, int>> glyphs;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (Pixel(x, y) == kWhite) glyphs.push_back({x, y});
    ASSERT_GT(glyphs.size(), 20u);
    EXPECT_EQ(Find(f, kRed).count, 0);

    Shadow* shadow = o->AddComponent<Shadow>();
    shadow->effectColor = Color(1, 0, 0, 1);
    shadow->SetEffectDistance({2, -2});  // to the right and down
    Step();
    // An unchanged count means that the shadow covers no part of the text.
    EXPECT_EQ(Find(f, kWhite).count, static_cast<int>(glyphs.size())) << "the text is drawn over its shadow";
    int shadowed = 0;
    for (auto [x, y] : glyphs) {
        EXPECT_EQ(Pixel(x, y), kWhite);
        // A moved pixel is either red or, where another glyph pixel lies there, still white. Any
        // other colour fails.
        if (Pixel(x + 2, y - 2) == kRed) ++shadowed;
        else EXPECT_EQ(Pixel(x + 2, y - 2), kWhite) << "at " << x + 2 << "," << y - 2;
    }
    EXPECT_GT(shadowed, 10);
    // Moving by a fixed distance sends different pixels to different places, so the number of
    // shadowed pixels must equal the number of red ones on the whole screen.
    EXPECT_EQ(Find(f, kRed).count, shadowed) << "no shadow pixel without its glyph";

    shadow->SetEnabled(false);
    Step();
    EXPECT_EQ(Find(f, kRed).count, 0);
}

TEST_F(UIDrawing, AShadowTakesItsAlphaFromTheGraphicAndTheGroupsUnlessToldNotTo) {
    UIImage* panel = Panel("Panel", nullptr, {0, 0}, {10, 10}, Color(1, 1, 1, 1));
    Shadow* shadow = panel->Owner().AddComponent<Shadow>();
    shadow->effectColor = Color(0, 0, 0, 0.5f);
    shadow->effectDistance = {3, -3};
    auto shadowAt = [&](int alpha) { return Framebuffer::Blend(kBackground, Color32(0, 0, 0, alpha)); };
    // The panel covers x 155..164, y 85..94; its shadow x 158..167, y 82..91.
    Step();
    // (166, 83) lies right of and below the panel, so nothing but the shadow is blended there: 0.5
    // gives an alpha of 128.
    EXPECT_EQ(Pixel(166, 83), shadowAt(128));
    EXPECT_EQ(Pixel(160, 90), kWhite);
    EXPECT_EQ(Pixel(168, 83), kBackground);
    CanvasGroup* group = panel->Owner().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    panel->color.a = 0.5f;
    Step();
    // Three factors of 0.5 make 0.125, which is 32 of 255. Without the image's own alpha two are
    // left: 0.25, or 64.
    EXPECT_EQ(Pixel(166, 83), shadowAt(32)) << "the colour's, the image's and the group's alpha";
    shadow->useGraphicAlpha = false;
    Step();
    EXPECT_EQ(Pixel(166, 83), shadowAt(64)) << "the colour's and the group's alpha only";
}

TEST_F(UIDrawing, TheOverlayCanvasKeepsToTheScreenAndItsElementsAreInScreenPixels) {
    RectTransform& root = canvas->GetRectTransform();
    // Someone moves it: it comes back.
    canvas->GetTransform().SetPosition({3, 4, 0});
    root.SetSizeDelta({10, 10});
    Step();
    // A frame resets the rectangle to the framebuffer's size and its centre to (160, 90), so
    // values set by hand on an overlay canvas do not last.
    EXPECT_EQ(root.Size(), Vec2(320, 180));
    EXPECT_EQ(canvas->GetTransform().Position(), Vec3(160, 90, 0));
    SceneObject* corner = Element("Corner", nullptr, {0, 0}, {10, 10});
    RectTransform& r = *RectTransform::Of(*corner);
    // With the anchors and the pivot all at the top-right corner and no offset, the element's
    // position is the canvas corner itself, which shows that canvas units are screen pixels.
    r.SetAnchors({1, 1}, {1, 1});
    r.SetPivot({1, 1});
    r.SetAnchoredPosition({0, 0});
    EXPECT_EQ(corner->GetTransform().Position(), Vec3(320, 180, 0));
}

TEST_F(UIDrawing, TheGlobalCanvasOutlivesSceneLoadsAndDrawsOverSceneCanvases) {
    AddScene("A", [](World&) {});
    Panel("Scene", nullptr, {0, 0}, {40, 40}, Color(1, 0, 0, 1));
    // The reference is kept over the scene load below, and the address is compared afterwards to
    // show that it is the same canvas and not a new one.
    Canvas& global = UISystem::Require(*world).GlobalCanvas();
    EXPECT_EQ(&UISystem::Require(*world).GlobalCanvas(), &global) << "made once";
    Panel("Notice", &global.Owner(), {0, 0}, {10, 10}, Color(0, 1, 0, 1));
    Step();
    EXPECT_EQ(Pixel(160, 90), kGreen);
    EXPECT_EQ(Pixel(145, 90), kRed);
    // Scene A creates nothing, so no camera is left after the load. The green notice still shows,
    // so the global canvas is drawn without one.
    world->LoadScene("A");
    Step(2);
    ASSERT_EQ(&UISystem::Require(*world).GlobalCanvas(), &global);
    EXPECT_EQ(Pixel(160, 90), kGreen);
    EXPECT_EQ(Pixel(145, 90), Color32(0, 0, 0, 255)) << "the scene's canvas (and camera) went with the scene";
}

}  // namespace
