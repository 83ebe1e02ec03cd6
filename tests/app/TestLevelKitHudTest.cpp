#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/activation/ActivationGroup.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/hud/UIActionBarButton.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/menu/UIBasicMenu.hpp"
#include "kit/menu/UIGameOverScreen.hpp"
#include "kit/menu/UILevelStartScreen.hpp"
#include "kit/menu/UIPauseMenu.hpp"
#include "kit/scores/ScoreManager.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;

// The shipped test level with the world kit's HUD and pause screen, as the executable runs it.
class TestLevelKitHud : public TestSupport::EngineFixture {
protected:
    TestLevelKitHud() {
        dt = 1.0f / 60.0f;
        Brem::Core::Reset();
    }
    ~TestLevelKitHud() override {
        if (Stridekit::TimeManager::Paused())
            if (auto* clock = Stridekit::TimeManager::SafeInstance()) {
                Stridekit::Extras::UIBasicMenu::SetActiveMenu(nullptr);
                clock->UnPause(false);
            }
        Brem::Core::Reset();
    }
    void SetUp() override {
        // Saves and the log go to the test's own folder, never the player's (tests run side by side).
        Engine::Application::SetPersistentDataPath(TempDir());
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Resources::ClearCache();
        systems = App::AddGameSystems(*world, nullptr, AudioOutput::Silent);
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->SetBuildList(JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(Brem::GameInitializer::Load(
            Brem::ProviderList::AddTo, Brem::Services::Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
        world->LoadSceneImmediate("Scenes/TestLevel");
        health = world->Find("Hero")->GetComponent<Stridekit::CharacterHealth>();
        ASSERT_NE(health, nullptr);
        Step(2);
    }
    void TearDown() override {
        Engine::Application::SetPersistentDataPath({});
        Resources::ClearCache();
        LayerMask::ResetToDefaults();
    }
    std::string Text(const std::string& path) const {
        SceneObject* o = world->Find(path);
        return o ? o->GetComponent<TextLabel>()->text : "(missing " + path + ")";
    }
    void Tap(KeyCode key) {
        systems.input->State().Script().TapKey(key);
        Step();
    }
    SceneObject* Screen() const {
        return world->Find("Kit HUD/Pause")->GetComponent<Stridekit::Extras::UIPauseMenu>()->visibleComponent.Get();
    }
    /// The panel's child of that name (the pause screen starts hidden, so no path finds it).
    SceneObject* Panel(const std::string& name) const {
        for (Transform* panel : Screen()->GetTransform().Children())
            for (Transform* child : panel->Children())
                if (child->Owner().Name() == name) return &child->Owner();
        return nullptr;
    }

    App::GameSystems systems;
    Stridekit::CharacterHealth* health = nullptr;
};

TEST_F(TestLevelKitHud, TheHudShowsHealthLivesBreathScoreCoinsAndTime) {
    const std::string hud = "Kit HUD/HUD/";
    auto heart = [&](int i) {
        return world->Find(hud + "Hearts/Heart " + std::to_string(i))->GetComponent<UIImage>()->sprite->name;
    };
    auto healthBarWidth = [&] {
        return RectTransform::Require(*world->Find(hud + "Health Bar/Fill")).SizeDelta().x;
    };
    EXPECT_EQ(heart(3), "HeartFull");
    EXPECT_FLOAT_EQ(healthBarWidth(), 100.0f);
    health->Damage(1);
    EXPECT_EQ(heart(2), "HeartFull");
    EXPECT_EQ(heart(3), "HeartEmpty");
    Step();
    EXPECT_NEAR(healthBarWidth(), 200.0f / 3, 0.01f) << "two hearts of three";
    EXPECT_EQ(Text(hud + "Lives"), "x4");
    EXPECT_FLOAT_EQ(world->Find(hud + "Breath/Air")->GetComponent<UIImage>()->FillAmount(), 1.0f);
    EXPECT_EQ(Text(hud + "Timer/Time"), "300");
    Step(60);
    EXPECT_EQ(Text(hud + "Timer/Time"), "299");

    health->Owner().GetComponent<Stridekit::ItemManager>()->CollectItem(Stridekit::ItemClass::STACKABLE, "Coin", 2);
    EXPECT_EQ(Text(hud + "Coins/Count"), "x2");
    EXPECT_EQ(Text(hud + "Score/Points"), "0");
    Stridekit::ScoreManager::GetInstanceForType("Score")->AddScore(12);
    Step(90);  // counted up one by one, 0.1 s a step
    EXPECT_EQ(Text(hud + "Score/Points"), "12");
    Stridekit::ScoreManager::GetInstanceForType("Score")->ResetScore();
}

TEST_F(TestLevelKitHud, ThePauseScreenShowsItsTitleOverTheSpeechBalloonAtTheStart) {
    // The old man by the start talks as soon as the level begins.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 180; ++i, Step())
            if (Brem::ChatManager::Instance() && Brem::ChatManager::Instance()->Displaying()) return true;
        return false;
    }()) << "the balloon shows";
    Step(60);
    Tap(KeyCode::P);
    Step(15);
    ASSERT_TRUE(Stridekit::TimeManager::Paused());
    TextLabel* title = Panel("Title")->GetComponent<TextLabel>();
    ASSERT_EQ(title->text, "Paused");
    auto picture = [&] {
        systems.render->Render(*world);
        return systems.render->GetFramebuffer().GetImage();
    };
    const Image withTitle = picture();
    title->SetText("");
    const Image without = picture();
    int titlePixels = 0;
    for (int y = 0; y < withTitle.Height(); ++y)
        for (int x = 0; x < withTitle.Width(); ++x) titlePixels += withTitle.GetPixel(x, y) != without.GetPixel(x, y);
    title->SetText("Paused");
    EXPECT_GT(titlePixels, 50) << "the title is drawn over everything the level shows";
}

TEST_F(TestLevelKitHud, PPausesIntoThePauseMenuWhoseSoundSubMenuGoesBackBeforeTheGameResumes) {
    ASSERT_FALSE(Screen()->ActiveSelf());
    Tap(KeyCode::P);
    Step(3);
    EXPECT_TRUE(Stridekit::TimeManager::Paused());
    EXPECT_TRUE(Screen()->ActiveSelf());
    EXPECT_EQ(Text("Kit HUD/Pause/Screen/Panel/Main Rows/UI_Resume"), "Resume ");

    Step(15);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);  // Sound
    Step(3);
    SceneObject* soundRows = Panel("Sound Rows");
    EXPECT_TRUE(soundRows->ActiveSelf());
    EXPECT_FALSE(Panel("Main Rows")->ActiveSelf());

    Step(15);
    const float before = Stridekit::AudioManager::CurrentMusicVolume();
    Tap(KeyCode::LeftArrow);
    EXPECT_LT(Stridekit::AudioManager::CurrentMusicVolume(), before);

    Tap(KeyCode::P);  // back, still paused
    Step(3);
    EXPECT_TRUE(Stridekit::TimeManager::Paused());
    EXPECT_FALSE(soundRows->ActiveSelf());
    EXPECT_TRUE(Panel("Main Rows")->ActiveSelf());

    Tap(KeyCode::P);
    Step(3);
    EXPECT_FALSE(Stridekit::TimeManager::Paused());
    EXPECT_FALSE(Screen()->ActiveSelf());
}

// The pause menu's Map opens the level map: it names the key that enters (this is no handheld),
// the walker stands at the test level's door he came from, walks the row of tiles with the
// arrows (no further than its ends) and jump on the door enters the level again.
TEST_F(TestLevelKitHud, ThePauseMenusMapWalksBackToTheTestLevelsDoor) {
    Tap(KeyCode::P);
    Step(15);
    for (int i = 0; i < 3; ++i) {
        Tap(KeyCode::DownArrow);
        Step(15);
    }
    EXPECT_EQ(Text("Kit HUD/Pause/Screen/Panel/Main Rows/UI_Map"), "Map ");
    Tap(KeyCode::Return);
    Step(3);
    ASSERT_EQ(world->ActiveScene().name, "Scenes/TestLevelMap");
    Transform& walker = world->Find("Walker")->GetTransform();
    EXPECT_FLOAT_EQ(walker.Position().x, 2) << "at the door of the level he left";
    EXPECT_EQ(Text("Canvas/Keys/Enter Key"), KeyCodeName(KeyCode::Z)) << "the jump key names the key that enters";
    EXPECT_EQ(world->Find("Canvas/Touch Hint"), nullptr) << "no touch hint away from a handheld";
    auto hold = [&](KeyCode key, int frames) {
        systems.input->State().Script().PressKey(key);
        Step(frames);
        systems.input->State().Script().ReleaseKey(key);
        Step();
    };
    hold(KeyCode::LeftArrow, 4 * 60);
    EXPECT_NEAR(walker.Position().x, -8, 0.1f) << "stopped at the row's west end";
    hold(KeyCode::RightArrow, 4 * 60);
    EXPECT_NEAR(walker.Position().x, 4, 0.1f) << "stopped at its east end, on the door's tile";
    Tap(KeyCode::Z);
    Step(3);
    EXPECT_EQ(world->ActiveScene().name, "Scenes/TestLevel");
    EXPECT_NE(world->Find("Hero"), nullptr);
    EXPECT_FALSE(Stridekit::TimeManager::Paused()) << "the level runs";
    for (const ConsoleEntry& e : console.Entries()) EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
}

// The level's start banner shows for its two seconds as the level starts and again when the
// hero comes back after a death.
TEST_F(TestLevelKitHud, TheStartBannerShowsAtTheStartAndAtEachRespawn) {
    SceneObject* banner =
        world->Find("Kit HUD/Level Start")->GetComponent<Stridekit::Extras::UILevelStartScreen>()->visibleComponent.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveSelf()) << "as the level starts";
    EXPECT_EQ(banner->GetTransform().Find("Title")->Owner().GetComponent<TextLabel>()->text, "Test Level");
    Step(2 * 60 + 10);
    EXPECT_FALSE(banner->ActiveSelf()) << "gone after its time";
    health->Kill();
    ASSERT_TRUE([&] {
        for (int i = 0; i < 4 * 60; ++i, Step())
            if (banner->ActiveSelf()) return true;
        return false;
    }()) << "shown again at the respawn";
    EXPECT_EQ(health->CurrentLives(), 4);
}

// The last life lost shows the game-over screen: a key in its first second does nothing, one
// after it closes the screen and the level starts again with every life.
TEST_F(TestLevelKitHud, TheGameOverScreenHoldsASecondThenAKeyStartsTheLevelAgain) {
    SceneObject* screen =
        world->Find("Kit HUD/Game Over")->GetComponent<Stridekit::Extras::UIGameOverScreen>()->visibleComponent.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->ActiveSelf());
    health->SetCurrentLives(1);
    health->Kill();
    Step(5);
    ASSERT_TRUE(screen->ActiveSelf()) << "the last life is gone";
    // Keys held a few frames, as a player's are.
    auto press = [&] {
        systems.input->State().Script().PressKey(KeyCode::Return);
        Step(4);
        systems.input->State().Script().ReleaseKey(KeyCode::Return);
    };
    press();
    Step(5);
    EXPECT_TRUE(screen->ActiveSelf()) << "held for its first second";
    Step(60);
    press();
    Step(10);
    Stridekit::CharacterHealth* again = world->Find("Hero")->GetComponent<Stridekit::CharacterHealth>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentLives(), 5) << "the level was loaded again";
}

// The action bar's buttons, clicked with the mouse as a player clicks them: the coin spends one
// of the hero's coins a click, with the count beside it, and is disabled once none is left; the
// bell rings the garden's high bell, its button lit from then on.
TEST_F(TestLevelKitHud, TheActionBarSpendsCoinsAClickAndRingsTheHighBell) {
    auto click = [&](Vec2 at) {
        systems.input->State().Script().MoveMouse(at).PressMouseButton(0);
        Step();
        systems.input->State().Script().ReleaseMouseButton(0);
        Step();
    };
    auto look = [&](const std::string& button, const std::string& name) {
        Transform* t = world->Find("Canvas/Action Bar/" + button)->GetTransform().Find(name);
        return t && t->Owner().ActiveSelf();
    };
    auto* items = health->Owner().GetComponent<Stridekit::ItemManager>();
    const Vec2 coin{148, 10}, bell{172, 10};
    EXPECT_TRUE(look("Coin", "Disabled")) << "no coins yet";
    items->CollectItem(Stridekit::ItemClass::STACKABLE, "Coin", 2);
    Step();
    EXPECT_TRUE(look("Coin", "Enabled"));
    EXPECT_EQ(Text("Canvas/Action Bar/Coin/Count"), "2");
    click(coin);
    EXPECT_EQ(items->ItemCount("Coin"), 1);
    EXPECT_EQ(Text("Canvas/Action Bar/Coin/Count"), "1");
    click(coin);
    click(coin);
    EXPECT_EQ(items->ItemCount("Coin"), 0) << "none to spend is none spent";
    EXPECT_TRUE(look("Coin", "Disabled"));

    auto* bells = world->Find("Garden/Bells")->GetComponent<Stridekit::ActivationGroup>();
    ASSERT_NE(bells, nullptr);
    EXPECT_FALSE(look("Bell", "Active"));
    click(bell);
    EXPECT_TRUE(bells->IsActive("High"));
    EXPECT_FALSE(bells->IsActive("Low"));
    EXPECT_TRUE(look("Bell", "Active")) << "lit while the bell is rung";
    for (const ConsoleEntry& e : console.Entries()) EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
}

}  // namespace
