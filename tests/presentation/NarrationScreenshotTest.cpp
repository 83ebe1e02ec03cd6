#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "NarrationFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/Font.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"

namespace {

using namespace NarrationTests;

/// The narration box and the balloon drawn as the game draws them, over a villager on a floor.
class NarrationScreenshotTest : public NarrationFixture {
protected:
    void SetUp() override {
        ASSERT_NE(Engine::Font::Default(), nullptr) << "the game's font (data/Fonts/unifont.otf) is needed";
        render = world->AddSystem<Engine::RenderSystem>();
        Engine::SceneObject* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Engine::Camera>();
        camera->backgroundColor = Engine::Color(0.494f, 0.769f, 0.918f, 1);
        Engine::SceneObject* floor = world->CreateObject("Floor");
        floor->GetTransform().SetPosition({0, -1, 0});
        floor->AddComponent<Engine::SpriteRenderer>()->sprite =
            Engine::Sprites::Solid(320, 16, Engine::Color32(106, 190, 48, 255), {0.5f, 1});
        villager = world->CreateObject("Old man");
        villager->GetTransform().SetPosition({6, -1, 0});
        villager->AddComponent<Engine::SpriteRenderer>()->sprite =
            Engine::Sprites::Load("Sprites/Characters/OldMan.png", {0.5f, 0});
        ASSERT_NE(Engine::Templates::Instantiate("UI/SpeechBalloon"), nullptr);
        Box();
    }

    int Count(int x0, int y0, int x1, int y1, const std::function<bool(Engine::Color32)>& match) {
        const Engine::Framebuffer& f = render->GetFramebuffer();
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (match(f.GetPixel(x, y))) ++n;
        return n;
    }
    int Count(int x0, int y0, int x1, int y1, Engine::Color32 colour) {
        return Count(x0, y0, x1, y1, [colour](Engine::Color32 c) { return c == colour; });
    }

    Engine::RenderSystem* render = nullptr;
    Engine::SceneObject* villager = nullptr;
};

TEST_F(NarrationScreenshotTest, TheBoxAtTheBottomAndTheBalloonOverTheVillager) {
    auto request = Request("The wind smells of adventure, Tarn. Or of the pig farm.");
    request->header = "Nettle Village";
    Narrate(request);
    Brem::ChatManager::DisplayMessage(
        std::make_shared<Brem::WithoutTimeReadingChatData>(villager, "Key://balloons/npc/oldman", false));
    StepUntil([this] { return !Text().text.empty() && Text().maxVisibleCharacters >= Text().VisibleCharacterCount(); });
    Step(30);
    render->Render(*world);
    // PIXELRUN_TEST_SHOTS names a folder to keep the picture in, for a look at it.
    if (const char* folder = std::getenv("PIXELRUN_TEST_SHOTS"))
        render->GetFramebuffer().GetImage().SavePng(std::string(folder) + "/narration.png");

    // Rows from the top of the picture. The box fills the bottom 72 rows, 4 above the edge; the
    // balloon's paper the 56 rows under the top 4, 200 pixels wide in the middle.
    // The box's background lets a little of the picture through.
    const auto boxBackground = [](Engine::Color32 c) { return c.r < 60 && c.g < 60 && c.b < 80; };
    const Engine::Color32 paper(255, 248, 231, 255);
    const Engine::Color32 white(255, 255, 255, 255);
    const Engine::Color32 ink(26, 26, 46, 255);
    EXPECT_GT(Count(5, 105, 315, 175, boxBackground), 15000) << "the box's background";
    EXPECT_GT(Count(20, 122, 316, 156, white), 300) << "the typed text";
    EXPECT_GT(Count(60, 4, 260, 60, paper), 6000) << "the filled balloon";
    EXPECT_GT(Count(90, 8, 256, 56, ink), 150) << "its message";
    EXPECT_GT(Count(60, 60, 220, 100, ink), 20) << "the line down to the villager";
}

}  // namespace
