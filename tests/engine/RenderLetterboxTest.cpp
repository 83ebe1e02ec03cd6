/*
 * Checks how a 320x180 picture is fitted into a window and how window positions map back onto it.
 * Fit picks the scale and the centred rectangle; ToScreen undoes both and turns y to count upward.
 */
#include <gtest/gtest.h>

#include "engine/platform/SdlInput.hpp"

using namespace Engine;

namespace {

TEST(Letterbox, WholeMultiplesWhenTheyFitCentredWithBars) {
    struct Case {
        int width, height;
        float scale;
        RectInt destination;
    };
    // 1300x800 allows 4.06 by 4.44, so 4; the bars are (1300 - 1280) / 2 = 10 and (800 - 720) / 2
    // = 40. Odd leftovers round down: 319 / 2 gives 159.
    const Case cases[] = {
        {1280, 720, 4, {0, 0, 1280, 720}},      {1300, 800, 4, {10, 40, 1280, 720}},
        {1920, 1080, 6, {0, 0, 1920, 1080}},    {2000, 1080, 6, {40, 0, 1920, 1080}},
        {320, 1000, 1, {0, 410, 320, 180}},     {639, 359, 1, {159, 89, 320, 180}},
        {300, 200, 0.9375f, {0, 15, 300, 169}},  // smaller than the picture: shrunk to fit
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::Fit(c.width, c.height, 320, 180);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(box.destination, c.destination) << c.width << "x" << c.height;
    }
    EXPECT_TRUE(Letterbox::Fit(0, 0, 320, 180).destination.Empty());
}

TEST(Letterbox, WindowPixelsMapToScreenPixelsFromTheBottomLeft) {
    Letterbox box = Letterbox::Fit(1300, 800, 320, 180);
    // 402 / 4 = 100.5 across; 200 / 4 = 50 down, so 180 - 50 = 130 up.
    Vec2 p = box.ToScreen(10 + 4 * 100 + 2, 40 + 4 * 50, 180);
    EXPECT_FLOAT_EQ(p.x, 100.5f);
    EXPECT_FLOAT_EQ(p.y, 130.0f);
    Vec2 corner = box.ToScreen(10, 40 + 720, 180);
    EXPECT_FLOAT_EQ(corner.x, 0.0f);
    EXPECT_FLOAT_EQ(corner.y, 0.0f);
}

}  // namespace
