#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/effects/ScreenFlash.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/serialization/Resources.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/camera/PostprocessStep.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;

constexpr Color32 kBackground{200, 100, 40, 255};

/// A camera drawing the left half of the screen in one colour, with a material pass on it.
class PostprocessStepTest : public TestSupport::EngineFixture {
protected:
    PostprocessStepTest() {
        RegisterEngineTypes();
        Brem::RegisterPresentationTypes();
        render = world->AddSystem<RenderSystem>();
        SceneObject* cam = world->CreateObject("Main Camera");
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = kBackground.ToColor();
        camera->viewport = {0, 0, 0.5f, 1};
        step = cam->AddComponent<Brem::PostprocessStep>();
    }
    const Image& Shot() {
        render->Render(*world);
        return render->GetFramebuffer().GetImage();
    }
    static MaterialRef Tint(Color c) {
        auto m = std::make_shared<Material>();
        m->color = c;
        return m;
    }
    /// A pixel inside the camera's half of the screen and one outside it.
    Color32 Inside() { return Shot().GetPixel(10, 10); }
    Color32 Outside() { return Shot().GetPixel(render->GetFramebuffer().Width() - 10, 10); }

    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
    Brem::PostprocessStep* step = nullptr;
};

TEST_F(PostprocessStepTest, ThePictureGoesOutThroughTheMaterial) {
    const Color32 untouched = Outside();
    struct Case {
        const char* what;
        MaterialRef material;
        bool enabled;
        Color32 inside;
    } cases[] = {
        {"no material: the picture as it is", nullptr, true, kBackground},
        {"a white material copies it unchanged", Tint(Color::White()), true, kBackground},
        {"a tint multiplies each channel", Tint({1, 0.5f, 0, 1}), true, {200, 50, 0, 255}},
        {"a disabled pass does nothing", Tint({0, 0, 0, 1}), false, kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        step->material = c.material;
        step->SetEnabled(c.enabled);
        EXPECT_EQ(Inside(), c.inside);
        EXPECT_EQ(Outside(), untouched);  // beyond the camera's viewport nothing changes
    }
}

TEST_F(PostprocessStepTest, TheMaterialTintsAFlashButNotTheLetterboxLayer) {
    // The flash is part of the finished picture, so the material pass sees it.
    auto* flash = camera->Owner().AddComponent<ScreenFlash>();
    flash->color = {1, 1, 1, 1};
    flash->amount = 1;
    step->material = Tint({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(Inside(), Color32(128, 128, 128, 255));
    EXPECT_LT(CameraEffectOrder::Postprocess, CameraEffectOrder::Letterbox);
    EXPECT_GT(CameraEffectOrder::Postprocess, CameraEffectOrder::Flash);
}

TEST_F(PostprocessStepTest, AMaterialFileGivesThePassItsColour) {
    const std::filesystem::path folder = TempDir() / "content";
    std::filesystem::create_directories(folder / "Materials");
    std::ofstream(folder / "Materials" / "Dusk.json") << R"({"type": "Material", "color": [1, 0.5, 0.25]})";
    Application::SetContentPath(folder);
    Resources::ClearCache();
    step->material = Resources::Load<Material>("Materials/Dusk");
    Application::SetContentPath({});
    Resources::ClearCache();
    ASSERT_NE(step->material, nullptr);
    EXPECT_EQ(Inside(), Color32(200, 50, 10, 255));
}

}  // namespace
