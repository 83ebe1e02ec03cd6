#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/Application.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/effects/Lut.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// A picture of many colours: red across, green down, blue in a pattern of both.
Color32 Picture(int x, int y) {
    return {static_cast<uint8_t>(x * 255 / 319), static_cast<uint8_t>(y * 255 / 179),
            static_cast<uint8_t>((x * 7 + y * 3) % 256), 255};
}

Vec3 Unit(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f}; }

// The strip of a cube built from a function of the cell colour.
template <class F> Image StripOf(int n, F look) {
    Lut lut(n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) lut.Set(r, g, b, look(lut.At(r, g, b)));
    return lut.ToStrip();
}

/// The game camera showing the picture, with a colour grading; strips written by a test live in
/// a content folder of its own (the game's content folder otherwise).
class ColorGradingTest : public TestSupport::EngineFixture {
protected:
    ColorGradingTest() {
        dt = 1.0f / 60;
        render = world->AddSystem<RenderSystem>();
        SceneObject* cam = world->CreateObject("Main Camera");
        cam->AddComponent<Camera>();
        grading = cam->AddComponent<ColorGrading>();
        SceneObject* backdrop = world->CreateObject("Backdrop");
        backdrop->AddComponent<SpriteRenderer>()->sprite = Sprites::Procedural(320, 180, Picture);
    }
    ~ColorGradingTest() override {
        Lut::ClearCache();
        if (ownContent_) Application::SetContentPath({});
    }

    // Writes a strip into the test's content folder as "Luts/<name>.png".
    std::string WriteStrip(const std::string& name, const Image& strip) {
        if (!ownContent_) {
            Application::SetContentPath(TempDir());
            ownContent_ = true;
        }
        std::filesystem::create_directories(TempDir() / "Luts");
        strip.SavePng(TempDir() / "Luts" / (name + ".png"));
        return "Luts/" + name + ".png";
    }
    const Image& Shot() {
        render->Render(*world);
        return render->GetFramebuffer().GetImage();
    }

    RenderSystem* render = nullptr;
    ColorGrading* grading = nullptr;
    bool ownContent_ = false;
};

void ExpectNear(Color32 got, Vec3 want, const char* what, int x, int y) {
    EXPECT_NEAR(got.r, want.x * 255, 1.01) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.g, want.y * 255, 1.01) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.b, want.z * 255, 1.01) << what << " at " << x << "," << y;
}

TEST(Lut, AStripIsReadAsItsCubeAndWrittenBack) {
    Lut identity(8);
    Lut read = Lut::FromStrip(identity.ToStrip());
    ASSERT_EQ(read.Size(), 8);
    for (Vec3 c : {Vec3{0, 0, 0}, Vec3{1, 1, 1}, Vec3{0.3f, 0.6f, 0.9f}, Vec3{0.51f, 0.02f, 0.77f}}) {
        Vec3 s = read.Sample(c);
        EXPECT_NEAR(s.x, c.x, 0.005f);
        EXPECT_NEAR(s.y, c.y, 0.005f);
        EXPECT_NEAR(s.z, c.z, 0.005f);
    }
    // The layout: square b from the left, red across, green down.
    Image strip = identity.ToStrip();
    EXPECT_EQ(strip.Width(), 64);
    EXPECT_EQ(strip.GetPixel(7, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(strip.GetPixel(0, 7), Color32(0, 255, 0, 255));
    EXPECT_EQ(strip.GetPixel(56, 0), Color32(0, 0, 255, 255));
    // Out-of-range colours are clamped first.
    EXPECT_NEAR(read.Sample({2, -1, 0.5f}).x, 1.0f, 1e-5f);
    EXPECT_NEAR(read.Sample({2, -1, 0.5f}).y, 0.0f, 1e-5f);
}

TEST(Lut, ImagesThatAreNotStripsAndPathsOutsideTheContentAreRefused) {
    EXPECT_THROW(Lut::FromStrip(Image(64, 7)), ImageError);
    EXPECT_THROW(Lut::FromStrip(Image(1, 1)), ImageError);
    EXPECT_THROW(Lut::FromStrip(Image()), ImageError);
    EXPECT_THROW(Lut::Load("../outside.png"), std::invalid_argument);
    EXPECT_THROW(Lut::Load("/etc/passwd"), std::invalid_argument);
    EXPECT_THROW(Lut::Load(""), std::invalid_argument);
    try {
        Lut::Load("Luts/Missing.png");
        FAIL() << "a missing strip loaded";
    } catch (const ImageError& e) { EXPECT_NE(std::string(e.what()).find("Missing.png"), std::string::npos); }
}

TEST(Lut, TheGamesStripsAreCubesOfTheirLooks) {
    auto neutral = Lut::Load("Luts/Neutral.png");
    auto night = Lut::Load("Luts/Night.png");
    auto dusk = Lut::Load("Luts/Dusk.png");
    EXPECT_EQ(Lut::Load("Luts/Night.png"), night);  // read once
    for (const auto& lut : {neutral, night, dusk}) EXPECT_EQ(lut->Size(), 32);
    Vec3 mid = neutral->Sample({0.25f, 0.5f, 0.75f});
    EXPECT_NEAR(mid.x, 0.25f, 0.004f);
    EXPECT_NEAR(mid.z, 0.75f, 0.004f);
    // Night: blacks lifted to a dark blue, whites cooled.
    Vec3 black = night->Sample({0, 0, 0}), white = night->Sample({1, 1, 1});
    EXPECT_NEAR(black.z, 0.12f, 0.004f);
    EXPECT_NEAR(white.x, 0.55f, 0.004f);
    EXPECT_NEAR(white.y, 0.70f, 0.004f);
    EXPECT_NEAR(white.z, 0.97f, 0.004f);
    // Dusk: white warmed, blue held back.
    Vec3 warm = dusk->Sample({1, 1, 1});
    EXPECT_GT(warm.x, warm.y);
    EXPECT_GT(warm.y, warm.z);
}

TEST_F(ColorGradingTest, APictureInAVolumeTakesTheColoursOfItsLookup) {
    // Red and blue trade places: a look whose every pixel can be told exactly.
    LutVolume swap;
    swap.lookupTexture = WriteStrip("Swap", StripOf(16, [](Vec3 c) { return Vec3{c.z, c.y, c.x}; }));
    const Image plain = Shot();
    for (int y = 0; y < 180; y += 7)
        for (int x = 0; x < 320; x += 5) ASSERT_EQ(plain.GetPixel(x, y), Picture(x, y));

    grading->Enter(swap);
    const Image graded = Shot();
    for (int y = 0; y < 180; y += 7)
        for (int x = 0; x < 320; x += 5) {
            Color32 p = plain.GetPixel(x, y);
            ExpectNear(graded.GetPixel(x, y), {p.b / 255.0f, p.g / 255.0f, p.r / 255.0f}, "swapped", x, y);
        }
    grading->Leave(swap);
    EXPECT_EQ(Shot().Pixels(), plain.Pixels());  // left: the picture as it was
}

TEST_F(ColorGradingTest, AGameLookShowsAsItsStripSays) {
    LutVolume night;
    night.lookupTexture = "Luts/Night.png";
    const Image plain = Shot();
    grading->Enter(night);
    const Image graded = Shot();
    auto lut = Lut::Load("Luts/Night.png");
    int differing = 0;
    for (int y = 0; y < 180; y += 3)
        for (int x = 0; x < 320; x += 3) {
            ExpectNear(graded.GetPixel(x, y), lut->Sample(Unit(plain.GetPixel(x, y))), "night", x, y);
            differing += graded.GetPixel(x, y) != plain.GetPixel(x, y);
        }
    EXPECT_GT(differing, 6000);  // nearly every sampled pixel changed
    graded.SavePng(TempDir() / "night.png");
}

// The picture is graded in whole numbers; every pixel stays within one level per channel of the
// grading worked out exactly, through a look, its exposure and a part-way blend amount.
TEST_F(ColorGradingTest, EveryPixelIsWithinALevelOfTheExactGrading) {
    LutVolume dusk;
    dusk.lookupTexture = "Luts/Dusk.png";
    dusk.exposure = 0.4f;
    dusk.blendAmount = 0.8f;
    const Image plain = Shot();
    grading->Enter(dusk);
    grading->blendAmount = 0.7f;
    const Image graded = Shot();
    int worst = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            const Vec3 want = grading->Grade(Unit(plain.GetPixel(x, y))) * 255.0f;
            const Color32 got = graded.GetPixel(x, y);
            worst = std::max({worst, static_cast<int>(std::abs(got.r - std::lround(want.x))),
                              static_cast<int>(std::abs(got.g - std::lround(want.y))),
                              static_cast<int>(std::abs(got.b - std::lround(want.z)))});
            ASSERT_EQ(got.a, plain.GetPixel(x, y).a);
        }
    EXPECT_LE(worst, 1);
}

TEST_F(ColorGradingTest, TheHighestPriorityShowsAndTheLatestOfEqualPriority) {
    LutVolume dark, red, blue;
    dark.lookupTexture = WriteStrip("Dark", StripOf(4, [](Vec3 c) { return c * 0.5f; }));
    red.lookupTexture = WriteStrip("Red", StripOf(4, [](Vec3) { return Vec3{1, 0, 0}; }));
    blue.lookupTexture = WriteStrip("Blue", StripOf(4, [](Vec3) { return Vec3{0, 0, 1}; }));
    dark.priority = 5;
    grading->Enter(dark);
    grading->Enter(red);  // lower priority: the dark look stays
    EXPECT_EQ(grading->ActiveVolume()->lookupTexture, dark.lookupTexture);
    ExpectNear(Shot().GetPixel(319, 40), Unit(Picture(319, 40)) * 0.5f, "dark", 319, 40);
    grading->Leave(dark);
    EXPECT_EQ(Shot().GetPixel(10, 10), Color32(255, 0, 0, 255));
    grading->Enter(blue);  // same priority as red, entered later
    EXPECT_EQ(Shot().GetPixel(10, 10), Color32(0, 0, 255, 255));
    grading->Leave(red);  // not the one showing: nothing changes
    EXPECT_EQ(Shot().GetPixel(10, 10), Color32(0, 0, 255, 255));
    EXPECT_TRUE(grading->IsEntered(blue));
    EXPECT_FALSE(grading->IsEntered(red));
    grading->LeaveAll();
    EXPECT_EQ(grading->ActiveVolume(), nullptr);
    EXPECT_EQ(Shot().GetPixel(10, 10), Picture(10, 10));
}

TEST_F(ColorGradingTest, EnteringBlendsOverTheEnterTimeAndLeavingBlendsBack) {
    LutVolume red;
    red.lookupTexture = WriteStrip("Red", StripOf(4, [](Vec3) { return Vec3{1, 0, 0}; }));
    red.enterBlendTime = 1;
    const Color32 before = Shot().GetPixel(0, 0);  // black in the picture
    ASSERT_EQ(before, Color32(0, 0, 0, 255));
    grading->Enter(red);
    EXPECT_EQ(Shot().GetPixel(0, 0), before);  // the blend has just begun
    Step(30);
    EXPECT_NEAR(grading->BlendProgress(), 0.5f, 1e-4f);
    EXPECT_NEAR(Shot().GetPixel(0, 0).r, 128, 1);
    Step(30);
    EXPECT_EQ(Shot().GetPixel(0, 0), Color32(255, 0, 0, 255));
    grading->Leave(red);  // back over the left volume's time, from where it was
    Step(15);
    EXPECT_NEAR(Shot().GetPixel(0, 0).r, 191, 1);
    Step(45);
    EXPECT_EQ(Shot().GetPixel(0, 0), before);
}

TEST_F(ColorGradingTest, BlendAmountsMixTheLookWithThePicture) {
    LutVolume white;
    white.lookupTexture = WriteStrip("White", StripOf(4, [](Vec3) { return Vec3{1, 1, 1}; }));
    white.blendAmount = 0.5f;
    grading->Enter(white);
    EXPECT_NEAR(Shot().GetPixel(0, 0).r, 128, 1);  // black half way to white
    grading->blendAmount = 0.5f;                   // the whole grading at half
    EXPECT_NEAR(Shot().GetPixel(0, 0).g, 64, 1);
    grading->blendAmount = 0;
    EXPECT_EQ(Shot().GetPixel(0, 0), Color32(0, 0, 0, 255));
}

TEST_F(ColorGradingTest, ExposureBrightensBeforeTheLookup) {
    LutVolume brighter;  // no strip: only the exposure
    brighter.exposure = 1;
    grading->Enter(brighter);
    Color32 p = Picture(100, 50);
    ExpectNear(Shot().GetPixel(100, 50),
               {std::min(1.0f, p.r * 2 / 255.0f), std::min(1.0f, p.g * 2 / 255.0f), std::min(1.0f, p.b * 2 / 255.0f)},
               "doubled", 100, 50);
}

TEST_F(ColorGradingTest, TheDefaultLookShowsWithoutVolumesAndSwitchesAtOnce) {
    grading->SetDefaultLut(WriteStrip("Red", StripOf(4, [](Vec3) { return Vec3{1, 0, 0}; })));
    EXPECT_EQ(Shot().GetPixel(5, 5), Color32(255, 0, 0, 255));
    LutVolume blue;
    blue.lookupTexture = WriteStrip("Blue", StripOf(4, [](Vec3) { return Vec3{0, 0, 1}; }));
    grading->Enter(blue);
    EXPECT_EQ(Shot().GetPixel(5, 5), Color32(0, 0, 255, 255));
    grading->Leave(blue);
    EXPECT_EQ(Shot().GetPixel(5, 5), Color32(255, 0, 0, 255));
    grading->SetDefaultLut("");
    EXPECT_EQ(Shot().GetPixel(5, 5), Picture(5, 5));
}

TEST_F(ColorGradingTest, AStripThatCannotBeReadIsReportedAndLooksUpNothing) {
    LutVolume missing;
    missing.lookupTexture = "Luts/NoSuchLook.png";
    const Image plain = Shot();
    grading->Enter(missing);
    EXPECT_TRUE(console.Contains("NoSuchLook.png"));
    EXPECT_EQ(Shot().Pixels(), plain.Pixels());
}

class ColorGradingFrame : public TestSupport::EngineFixture {};

TEST_F(ColorGradingFrame, ASteadyGradedFrameAllocatesNothing) {
    // The grading's own work only (the render system's frame is measured elsewhere): its frame
    // step while a blend runs, and its pass over the picture.
    SceneObject* cam = world->CreateObject("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    auto* grading = cam->AddComponent<ColorGrading>();
    LutVolume night;
    night.lookupTexture = "Luts/Night.png";
    night.enterBlendTime = 10;
    grading->Enter(night);
    Framebuffer frame(320, 180);
    RenderView view(frame, *camera);
    world->Step(dt);
    grading->Apply(view);
    TestSupport::AllocationCounter::allocations = 0;
    TestSupport::AllocationCounter::counting = true;
    for (int i = 0; i < 5; ++i) {
        world->Step(dt);
        grading->Apply(view);
    }
    TestSupport::AllocationCounter::counting = false;
    EXPECT_EQ(TestSupport::AllocationCounter::allocations, 0u);
    EXPECT_LT(grading->BlendProgress(), 1.0f);
}

}  // namespace
