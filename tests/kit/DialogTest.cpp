/*
 * Tests a dialog whose text is typed out over time: its typing speed, hurrying and closing by a
 * press, automatic hiding, placement and the typer's choice of input. The fixture builds a sign
 * with a hidden panel that holds the typed label. Showing the dialog activates the panel, and from
 * then on stepped frames drive the typing and the timers. Presses last one frame, and the tests
 * count that frame in their timing.
 */
#include <gtest/gtest.h>

#include <string>

#include "KitFixture.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/ui/UIDialog.hpp"
#include "kit/ui/UIDialogTyper.hpp"

using namespace Stridekit;
using namespace Stridekit::Extras;
using KitTests::FakeInput;

namespace {

const std::string kForty = "abcdefghij abcdefghij abcdefghij abcdefg";  // 40 characters

/// Opens the dialog when the player presses action, as a sign the player reads does.
class Opener : public Engine::Component {
public:
    Engine::Handle<UIDialog> dialog;
    Engine::Handle<FakeInput> input;

protected:
    void Update() override {
        // The Visible check leaves a press on an open dialog to the typer, which can then close
        // it.
        if (input->action == ButtonState::DOWN && !dialog->Visible()) dialog->ShowDialog();
    }
};

class DialogTest : public KitTests::KitFixture {
protected:
    DialogTest() {
        input = Object("Input")->AddComponent<FakeInput>();
        Step();
    }

    /// A sign with a dialog whose panel holds a typed text; the panel is hidden until shown.
    UIDialog* Sign(const std::string& text, float autoHide = 0, bool withInput = true) {
        Engine::SceneObject* sign = Object("Sign", {4, 2});
        Engine::SceneObject* panel = Object("Panel");
        Engine::SceneObject* label = Object("Text");
        panel->GetTransform().SetParent(&sign->GetTransform());
        label->GetTransform().SetParent(&panel->GetTransform());
        world->BeginBatch();
        auto* l = label->AddComponent<Engine::TextLabel>();
        l->text = text;
        // Kept in the fixture for the checks; another call replaces it, so it refers to the latest
        // sign.
        typer = label->AddComponent<UIDialogTyper>();
        if (withInput) typer->input = input;
        auto* dialog = sign->AddComponent<UIDialog>();
        dialog->target = panel;
        dialog->autoHideTime = autoHide;
        world->EndBatch();
        // Hidden only after the batch has ended, so the components are added while the panel is
        // still active.
        panel->SetActive(false);
        return dialog;
    }
    int Shown() const { return typer->text->maxVisibleCharacters; }
    // Holds the chosen button DOWN for exactly one frame and then releases it, so that a single
    // press cannot count twice.
    void Press(ButtonState FakeInput::*button = &FakeInput::jump) {
        input->*button = ButtonState::DOWN;
        Step();
        input->*button = ButtonState::NONE;
    }

    FakeInput* input = nullptr;
    UIDialogTyper* typer = nullptr;
};

TEST_F(DialogTest, FortyCharactersTypeInFiveSeconds) {
    UIDialog* dialog = Sign(kForty);
    dialog->ShowDialog();
    EXPECT_TRUE(dialog->Visible());
    EXPECT_TRUE(dialog->target->ActiveSelf());
    EXPECT_EQ(typer->dialogString, kForty);
    Step(Frames(1));
    EXPECT_NEAR(Shown(), 8, 1) << "8 characters a second";
    // Now 4.8 s in all, about 38 characters at 8 a second; the next step passes the 5 s that 40
    // characters need.
    Step(Frames(3.8f));
    EXPECT_FALSE(typer->Complete());
    EXPECT_LT(Shown(), 40);
    Step(Frames(0.3f));
    EXPECT_TRUE(typer->Complete());
    // The number of visible characters may run past the length of the text, so this is not an
    // equality.
    EXPECT_GE(Shown(), 40);
    EXPECT_TRUE(dialog->Visible()) << "without a press or a time it stays";
}

TEST_F(DialogTest, AJumpTypesTheRestAtTheFasterRateAndALaterOneCloses) {
    UIDialog* dialog = Sign(kForty);
    dialog->ShowDialog();
    // One frame short of a second because Press steps a frame itself. About 8 characters are typed
    // by then, leaving 32.
    Step(Frames(1) - 1);
    Press();
    EXPECT_TRUE(typer->isFastForward);
    EXPECT_TRUE(dialog->Visible()) << "a press while typing only speeds it up";
    // 1.25 s must not be enough for the remaining 32 characters but 1.4 s must be, which puts the
    // faster rate at about 23 to 26 a second, roughly three times the normal 8.
    Step(Frames(1.25f));
    EXPECT_FALSE(typer->Complete());
    Step(Frames(0.15f));
    EXPECT_TRUE(typer->Complete()) << "the other 32 characters in about 1.3 s";
    Step(Frames(1));
    EXPECT_TRUE(dialog->Visible());
    Press(&FakeInput::action);
    EXPECT_FALSE(dialog->Visible()) << "the press after the text is complete closes it";
    EXPECT_FALSE(dialog->target->ActiveSelf());
}

TEST_F(DialogTest, AutoHideClosesEvenWhenTheTextIsNotComplete) {
    // 80 characters would take 10 s, so the hide after 3 s falls in the middle of the typing.
    UIDialog* dialog = Sign(kForty + kForty, 3);
    dialog->ShowDialog();
    Step(Frames(2.9f));
    EXPECT_TRUE(dialog->Visible());
    Step(Frames(0.2f));
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(typer->Complete());
}

TEST_F(DialogTest, AReShownDialogDoesNotCloseOnThePressThatOpenedIt) {
    // Made first, the opener runs before the typer in each frame: the typer, shown by the
    // opener, then still meets the opening press in the same frame.
    auto* opener = Object("Opener")->AddComponent<Opener>();
    UIDialog* dialog = Sign("Hi!");
    opener->dialog = dialog;
    opener->input = input;
    Press(&FakeInput::action);
    ASSERT_TRUE(dialog->Visible());
    // Three characters at 8 a second take under half a second, so the text is complete when the
    // next press comes.
    Step(Frames(1));
    EXPECT_TRUE(dialog->Visible()) << "the first show types first";
    // The opener runs first and finds the dialog still visible, so it does nothing, and the typer
    // then closes it. In the opposite order the opener would show it again on the same press.
    Press(&FakeInput::action);
    ASSERT_FALSE(dialog->Visible());

    Press(&FakeInput::action);
    EXPECT_TRUE(dialog->Visible());
    EXPECT_TRUE(typer->Complete()) << "shown again, the whole text shows at once";
    Step(Frames(0.5f));
    EXPECT_TRUE(dialog->Visible()) << "not closed by the press that opened it";
    Press();
    EXPECT_FALSE(dialog->Visible()) << "the next press closes it";
}

TEST_F(DialogTest, ShowingAgainRestartsTheAutoHide) {
    UIDialog* dialog = Sign("Hello", 1);
    dialog->ShowDialog();
    Step(Frames(0.8f));
    // Shown again at 0.8 s, the dialog has to last until 1.8 s: it is still there at 1.6 s and
    // gone at 1.9 s.
    dialog->ShowDialog();
    Step(Frames(0.8f));
    EXPECT_TRUE(dialog->Visible()) << "one second from the second show";
    Step(Frames(0.3f));
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(DialogTest, TheDialogFollowsItsPointOnlyWhenAsked) {
    for (bool follow : {true, false}) {
        UIDialog* dialog = Sign("Hey");
        dialog->updateWorldPositionEachFrame = follow;
        Engine::SceneObject* npc = Object("Npc", {1, 1});
        dialog->ShowDialog(&npc->GetTransform());
        EXPECT_EQ(dialog->target->GetTransform().Position2D(), Engine::Vec2(1, 1));
        npc->GetTransform().SetPosition({6, 3, 0});
        Step();
        EXPECT_EQ(dialog->target->GetTransform().Position2D(), follow ? Engine::Vec2(6, 3) : Engine::Vec2(1, 1))
            << "follow " << follow;
        dialog->HideDialog();
        // Shown without a point, so the dialog has to use the one it was given before, at the
        // place the npc has now. That holds whether or not it follows each frame.
        dialog->ShowDialog();
        EXPECT_EQ(dialog->target->GetTransform().Position2D(), Engine::Vec2(6, 3)) << "the kept point is used again";
    }
}

TEST_F(DialogTest, ATyperWithoutInputTypesButCannotBeHurriedOrClosed) {
    UIDialog* dialog = Sign("abcdefgh", 0, /*withInput*/ false);
    // With the only input in the scene switched off before the dialog is shown, the typer has none
    // to find.
    input->Owner().SetActive(false);
    dialog->ShowDialog();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "UIDialogType could not find input"));
    Press();
    Step(Frames(1.1f));
    EXPECT_TRUE(typer->Complete()) << "at the normal speed";
    EXPECT_FALSE(typer->isFastForward);
    Press();
    // With no automatic hide and no input, nothing closes the dialog.
    EXPECT_TRUE(dialog->Visible());
}

TEST_F(DialogTest, TheTyperTakesTheInputOfTheScenesCharacter) {
    KitTests::Hero hero = MakeHero();
    auto* heroInput = hero.object->AddComponent<FakeInput>();
    hero.character->input = heroInput;
    UIDialog* dialog = Sign("ab", 0, /*withInput*/ false);
    dialog->ShowDialog();
    // The scene holds two inputs, the fixture's own and the hero's; the typer must take the one
    // its character refers to.
    EXPECT_EQ(typer->input.Get(), heroInput);
}

}  // namespace
