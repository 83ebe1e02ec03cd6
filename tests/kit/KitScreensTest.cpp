/*
 * Runs the kit's menu screens frame by frame in a test world: the pause menu, the game-over
 * screen, the level-start banner and the level-select map. The tests build their scene objects in
 * code, set component fields inside a batch, let Step run frames, and then check which panels are
 * active or where the walker stands. The fixtures build on KitScreens, which registers the needed
 * types and, when a test ends, resets static state that the next test would otherwise inherit.
 * Waits are given in seconds and turned into frame counts by Frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "KitUIFakes.hpp"
#include "character/common/TimeManager.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Input.hpp"
#include "engine/Messages.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextTypes.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UITypes.hpp"
#include "kit/level/LevelManager.hpp"
#include "kit/menu/UIBasicMenu.hpp"
#include "kit/menu/UIGameOverScreen.hpp"
#include "kit/menu/UILevelSelectCharacter.hpp"
#include "kit/menu/UILevelSelectTile.hpp"
#include "kit/menu/UILevelStartScreen.hpp"
#include "kit/menu/UIMenuItem.hpp"
#include "kit/menu/UIPauseMenu.hpp"

using namespace Stridekit;
using namespace Stridekit::Extras;
using Engine::KeyCode;
using KitTests::PadInput;

namespace {

/// Notes the order in which its messages arrive.
class Recorder : public Engine::Component {
public:
    // Kept in arrival order, so one comparison catches a wrong order as well as a missing or
    // repeated message.
    std::vector<std::string> heard;
    void First() { heard.push_back("First"); }
    void Second() { heard.push_back("Second"); }
};

class KitScreens : public KitTests::KitFixture {
protected:
    KitScreens() {
        world->AddSystem<Engine::InputSystem>();
        Engine::RegisterUITypes();
        Engine::RegisterTextTypes();
        // A function-local static is initialised once per process, so the messages are registered
        // once although this constructor runs for every test.
        static const bool registered = [] {
            Engine::Messages::Register<Recorder>("First", &Recorder::First);
            Engine::Messages::Register<Recorder>("Second", &Recorder::Second);
            return true;
        }();
        (void)registered;
    }
    ~KitScreens() override {
        // The pause is static state: a test that stops halfway, for example at a failed ASSERT,
        // would otherwise leave the next one paused.
        if (TimeManager::Paused())
            if (TimeManager* clock = TimeManager::SafeInstance()) {
                // The menu links are cut before UnPause, because unpausing while a sub-menu is
                // active goes back one menu and keeps the pause.
                if (pause) pause->actualMenuGo = nullptr;
                UIBasicMenu::SetActiveMenu(nullptr);
                clock->UnPause(false);
            }
        // Also static. A name left here would move the walker of a later map test to the tile of
        // that level.
        ILevelManager::PreviousLevel.clear();
    }

    /// A hidden menu of items made by `add` on its children.
    UIBasicMenu* Menu(const std::string& name, const std::function<void(Engine::SceneObject&)>& add) {
        // The rows are a separate child, so hiding them leaves the menu's own object active.
        Engine::SceneObject* m = Object(name);
        Engine::SceneObject* rows = Object(name + "Rows");
        Engine::RectTransform::Require(*rows);
        rows->GetTransform().SetParent(&m->GetTransform());
        rows->SetActive(false);
        // Items, menu and both references are set inside one batch, so the menu is fully wired
        // when the batch closes. `add` may call Menu again, in which case the batches nest.
        world->BeginBatch();
        add(*m);
        auto* menu = m->AddComponent<UIBasicMenu>();
        menu->visibleComponent = rows;
        menu->menuItemTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("Kit/MenuRow");
        world->EndBatch();
        return menu;
    }
    UIMenuItem* Item(Engine::SceneObject& menu, const std::string& title, UIMenuAction action,
                     Engine::SceneObject* target = nullptr) {
        // The item hangs under the menu object and not under its rows, so it stays active while
        // the rows are hidden. `target` is the menu that a SHOW_MENU item opens; other actions
        // leave it null.
        Engine::SceneObject* o = Object(title);
        o->GetTransform().SetParent(&menu.GetTransform());
        auto* item = o->AddComponent<UIMenuItem>();
        item->title = title;
        item->action = action;
        item->supportingObject = target;
        return item;
    }

    // Set by tests that build a pause menu, so that the destructor can cut its link; null in the
    // others.
    UIPauseMenu* pause = nullptr;
};

TEST_F(KitScreens, UnpausingFromAPauseSubMenuGoesBackAndKeepsThePauseFromTheMainMenuItResumes) {
    UIBasicMenu* options = nullptr;
    UIMenuItem* back = nullptr;
    UIBasicMenu* main = Menu("Main", [&](Engine::SceneObject& m) {
        // The two menus refer to each other, so Options is built inside Main's callback: Back
        // needs `m`, and Main's first item needs the finished `options`.
        options = Menu("Options", [&](Engine::SceneObject& o) { back = Item(o, "Back", UIMenuAction::SHOW_MENU, &m); });
        Item(m, "Options", UIMenuAction::SHOW_MENU, &options->Owner());
        Item(m, "Resume", UIMenuAction::PAUSE_AND_HIDE);
    });
    options->backItem = back;
    Engine::SceneObject* screen = Object("Pause");
    Engine::SceneObject* panel = Object("PausePanel");
    panel->GetTransform().SetParent(&screen->GetTransform());
    panel->SetActive(false);
    world->BeginBatch();
    pause = screen->AddComponent<UIPauseMenu>();
    pause->visibleComponent = panel;
    pause->actualMenuGo = &main->Owner();
    world->EndBatch();
    Step();
    TimeManager* clock = TimeManager::Instance();
    Step();
    // The toggles below go through the clock, so the test stops here if the clock has not picked
    // up this pause menu.
    ASSERT_EQ(clock->PauseMenu(), pause);

    clock->TogglePause(false);
    Step(3);
    EXPECT_TRUE(TimeManager::Paused());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(main->AcceptingInput());

    // Index 0 is the Options item, because it was added before Resume.
    main->ActiveMenuItems()[0]->DoAction();  // into the options
    Step(3);
    EXPECT_EQ(UIBasicMenu::ActiveMenu(), options);
    // The call that paused the game is repeated while Options is active, so this time it must only
    // step back to Main.
    clock->TogglePause(false);  // the pause button
    Step(3);
    EXPECT_TRUE(TimeManager::Paused()) << "back from a sub-menu keeps the pause";
    EXPECT_EQ(UIBasicMenu::ActiveMenu(), main);
    EXPECT_TRUE(main->visibleComponent->ActiveSelf());
    EXPECT_FALSE(options->visibleComponent->ActiveSelf());

    // Main is active now, with no menu left to go back to, so the same call ends the pause.
    clock->TogglePause(false);
    Step(2);
    EXPECT_FALSE(TimeManager::Paused()) << "from the main pause menu it resumes";
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(main->AcceptingInput());
}

TEST_F(KitScreens, TheResumeItemUnpausesAndHidesThePauseMenu) {
    UIBasicMenu* main = Menu("Main", [&](Engine::SceneObject& m) { Item(m, "Resume", UIMenuAction::PAUSE_AND_HIDE); });
    Engine::SceneObject* screen = Object("Pause");
    world->BeginBatch();
    pause = screen->AddComponent<UIPauseMenu>();
    pause->actualMenuGo = &main->Owner();
    world->EndBatch();
    Step();
    TimeManager* clock = TimeManager::Instance();
    Step();
    clock->TogglePause(false);
    Step(3 + Frames(0.2f));
    // Main has a single item, so Return can only pick Resume.
    Engine::Input::Script().TapKey(KeyCode::Return);
    Step(3);
    EXPECT_FALSE(TimeManager::Paused());
    EXPECT_FALSE(main->visibleComponent->ActiveSelf());
}

class GameOver : public KitScreens {
protected:
    // Both times are in seconds. One frame runs before the screen is returned, so a test kills the
    // hero only after the screen has had its first frame.
    UIGameOverScreen* Screen(float minShow, float totalShow) {
        hero = MakeHero({0, 0}, 1, false);
        panel = Object("GameOverPanel");
        panel->SetActive(false);
        world->BeginBatch();
        auto* screen = Object("GameOver")->AddComponent<UIGameOverScreen>();
        screen->visibleComponent = panel;
        screen->autoShowOnGameOver = true;
        screen->minShowTime = minShow;
        screen->totalShowTime = totalShow;
        world->EndBatch();
        Step();
        return screen;
    }
    KitTests::Hero hero;
    Engine::SceneObject* panel = nullptr;
};

TEST_F(GameOver, KeysAreIgnoredForTheMinimumAndThenOneClosesItHoweverLongItTakes) {
    Screen(2, 0);
    hero.health->Kill();
    Step(2);
    EXPECT_TRUE(panel->ActiveSelf());
    Engine::Input::Script().PressKey(KeyCode::K);
    // The key goes up at about 1.5 s and the panel is checked at about 1.9 s, both inside the 2 s
    // minimum.
    Step(Frames(1.5f));
    Engine::Input::Script().ReleaseKey(KeyCode::K);
    Step(Frames(0.4f));
    EXPECT_TRUE(panel->ActiveSelf()) << "a key inside the minimum time does nothing";
    Step(Frames(30));
    EXPECT_TRUE(panel->ActiveSelf()) << "without a total time it waits for a key";
    // By now the minimum is long past, so a fresh press closes the panel within three frames.
    Engine::Input::Script().PressKey(KeyCode::K);
    Step(3);
    Engine::Input::Script().ReleaseKey(KeyCode::K);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(GameOver, WithATotalTimeItClosesByItselfThatLongAfterTheMinimum) {
    Screen(2, 3);
    hero.health->Kill();
    // Counting visible frames measures the duration without naming the closing frame. The expected
    // time is 2 + 3 = 5 s, and the 8 s loop leaves room for a screen that stays too long to exceed
    // the count.
    int visibleFrames = 0;
    for (int frame = 0; frame < Frames(8); ++frame) {
        Step();
        if (panel->ActiveSelf()) ++visibleFrames;
    }
    EXPECT_NEAR(visibleFrames, Frames(5), 3);
}

TEST_F(GameOver, ItsActionsRunSideBySideEachAfterItsOwnDelay) {
    UIGameOverScreen* screen = Screen(0, 0);
    auto* recorder = Object("Recorder")->AddComponent<Recorder>();
    DeathAction first;
    first.actionType = DeathActionType::SEND_MESSAGE;
    first.delay = 1;
    first.supportingData = "First";
    first.supportingSceneObject = &recorder->Owner();
    // The copy keeps the action type and the receiver; only the delay and the message differ.
    DeathAction second = first;
    second.delay = 0.5f;
    second.supportingData = "Second";
    // The longer delay comes first, so list order and arrival order differ. One after the other,
    // the messages would come at 1 s and 1.5 s; side by side, Second comes at 0.5 s and First at 1
    // s.
    screen->gameOverActions = {first, second};
    // Hiding the screen starts the actions, so neither a death nor a visible panel is needed.
    screen->Hide();
    Step(Frames(0.7f));
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"Second"});
    // 0.7 + 0.4 = 1.1 s after Hide, just past First's delay.
    Step(Frames(0.4f));
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Second", "First"})) << "1 s, not 1.5 s";
}

TEST_F(KitScreens, LevelStartBannerShowsAtTheStartAndOnEachRespawnForItsTime) {
    Engine::SceneObject* banner = Object("BannerPanel");
    banner->SetActive(false);
    world->BeginBatch();
    auto* screen = Object("Banner")->AddComponent<UILevelStartScreen>();
    screen->visibleComponent = banner;
    screen->showOnStart = true;
    screen->showOnRespawn = true;
    world->EndBatch();
    Step(2);
    EXPECT_TRUE(banner->ActiveSelf());
    // No show time is set, so the screen's own default applies. The checks close in on about 2 s:
    // still shown after 1.9 s, gone a few frames after 2 s.
    Step(Frames(1.9f));
    EXPECT_TRUE(banner->ActiveSelf());
    Step(Frames(0.1f) + 2);
    EXPECT_FALSE(banner->ActiveSelf());
    // Calling the level manager directly stands for a respawn, so no character is needed. The time
    // starts afresh: shown after 1.5 s, gone after 2.1 s.
    LevelManager::Instance()->OnRespawned("Flag");
    Step(2);
    EXPECT_TRUE(banner->ActiveSelf());
    Step(Frames(1.5f));
    EXPECT_TRUE(banner->ActiveSelf());
    Step(Frames(0.6f));
    EXPECT_FALSE(banner->ActiveSelf());
}

class LevelSelect : public KitScreens {
protected:
    // The tiles carry colliders, so physics is set up before the first tile is made.
    LevelSelect() { Engine::PhysicsSystem::Require(*world); }

    UILevelSelectTile* Tile(const std::string& name, Engine::Vec2 at, Engine::Vec2 size, bool x, bool y,
                            const std::string& scene = {}, const std::string& lock = {}) {
        Engine::SceneObject* o = Object(name, at);
        world->BeginBatch();
        o->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
        auto* tile = o->AddComponent<UILevelSelectTile>();
        tile->canMoveInX = x;
        tile->canMoveInY = y;
        tile->levelLoadSceneName = scene;
        tile->levelLockName = lock;
        // Only a tile with a lock name gets a padlock; the others leave lockSprite unset.
        if (!lock.empty()) {
            Engine::SceneObject* padlock = Object(name + "Lock", at);
            tile->lockSprite = padlock->AddComponent<Engine::SpriteRenderer>();
        }
        world->EndBatch();
        return tile;
    }
    /// Corridor west to east from x = -4 to 4 at y = 0, a crossing at x = 5, a corridor north
    /// from the crossing, and a locked level west of the corridor.
    void Map(Engine::Vec2 start) {
        // Neighbouring tiles share an edge. The corridor is 9 wide around 0, so it spans x from
        // -4.5 to 4.5; the crossing goes on to 5.5 and the locked tile lies from -6.5 to -4.5.
        // North starts at y = 0.5, where the crossing ends. Resizing one tile opens a gap or an
        // overlap.
        Tile("Corridor", {0, 0}, {9, 0.5f}, true, false, "Level1");
        Tile("Crossing", {5, 0}, {1, 1}, true, true);
        Tile("North", {5, 3}, {0.5f, 5}, false, true, "Level2");
        locked = Tile("Locked", {-5.5f, 0}, {2, 0.5f}, true, false, "Level3", "Level3Key");
        pad = Object("Pad")->AddComponent<PadInput>();
        world->BeginBatch();
        walker = Object("Walker", start)->AddComponent<UILevelSelectCharacter>();
        walker->speed = 4;
        walker->input = pad;
        world->EndBatch();
        // This frame lets the walker take its place, so a test can read At right after Map.
        Step();
    }
    Engine::Vec2 At() const { return walker->GetTransform().Position2D(); }

    PadInput* pad = nullptr;
    UILevelSelectCharacter* walker = nullptr;
    UILevelSelectTile* locked = nullptr;
};

TEST_F(LevelSelect, ACorridorTileAllowsOnlyItsOwnDirectionAndACrossingTurns) {
    // The start lies 0.1 above the corridor's centre line but inside its half height of 0.25, so
    // both the refused move and the later snap to y = 0 can be seen.
    Map({0, 0.1f});
    pad->vertical = 1;
    Step(30);
    EXPECT_NEAR(At().y, 0.1f, 1e-5f) << "up on a horizontal corridor does not move";
    pad->vertical = 0;
    pad->horizontal = 1;
    Step(2);
    EXPECT_NEAR(At().y, 0, 1e-5f) << "a corridor keeps the walker on its line";
    // At speed 4, 1.2 s covers 4.8 units and the two frames before add a little, hence the
    // tolerance of 0.2 around 5.
    Step(Frames(1.2f));
    EXPECT_NEAR(At().x, 5, 0.2f);
    pad->horizontal = 0;
    // Put exactly on the crossing's centre, so that x can be checked tightly while the walker goes
    // north.
    walker->GetTransform().SetPosition({5, 0, 0});
    pad->vertical = 1;
    Step(Frames(1));
    EXPECT_NEAR(At().x, 5, 1e-5f);
    EXPECT_NEAR(At().y, 4, 0.1f) << "the crossing lets it turn north";
}

TEST_F(LevelSelect, ALockedTileStopsTheWalkerCannotBeEnteredAndShowsItsLock) {
    Map({-4, 0});
    EXPECT_TRUE(locked->isLocked);
    EXPECT_TRUE(locked->lockSprite->Enabled());
    pad->horizontal = -1;
    // Unhindered, one second at speed 4 would lead from -4 to -8; the corridor's edge is at -4.5.
    Step(Frames(1));
    EXPECT_GT(At().x, -4.6f) << "it stops where the corridor ends";
    // The walker cannot get here on foot, so it is placed on the locked tile to try the jump
    // button there.
    walker->GetTransform().SetPosition({-5.5f, 0, 0});
    pad->horizontal = 0;
    pad->jump = ButtonState::DOWN;
    Step();
    pad->jump = ButtonState::NONE;
    Step();
    EXPECT_EQ(ILevelManager::PreviousLevel, "");
}

TEST_F(LevelSelect, AnUnlockedTileOpensAndEnteringLoadsItsLevelAndComingBackLandsOnItsTile) {
    AddScene("Level2", [](Engine::World& w) { w.CreateObject("Level2 marker"); });
    // Unlocked before the tile exists, so the tile has to take its state from the level manager
    // when it starts.
    LevelManager::Instance()->UnlockLevel("Level3Key");
    // This is the centre of North, the tile whose scene is Level2.
    Map({5, 3});
    EXPECT_FALSE(locked->isLocked);
    EXPECT_FALSE(locked->lockSprite->Enabled());
    pad->jump = ButtonState::DOWN;
    Step();
    EXPECT_NE(world->Find("Level2 marker"), nullptr);
    EXPECT_EQ(ILevelManager::PreviousLevel, "");  // the map itself is built by code here

    // Set by hand to play a return from Level2. The start given to Map is on the corridor, yet the
    // walker must land on North's centre at (5, 3).
    ILevelManager::PreviousLevel = "Level2";
    Map({0, 0});
    EXPECT_NEAR(At().x, 5, 1e-5f);
    EXPECT_NEAR(At().y, 3, 1e-5f);
}

}  // namespace
