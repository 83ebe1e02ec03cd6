#include <gtest/gtest.h>

#include "engine/camera/CameraLetterbox.hpp"
#include "engine/camera/CameraLink.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kSky{60, 120, 200, 255};
constexpr Color32 kOverlay{250, 240, 10, 255};

/// The game camera (a sky-blue picture) with a letterbox, drawn into the 320 x 180 frame.
class CameraViewTest : public TestSupport::EngineFixture {
protected:
    CameraViewTest() {
        dt = 1.0f / 60;
        render = world->AddSystem<RenderSystem>();
        mainObject = world->CreateObject("Main Camera");
        main = mainObject->AddComponent<Camera>();
        main->backgroundColor = kSky.ToColor();
        letterbox = mainObject->AddComponent<CameraLetterbox>();
    }

    Camera* AddCamera(const char* name, Color32 background, float depth, Rect viewport) {
        SceneObject* o = world->CreateObject(name);
        auto* c = o->AddComponent<Camera>();
        c->backgroundColor = background.ToColor();
        c->depth = depth;
        c->viewport = viewport;
        return c;
    }
    Color32 Pixel(int x, int row) { return render->GetFramebuffer().GetPixel(x, row); }
    // Rows from the top of one column that are black.
    int BlackRowsFromTop(int x) {
        int n = 0;
        while (n < 180 && Pixel(x, n) == kBlack) ++n;
        return n;
    }

    RenderSystem* render = nullptr;
    SceneObject* mainObject = nullptr;
    Camera* main = nullptr;
    CameraLetterbox* letterbox = nullptr;
};

TEST_F(CameraViewTest, LetterboxBarsCoverTheirShareOfTheViewTopAndBottom) {
    struct Case {
        float amount;
        int bar;
    };
    const Case cases[] = {{0, 0}, {0.1f, 18}, {0.25f, 45}, {0.5f, 90}, {0.8f, 90}, {-1, 0}};
    for (const Case& c : cases) {
        letterbox->SetAmount(c.amount);
        render->Render(*world);
        if (c.bar == 90) {  // the bars meet: nothing of the picture is left
            EXPECT_EQ(BlackRowsFromTop(7), 180) << c.amount;
            continue;
        }
        EXPECT_EQ(BlackRowsFromTop(7), c.bar) << c.amount;
        EXPECT_EQ(Pixel(300, c.bar), kSky) << c.amount;
        EXPECT_EQ(Pixel(300, 179 - c.bar), kSky) << c.amount;
        if (c.bar > 0) { EXPECT_EQ(Pixel(300, 180 - c.bar), kBlack) << c.amount; }
    }
}

TEST_F(CameraViewTest, LetterboxAmountAnimatesToItsTarget) {
    letterbox->AnimateAmount(0.2f, 1.0f, [](float t) { return t * t; });
    Step(30);
    EXPECT_NEAR(letterbox->amount, 0.05f, 1e-4f);
    EXPECT_TRUE(letterbox->IsAnimating());
    Step(30);
    EXPECT_FLOAT_EQ(letterbox->amount, 0.2f);
    EXPECT_FALSE(letterbox->IsAnimating());
    letterbox->AnimateAmount(0, 0.5f);  // back, linearly, from where it is
    Step(15);
    EXPECT_NEAR(letterbox->amount, 0.1f, 1e-4f);
    letterbox->AnimateAmount(0.3f, 0);  // at once
    EXPECT_FLOAT_EQ(letterbox->amount, 0.3f);
    world->GetTime().timeScale = 0;  // on game time by default: a pause holds it
    letterbox->AnimateAmount(0, 1);
    Step(60);
    EXPECT_FLOAT_EQ(letterbox->amount, 0.3f);
}

TEST_F(CameraViewTest, CamerasDrawIntoTheirViewportsInDepthOrder) {
    main->viewport = {0, 0, 0.5f, 1};
    AddCamera("Right", kOverlay, 1, {0.5f, 0, 0.5f, 1});
    render->Render(*world);
    EXPECT_EQ(Pixel(0, 0), kSky);
    EXPECT_EQ(Pixel(159, 179), kSky);
    EXPECT_EQ(Pixel(160, 0), kOverlay);
    EXPECT_EQ(Pixel(319, 179), kOverlay);

    // A camera of higher depth draws over a lower one, effects included; one of lower depth
    // drawn under it does not show where they overlap.
    main->viewport = {0, 0, 1, 1};
    letterbox->amount = 0.1f;
    Camera* inset = AddCamera("Inset", kOverlay, 5, {0.25f, 0, 0.5f, 0.5f});
    AddCamera("Under", kBlack, -5, {0, 0, 1, 1});
    render->Render(*world);
    EXPECT_EQ(Pixel(160, 175), kOverlay);  // the inset's bottom row, over the main letterbox
    EXPECT_EQ(Pixel(10, 175), kBlack);     // the main letterbox beside it
    EXPECT_EQ(Pixel(10, 90), kSky);
    EXPECT_EQ(inset->PixelRect(), (RectInt{80, 0, 160, 90}));
}

TEST_F(CameraViewTest, ScreenPointsMapThroughAViewportRect) {
    main->viewport = {0.25f, 0.5f, 0.5f, 0.5f};  // 160 x 90 pixels from (80, 90)
    main->orthographicSize = 5;                  // 10 units high: 9 pixels a unit
    mainObject->GetTransform().SetPosition({100, 50, -10});
    EXPECT_FLOAT_EQ(main->PixelsPerUnit(), 9.0f);
    Vec3 centre = main->WorldToScreenPoint({100, 50, 0});
    EXPECT_FLOAT_EQ(centre.x, 160.0f);
    EXPECT_FLOAT_EQ(centre.y, 135.0f);
    Vec3 world = main->ScreenToWorldPoint({80, 90, 10});
    EXPECT_NEAR(world.x, 100 - 80.0f / 9, 1e-4f);
    EXPECT_NEAR(world.y, 50 - 45.0f / 9, 1e-4f);
}

TEST_F(CameraViewTest, ALinkedCameraCopiesSizeViewportAndLetterbox) {
    SceneObject* o = world->CreateObject("Overlay Camera");
    auto* overlay = o->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->clearBackground = false;
    auto* ownLetterbox = o->AddComponent<CameraLetterbox>();
    auto* link = o->AddComponent<CameraLink>();
    link->targetCamera = main;

    main->orthographicSize = 7;
    main->viewport = {0, 0.2f, 1, 0.8f};
    letterbox->amount = 0.15f;
    Step();
    EXPECT_FLOAT_EQ(overlay->orthographicSize, 7.0f);
    EXPECT_EQ(overlay->viewport, (Rect{0, 0.2f, 1, 0.8f}));
    EXPECT_FLOAT_EQ(ownLetterbox->Amount(), 0.15f);

    // Without a letterbox on the target, size and viewport are still copied.
    Camera* plain = AddCamera("Plain", kSky, 0, {0, 0, 1, 1});
    link->targetCamera = plain;
    plain->orthographicSize = 3;
    Step();
    EXPECT_FLOAT_EQ(overlay->orthographicSize, 3.0f);
    EXPECT_EQ(overlay->viewport, (Rect{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(ownLetterbox->amount, 0.15f);
}

TEST_F(CameraViewTest, TheTransitionDrawsOverTheLetterbox) {
    letterbox->amount = 0.1f;
    auto* transition = mainObject->AddComponent<ScreenTransition>();
    transition->color = kOverlay.ToColor();
    render->Render(*world);
    EXPECT_EQ(Pixel(5, 2), kOverlay);  // closed: its colour over the bars too
    transition->PlayEnter();
    Step(40);
    render->Render(*world);
    EXPECT_EQ(Pixel(5, 2), kBlack);
    EXPECT_EQ(Pixel(5, 90), kSky);
}

}  // namespace
