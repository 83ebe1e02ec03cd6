/*
 * Checks the bloom and the screen flash by rendering a small scene and reading pixels back from
 * the framebuffer. The bloom fixture starts with the effect off, so a test takes a plain picture
 * first, then enables the bloom and compares. A slow, direct version of the same calculation
 * serves as the reference for an exact match on a colourful picture. Other tests cover the
 * threshold, the viewport, memory use in a steady state and the timing of a flash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/effects/Bloom.hpp"
#include "engine/effects/ScreenFlash.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

constexpr Color32 kDark{40, 60, 80, 255};

/// A dark picture with a bright square in its middle (pixels 156..163 x 86..93), seen by a
/// camera with a bloom.
class BloomTest : public TestSupport::EngineFixture {
protected:
    BloomTest() {
        // Sixty frames a second gives the flash test whole frame counts: half a second is 30
        // frames.
        dt = 1.0f / 60;
        render = world->AddSystem<RenderSystem>();
        SceneObject* cam = world->CreateObject("Main Camera");
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = kDark.ToColor();
        bloom = cam->AddComponent<Bloom>();
        // Off at first, so that the first shot of a test shows the picture without a glow.
        bloom->SetEnabled(false);
        square = world->CreateObject("Square")->AddComponent<SpriteRenderer>();
        square->sprite = Sprites::Solid(8, 8, {250, 250, 250, 255});
    }
    // Returns a reference to the framebuffer's picture, which the next render draws over. A test
    // that compares two shots has to copy the earlier one into an Image of its own.
    const Image& Shot() {
        render->Render(*world);
        return render->GetFramebuffer().GetImage();
    }
    int Brightness(const Image& image, int x, int y) {
        Color32 p = image.GetPixel(x, y);
        return p.r + p.g + p.b;
    }

    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
    Bloom* bloom = nullptr;
    SpriteRenderer* square = nullptr;
};

TEST_F(BloomTest, PixelsAboveTheThresholdGlowIntoTheirNeighbourhood) {
    const Image plain = Shot();
    ASSERT_EQ(plain.GetPixel(160, 90), Color32(250, 250, 250, 255));
    ASSERT_EQ(plain.GetPixel(150, 90), kDark);
    bloom->SetEnabled(true);
    bloom->threshold = 0.5f;
    bloom->intensity = 1;
    const Image glowing = Shot();
    // Beside the square the dark picture is lit, less the farther away.
    const int near = Brightness(glowing, 154, 90), farther = Brightness(glowing, 151, 90);
    EXPECT_GT(near, Brightness(plain, 154, 90) + 30);
    EXPECT_GT(farther, Brightness(plain, 151, 90));
    EXPECT_LT(farther, near);
    // Far away nothing changes, and the glow keeps the colour's balance (white light).
    EXPECT_EQ(glowing.GetPixel(20, 20), kDark);
    EXPECT_EQ(glowing.GetPixel(300, 170), kDark);
    Color32 lit = glowing.GetPixel(154, 90);
    // The square is equally bright in all three channels, so red and blue must gain the same
    // amount even though the background differs between them.
    EXPECT_EQ(lit.r - kDark.r, lit.b - kDark.b);
    // More intensity, more glow.
    bloom->intensity = 3;
    EXPECT_GT(Brightness(Shot(), 154, 90), near);
}

// The bloom worked out the plain way, pixel by pixel in colour triples: the light above the
// threshold gathered into half-resolution cells, two rounds of a 5-tap binomial blur along rows
// and then columns (edges repeated), and added back bilinearly.
Image PlainBloom(Image image, float threshold, float intensity) {
    // Rounding up gives the last column or row of an odd-sized picture a cell of its own.
    const int w = image.Width(), h = image.Height(), hw = (w + 1) / 2, hh = (h + 1) / 2;
    std::vector<Vec3> light(static_cast<size_t>(hw * hh));
    auto cell = [&](int x, int y) -> Vec3& { return light[static_cast<size_t>(y * hw + x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 p = image.GetPixel(x, y);
            const float m = static_cast<float>(std::max({p.r, p.g, p.b})) / 255.0f;
            // Besides applying the threshold, this keeps black pixels out of the division by m
            // below when the threshold is 0.
            if (m <= threshold) continue;
            // Scales the colour so that its brightest channel keeps just the part above the
            // threshold, in the range 0 to 1; the quarter averages the four pixels of a cell. For
            // a channel of 250 and a threshold of 0.5, m is 0.98 and four such pixels add up to
            // 0.48.
            const float k = (m - threshold) / m * (1.0f / 255.0f) * 0.25f;
            cell(x / 2, y / 2) += Vec3{p.r * k, p.g * k, p.b * k};
        }
    // Works on a copy of the line and writes to a second one, so already blurred values never feed
    // into their neighbours. The weights 1, 4, 6, 4, 1 add up to 16, so the division keeps an even
    // line as it was.
    auto blur = [](std::vector<Vec3> line) {
        const int n = static_cast<int>(line.size());
        auto at = [&](int i) { return line[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
        std::vector<Vec3> out(line.size());
        for (int i = 0; i < n; ++i)
            out[static_cast<size_t>(i)] = (at(i - 2) + at(i - 1) * 4 + at(i) * 6 + at(i + 1) * 4 + at(i + 2)) / 16.0f;
        return out;
    };
    // One round reaches two cells to each side, so two rounds reach four cells, or about eight
    // pixels of the full picture.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < hh; ++y) {
            std::vector<Vec3> row;
            for (int x = 0; x < hw; ++x) row.push_back(cell(x, y));
            row = blur(row);
            for (int x = 0; x < hw; ++x) cell(x, y) = row[static_cast<size_t>(x)];
        }
        for (int x = 0; x < hw; ++x) {
            std::vector<Vec3> column;
            for (int y = 0; y < hh; ++y) column.push_back(cell(x, y));
            column = blur(column);
            for (int y = 0; y < hh; ++y) cell(x, y) = column[static_cast<size_t>(y)];
        }
    }
    // Finds the two cells around a pixel's centre and returns the weight of the second. Pixel 5
    // lies at 2.25, between cells 2 and 3 with weight 0.25. Pixel 0 lies at -0.25, where floor
    // gives -1 and clamping makes both cells 0; a plain cast would give 0 and a negative weight.
    auto place = [](int i, int n, int& a, int& b) {
        const float f = (static_cast<float>(i) + 0.5f) * 0.5f - 0.5f;
        const int i0 = static_cast<int>(std::floor(f));
        a = std::clamp(i0, 0, n - 1);
        b = std::clamp(i0 + 1, 0, n - 1);
        return f - static_cast<float>(i0);
    };
    // The added half turns the cast into rounding, so 40 + 3.6 becomes 44. Capping at 255 comes
    // before the cast, as a larger value would not fit in the byte.
    auto add = [](uint8_t v, float g) { return static_cast<uint8_t>(std::min(255.0f, static_cast<float>(v) + g + 0.5f)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int xa, xb, ya, yb;
            const float tx = place(x, hw, xa, xb), ty = place(y, hh, ya, yb);
            const Vec3 top = cell(xa, ya) + (cell(xb, ya) - cell(xa, ya)) * tx;
            const Vec3 bottom = cell(xa, yb) + (cell(xb, yb) - cell(xa, yb)) * tx;
            const Vec3 glow = (top + (bottom - top) * ty) * (intensity * 255.0f);
            // A pixel that gains less than half a level in every channel is left as it is.
            if (glow.x < 0.5f && glow.y < 0.5f && glow.z < 0.5f) continue;
            Color32 p = image.GetPixel(x, y);
            image.SetPixel(x, y, {add(p.r, glow.x), add(p.g, glow.y), add(p.b, glow.z), p.a});
        }
    return image;
}

TEST_F(BloomTest, APictureOfManyColoursBloomsPixelForPixelAsThePlainWorking) {
    // Red runs across the picture, green down it, and blue repeats in short steps. This brings
    // many colours and sharp changes to both sides of the thresholds, over the whole 320 x 180
    // frame.
    square->sprite = Sprites::Procedural(320, 180, [](int x, int y) {
        return Color32{static_cast<uint8_t>(x * 255 / 319), static_cast<uint8_t>(y * 255 / 179),
                       static_cast<uint8_t>((x * 7 + y * 3) % 256), 255};
    });
    const Image plain = Shot();
    bloom->SetEnabled(true);
    for (float threshold : {0.0f, 0.6f, 0.95f}) {
        SCOPED_TRACE(threshold);
        bloom->threshold = threshold;
        bloom->intensity = 0.8f;
        const Image want = PlainBloom(plain, threshold, 0.8f);
        // A reference is enough here, because nothing is rendered again before the comparison is
        // done.
        const Image& got = Shot();
        int differing = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) differing += got.GetPixel(x, y) != want.GetPixel(x, y);
        EXPECT_EQ(differing, 0);
        // Guards against an empty success: the reference must itself have changed the picture at
        // this threshold.
        EXPECT_NE(want.Pixels(), plain.Pixels());
    }
}

TEST_F(BloomTest, NothingAtOrBelowTheThresholdGlows) {
    const Image plain = Shot();
    bloom->SetEnabled(true);
    // A strong glow makes even a little light that slips past the threshold visible.
    bloom->intensity = 5;
    struct Case {
        float threshold;
        bool glows;
    };
    // The square's brightest channel is 250 / 255 = 0.98.
    for (Case c : {Case{0.99f, false}, Case{1.0f, false}, Case{250 / 255.0f, false}, Case{0.9f, true}}) {
        bloom->threshold = c.threshold;
        const Image shot = Shot();
        EXPECT_EQ(shot.Pixels() != plain.Pixels(), c.glows) << c.threshold;
    }
    // The dark picture alone (max channel 0.31) stays as it is under a threshold above it.
    square->SetEnabled(false);
    bloom->threshold = 0.32f;
    const Image dark = Shot();
    // The dark colour's largest channel is 80 / 255 = 0.314, just under the threshold of 0.32. The
    // assertion ends the test at the first wrong pixel instead of reporting thousands.
    for (const Color32& p : dark.Pixels()) ASSERT_EQ(p, kDark);
    // With a threshold of 0 the whole picture counts as light, so it is the zero intensity that
    // has to keep it unchanged.
    bloom->intensity = 0;
    bloom->threshold = 0;
    for (const Color32& p : Shot().Pixels()) ASSERT_EQ(p, kDark);
}

TEST_F(BloomTest, TheGlowStaysInsideItsCamerasViewport) {
    camera->viewport = {0.5f, 0, 0.5f, 1};  // the square sits at the viewport's middle, x 240
    bloom->SetEnabled(true);
    bloom->threshold = 0.5f;
    const Image shot = Shot();
    EXPECT_GT(Brightness(shot, 234, 90), Brightness(shot, 300, 90));
    // The viewport begins at x 160, so this is the last column outside it.
    EXPECT_EQ(shot.GetPixel(159, 90), Color32(0, 0, 0, 255));  // outside: the empty screen
}

TEST_F(BloomTest, ASteadyBloomedFrameAllocatesNothing) {
    bloom->SetEnabled(true);
    bloom->threshold = 0.2f;
    Framebuffer frame(320, 180);
    frame.Clear({255, 255, 255, 255});
    RenderView view(frame, *camera);
    // The first run may set up working memory and is left out of the count; the three after it
    // must manage with what is there. The white frame lies wholly above the threshold, so there is
    // light to process everywhere.
    bloom->Apply(view);
    TestSupport::AllocationCounter::allocations = 0;
    TestSupport::AllocationCounter::counting = true;
    for (int i = 0; i < 3; ++i) bloom->Apply(view);
    // Counting ends before the check, so that allocations made by the test framework are not
    // included.
    TestSupport::AllocationCounter::counting = false;
    EXPECT_EQ(TestSupport::AllocationCounter::allocations, 0u);
}

TEST_F(BloomTest, AFlashRisesHoldsAndFallsOverThePicture) {
    auto* flash = camera->Owner().AddComponent<ScreenFlash>();
    // Half a second of rise, a quarter of hold and half a second of fall are 30, 15 and 30 frames.
    flash->Flash({1, 1, 1, 1}, 0.5f, 0.25f, 0.5f);
    EXPECT_EQ(Shot().GetPixel(10, 10), kDark);
    // Halfway up the rise the picture is an even mix with white: red goes from 40 to about 147.
    Step(15);
    Color32 half = Shot().GetPixel(10, 10);
    EXPECT_NEAR(half.r, (kDark.r + 255) / 2, 2);
    EXPECT_NEAR(half.b, (kDark.b + 255) / 2, 2);
    Step(15);
    EXPECT_EQ(Shot().GetPixel(10, 10), Color32(255, 255, 255, 255));
    // Frame 44 of the flash, one before the hold ends at 45.
    Step(14);
    EXPECT_EQ(Shot().GetPixel(10, 10), Color32(255, 255, 255, 255));  // held
    // This brings the total to 75 frames, or 1.25 seconds, where the flash is over and the picture
    // is back to its own colours.
    Step(31);
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_EQ(Shot().GetPixel(10, 10), kDark);
    // Driven from outside (a tween): amount and colour as set.
    flash->color = {1, 0, 0, 1};
    flash->amount = 0.5f;
    // No flash is running and no frame is stepped, so the amount alone decides the mix. Half red
    // halves the green from 60 to about 30.
    Color32 red = Shot().GetPixel(10, 10);
    EXPECT_NEAR(red.r, (kDark.r + 255) / 2, 1);
    EXPECT_NEAR(red.g, kDark.g / 2, 1);
}

}  // namespace
