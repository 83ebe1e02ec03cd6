/*
 * Exercises three kinds of popup: a confirmation panel with accept and cancel buttons, a
 * controller that slides a panel in over a shadow, and the platform dialogs for controller
 * connection and text entry. The confirmation tests share a fixture that builds the panel by hand;
 * they hand it data, display it, press or cancel, then read a log of the actions and the state of
 * its canvas group. The sliding popup builds its own small scene, because it has to be filled in
 * before it wakes. The platform test needs no scene and judges the providers by their callbacks
 * and by the captured console.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/PopupController.hpp"
#include "menus/frontend/PopupPanel.hpp"
#include "menus/input/ControllerConnectionPopupProviders.hpp"
#include "menus/input/VirtualKeyboardProviders.hpp"

namespace {

using namespace Brem;

/// A confirmation panel as the title screen's quit question has it.
class PopupPanelTest : public MenusTest::MenusFixture {
protected:
    // Builds the panel in code in place of a scene file. The event system is there because the
    // panel's focus is read back through EventSystem::Current().
    PopupPanelTest() {
        world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        Engine::SceneObject* root = world->CreateObject("Canvas");
        root->AddComponent<Engine::Canvas>();
        Engine::SceneObject* p = world->CreateObject("Popup");
        p->GetTransform().SetParent(&root->GetTransform(), false);
        group = p->AddComponent<Engine::CanvasGroup>();
        auto* tween = p->AddComponent<Engine::TweenAnimation>();
        // With autoPlay off the tween waits to be started, so a playing tween later in a test is
        // the result of Display.
        tween->autoPlay = false;
        tween->duration = 0.5f;
        tween->endFloat = 1;
        panel = p->AddComponent<PopupPanel>();
        panel->tween = tween;
        panel->acceptButton = Child(*p, "Accept")->AddComponent<Engine::Button>();
        panel->cancelButton = Child(*p, "Cancel")->AddComponent<Engine::Button>();
        panel->acceptText = Label(*p, "AcceptText");
        panel->cancelText = Label(*p, "CancelText");
        panel->description = Label(*p, "Description");
        // One frame runs here so that the new components are past their first frame before a test
        // body uses them.
        Step();
    }
    Engine::SceneObject* Child(Engine::SceneObject& parent, const char* name) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetParent(&parent.GetTransform(), false);
        o->AddComponent<Engine::RectTransform>();
        o->AddComponent<Engine::UIImage>();
        return o;
    }
    // Hands back the Localize component and not the label, since the panel is given localization
    // terms and the tests compare those terms, not the translated text.
    Engine::Localize* Label(Engine::SceneObject& parent, const char* name) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetParent(&parent.GetTransform(), false);
        o->AddComponent<Engine::TextLabel>();
        return o->AddComponent<Engine::Localize>();
    }
    // The actions hold the log by reference and the tag by value, so the log must outlive every
    // press while a temporary tag is fine. With the tag "q", accepting appends "q accept" and
    // cancelling appends "q cancel".
    PopupPanelData Question(std::vector<std::string>& log, const std::string& tag) {
        return PopupPanelData{{[&log, tag] { log.push_back(tag + " accept"); }, "menu/yes"},
                              {[&log, tag] { log.push_back(tag + " cancel"); }, "menu/no"},
                              "menu/quit"};
    }

    // Both point at components of scene objects that the world created, so the fixture must not
    // delete them.
    PopupPanel* panel = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

// SetData has to replace the listeners of the previous call, not add to them. If the first pair
// stayed attached, one press would log "first accept" as well as "second accept", and a reused
// panel would run the actions of old questions.
TEST_F(PopupPanelTest, SettingTheDataTwiceRunsOnlyTheLatestActionsOncePerClick) {
    std::vector<std::string> log;
    panel->SetData(Question(log, "first"));
    panel->SetData(Question(log, "second"));
    EXPECT_EQ(panel->acceptButton->onClick.ListenerCount(), 1u);
    EXPECT_EQ(panel->cancelButton->onClick.ListenerCount(), 1u);
    panel->acceptButton->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"second accept"}));
    EXPECT_EQ(panel->description->term, "menu/quit");
    EXPECT_EQ(panel->acceptText->term, "menu/yes");
    EXPECT_EQ(panel->cancelText->term, "menu/no");
}

// The two answers differ on purpose: accepting only runs its action and leaves the group
// interactable, while cancelling runs its action and also closes the panel. An accept action that
// wants the panel gone has to see to that itself.
TEST_F(PopupPanelTest, AcceptLeavesThePanelOpenAndCancelClosesIt) {
    std::vector<std::string> log;
    panel->SetData(Question(log, "q"));
    panel->Display();
    Step(40);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelected(), &panel->cancelButton->Owner())
        << "the safe choice has the focus";
    panel->acceptButton->Press();
    EXPECT_TRUE(group->interactable);
    // Called directly and not through the button, so closing does not depend on a click. The
    // checks below follow without a step, which means the group must stop taking input at once and
    // not when some animation ends.
    panel->Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"q accept", "q cancel"}));
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    Step(40);
    // Reopening is checked without a step as well: Display itself must make the group interactable
    // again and restart the tween, although both have been through a full open and close.
    panel->Display();
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(panel->tween->IsPlaying()) << "the show animation plays again from the start";
}

class PopupControllerTest : public MenusTest::MenusFixture {};

TEST_F(PopupControllerTest, ShowSlidesThePanelInAndHideTakesItAwayAgain) {
    Engine::SceneObject* root = world->CreateObject("Canvas");
    root->AddComponent<Engine::Canvas>();
    root->SetActive(false);  // set up as a scene file would, before it wakes
    Engine::SceneObject* shadowObject = world->CreateObject("Shadow");
    shadowObject->GetTransform().SetParent(&root->GetTransform(), false);
    auto* shadow = shadowObject->AddComponent<Engine::UIImage>();
    Engine::SceneObject* panelObject = world->CreateObject("Panel");
    panelObject->GetTransform().SetParent(&root->GetTransform(), false);
    auto* rect = panelObject->AddComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({10, -20});
    auto* popup = root->AddComponent<PopupController>();
    // Both fields must be set while the root is still inactive, because waking works on the panel:
    // it adds the canvas group and records the resting position that Show later returns to.
    popup->backgroundShadow = shadow;
    popup->panel = rect;
    root->SetActive(true);
    Step();
    // Waking gives the panel a canvas group of its own and keeps its place.
    EXPECT_NE(panelObject->GetComponent<Engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(popup->OriginalPanelPosition(), (Engine::Vec2{10, -20}));

    popup->Show();
    // Sixty frames are enough for the slide to finish, so the panel is back at its recorded y of
    // -20 and the shadow has settled at an alpha of 0.75, not at full opacity.
    Step(60);
    EXPECT_TRUE(panelObject->ActiveSelf() && shadowObject->ActiveSelf());
    EXPECT_NEAR(rect->AnchoredPosition().y, -20, 1e-3);
    EXPECT_NEAR(shadow->GetColor().a, 0.75f, 1e-3);
    popup->Hide();
    Step(30);
    // Hiding ends by deactivating both objects, not merely by moving them. The position can still
    // be read then: the panel stops at y 30, which is 50 above its resting -20.
    EXPECT_FALSE(panelObject->ActiveSelf());
    EXPECT_FALSE(shadowObject->ActiveSelf());
    EXPECT_NEAR(rect->AnchoredPosition().y, 30, 1e-3);
}

// The null providers must stay silent, while the console ones, created on a platform that is not
// theirs, warn and then act like the null ones.
TEST(PlatformPopupsTest, TheNullDialogAndKeyboardDoNothingAndTheConsoleOnesWarn) {
    Engine::ConsoleCapture console;
    Services::DummyControllerConnectionPopupProvider popup;
    for (int frame = 0; frame < 3; ++frame) popup.Show();
    bool closed = false;
    Services::DummyVirtualKeyboardProvider keyboard;
    keyboard.Open("name", 12, [&](std::string) { closed = true; });
    EXPECT_FALSE(closed);
    // This has to be checked before the console providers are created, because their warnings land
    // in the same capture.
    EXPECT_FALSE(console.Contains("incompatible platform"));
    // Nothing is called on this provider, so its warning must come from construction alone.
    Services::RemapSwitchAppletControllerConnectionPopupProvider applet;
    Services::SwitchVirtualKeyboardProvider switchKeyboard;
    // The fallback keyboard never calls back, so code that opens it must not wait for the callback
    // in order to go on.
    switchKeyboard.Open("", 1, [&](std::string) { closed = true; });
    EXPECT_FALSE(closed);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "RemapSwitchAppletControllerConnectionPopupProvider in incompatible platform! Using "
                                 "DummyControllerConnectionPopupProvider insthead"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "SwitchVirtualKeyboardProvider in incompatible platform! Using "
                                 "DummyVirtualKeyboardProvider insthead"));
}

}  // namespace
