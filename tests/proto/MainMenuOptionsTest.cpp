/*
 * Runs the title menu against a real screen transition and a scene service that records its calls,
 * and checks how the menu opens, fades and leaves. The static `firstTime` outlives each menu and
 * links one visit to the next: opening clears it, and a finished exit sets it again. Tests build a
 * menu with OpenTitle, remove it with CloseTitle, and compare `scenes->calls` as strings in call
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtoFixture.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "proto/menus/MainMenuOptions.hpp"

namespace {

using namespace ProtoTest;

// The mini-game's title menu in a prototype scene, built as the title scene holds it.
class TitleMenu : public ProtoFixture {
protected:
    TitleMenu() {
        // Being static, the flag would carry over from one test to the next, so it is set here and
        // put back in the destructor.
        Proto::MainMenuOptions::firstTime = true;
        scenes->family = SceneFamilies::Prototype;
        EnterPrototype();
    }
    ~TitleMenu() override { Proto::MainMenuOptions::firstTime = true; }

    /// A title scene's menu over a camera whose screen starts closed.
    Proto::MainMenuOptions* OpenTitle() {
        Engine::SceneObject* camera = world->CreateObject("Main Camera");
        transition = camera->AddComponent<Engine::ScreenTransition>();
        Engine::SceneObject* root = world->CreateObject("Title Menu");
        // Inactive until the menu's fields are filled, so it does not start with missing buttons
        // or groups.
        root->SetActive(false);
        auto button = [&](const char* name) { return world->CreateObject(name)->AddComponent<Engine::Button>(); };
        auto* menu = root->AddComponent<Proto::MainMenuOptions>();
        menu->transitions = transition;
        menu->buttonGroup = world->CreateObject("Menu")->AddComponent<Engine::CanvasGroup>();
        menu->playButton = button("Play");
        menu->exitButton = button("Exit");
        menu->fader = world->CreateObject("Fader")->AddComponent<Engine::CanvasGroup>();
        // Starts clear, so that an alpha of 1 later shows that the fade ran.
        menu->fader->alpha = 0;
        root->SetActive(true);
        Step();
        return menu;
    }
    // Destroys the menu and the camera, then gives that a frame to take effect; `menu` and
    // `transition` must not be used afterwards. The buttons, groups and fader are objects of their
    // own, and OpenTitle makes new ones.
    void CloseTitle(Proto::MainMenuOptions* menu) {
        world->Destroy(&menu->Owner());
        world->Destroy(&transition->Owner());
        Step();
    }
    Engine::SceneObject* Selected() const { return Engine::EventSystem::Current()->CurrentSelected(); }

    Engine::ScreenTransition* transition = nullptr;
};

TEST_F(TitleMenu, OpensWithTheTransitionOnlyOnTheFirstVisitAndAfterAnExit) {
    Proto::MainMenuOptions* menu = OpenTitle();
    EXPECT_TRUE(transition->IsEntering()) << "the first visit opens the screen";
    EXPECT_FALSE(Proto::MainMenuOptions::firstTime);
    CloseTitle(menu);

    // Back from a game, an ending or a reset.
    menu = OpenTitle();
    EXPECT_TRUE(transition->IsOpen()) << "the screen is simply open";
    EXPECT_FALSE(transition->IsPlaying());

    menu->Exit();
    EXPECT_TRUE(transition->IsExiting());
    EXPECT_TRUE(scenes->calls.empty()) << "leaves once the screen is closed";
    Step(40);
    // The family changes before the gallery is asked for: the second entry notes the family at the
    // time of its call, and it already reads Main.
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"family Main", "GoToGallery(full) in Main"}));
    EXPECT_TRUE(Proto::MainMenuOptions::firstTime);
    CloseTitle(menu);

    // The exit left the family at Main, so it is put back before the title is entered again.
    scenes->family = SceneFamilies::Prototype;
    menu = OpenTitle();
    EXPECT_TRUE(transition->IsEntering()) << "the next entry opens with the transition again";
}

TEST_F(TitleMenu, PlayFadesOutOnceAndIgnoresPlayAndExitWhileFading) {
    Proto::MainMenuOptions* menu = OpenTitle();
    // The click starts the fade, and the two direct calls arrive while it runs. A single
    // GoToGameplay at the end shows that neither had an effect.
    menu->playButton->onClick.Invoke();
    menu->Play();
    menu->Exit();
    Step(20);
    EXPECT_TRUE(scenes->calls.empty()) << "still fading";
    Step(20);
    EXPECT_FLOAT_EQ(menu->fader->alpha, 1);
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"GoToGameplay in Prototype"}));
    EXPECT_FALSE(Proto::MainMenuOptions::firstTime) << "the exit was ignored";
}

TEST_F(TitleMenu, ExitIgnoresPlayWhileTheScreenCloses) {
    Proto::MainMenuOptions* menu = OpenTitle();
    menu->exitButton->onClick.Invoke();
    menu->Play();
    // Longer than the 40 frames that are enough for an exit in the first test, so a late effect of
    // the ignored Play would show too.
    Step(60);
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"family Main", "GoToGallery(full) in Main"}));
}

TEST_F(TitleMenu, TheButtonsRestWhileThePopupIsOpenAndPlayIsSelectedAgainAfter) {
    Proto::MainMenuOptions* menu = OpenTitle();
    Step();
    EXPECT_EQ(Selected(), &menu->playButton->Owner()) << "selected one frame after the start";
    // Moves the selection away from Play, so that finding it there at the end proves the menu
    // selected it again.
    Engine::EventSystem::Current()->SetSelected(&menu->exitButton->Owner());

    Service().NotifyPause();
    EXPECT_FALSE(menu->playButton->interactable);
    EXPECT_FALSE(menu->exitButton->interactable);
    EXPECT_FALSE(menu->buttonGroup->interactable);
    Service().NotifyUnpause();
    EXPECT_TRUE(menu->playButton->interactable);
    EXPECT_TRUE(menu->buttonGroup->interactable);
    Step();
    EXPECT_EQ(Selected(), &menu->playButton->Owner());

    CloseTitle(menu);
    Service().NotifyPause();  // a destroyed menu no longer listens
}

}  // namespace
