/*
 * Follows a narration through the shipped box: a 0.5 s start delay, the typing, a 1 s end delay,
 * the stay time and the vanish, or the wait for a choice when options are listed. Each test sends
 * E_Narrate over the event bus, steps frames of 1/60 s and reads the box's text, footer,
 * background and events. The box sets up its header, options and letterbox inside the trigger, so
 * those are checked right after Narrate(), while typing and fading need steps.
 */
#include <gtest/gtest.h>

#include "engine/Input.hpp"

#include <string>
#include <vector>

#include "NarrationFixture.hpp"
#include "engine/Time.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"
#include "services/contracts/FTUXComponent.hpp"

namespace {

using namespace NarrationTests;
using Brem::Services::E_Narrate;
using Brem::Services::Events;
using Brem::Services::NarrationBehaviour;
using Brem::Services::NarrationInteractionData;

class NarrationBoxTest : public NarrationFixture {
protected:
    NarrationBoxTest() {
        Box();
        Events::Subscribe<Brem::Services::E_VisibleCameraZone>(
            world->CreateObject("Room label"),
            std::function<void(const Brem::Services::E_VisibleCameraZone&)>(
                [this](const Brem::Services::E_VisibleCameraZone& e) { roomLabel.push_back(e.visible); }));
    }

    // True for an empty text as well, since 0 of 0 characters are then shown. The text is empty
    // during the start delay, so a test that waits from the beginning also asks for a text that is
    // not empty.
    bool FullyTyped() { return Text().maxVisibleCharacters >= Text().VisibleCharacterCount(); }
    float BackgroundAlpha() { return Box().background.Get()->Alpha(); }
    Brem::NarrativeInteractionOptionsController& Options() { return *Footer().options.Get(); }
    Brem::NarrativeInteractionOptionElementController& Option(size_t i) { return *Options().options.at(i).Get(); }
    Engine::Localize& Prompt() { return *Footer().playerInteractionMessajeKey.Get(); }

    static NarrationInteractionData Entry(const std::string& term, const std::string& prefix = "",
                                          const std::string& suffix = "") {
        NarrationInteractionData entry;
        entry.textKey = term;
        entry.prefix = prefix;
        entry.suffix = suffix;
        return entry;
    }

    // One value for each E_VisibleCameraZone heard, in order: false hides the label, true puts it
    // back.
    std::vector<bool> roomLabel;
};

TEST_F(NarrationBoxTest, AnOnlyNarrationVanishesAfterTheShowTypingOneSecondAndItsStayTime) {
    int& finished = Count<Brem::Services::E_NarrationFinished>("finished");
    Box().OnStartVanishing.AddListener([this] { order.push_back("vanishing"); });
    Box().OnEndNarrating.AddListener([this] { order.push_back("end narrating"); });
    auto request = Request("Hello there");
    request->behaviour = NarrationBehaviour::WithEvents;
    request->overrideStayTime = 0.5f;
    request->OnNarrationComplete = [this] { order.push_back("complete"); };
    Narrate(request);

    // Half a second before the first character.
    Step(29);
    // One frame short of the 30 the start delay lasts. Typing 11 characters then takes about 18
    // frames, so the limit of 60 leaves room but still catches a rate that is far too low.
    EXPECT_EQ(Text().text, "");
    const int untilTyped = StepUntil([this] { return !Text().text.empty() && FullyTyped(); });
    ASSERT_LT(untilTyped, 60) << "11 characters at 36 a second";
    EXPECT_EQ(Text().text, "Hello there");

    // Then the end delay (1 s) and the stay time (0.5 s): 90 frames, the stay's end being the
    // first frame past it.
    Step(89);
    // One frame before the 90 are over nothing has been told; two frames later, one past them, all
    // of it has.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(order.empty());
    Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"vanishing", "complete", "finished", "end narrating"}))
        << "the vanish starts and runs the completion before the box reports the narration finished";
    EXPECT_FALSE(Box().Narrating());

    // The vanish: background and panel go out together.
    StepUntil([this] { return BackgroundAlpha() == 0; }, 60);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0);
    Step(120);
    EXPECT_EQ(finished, 1);
}

TEST_F(NarrationBoxTest, AStoppedClockHoldsTheWholeNarration) {
    int& finished = Count<Brem::Services::E_NarrationFinished>("finished");
    Narrate(Request("A long text that takes a while to type out"));
    // 30 frames of delay and 10 of typing, about 6 characters, so the clock stops in the middle of
    // the text. Step() still runs frames at a time scale of 0, but no game time passes in them.
    Step(40);
    const int shown = Text().maxVisibleCharacters;
    ASSERT_GT(shown, 0);
    world->GetTime().timeScale = 0;
    Step(600);
    EXPECT_EQ(Text().maxVisibleCharacters, shown);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Box().Narrating());
    world->GetTime().timeScale = 1;
    StepUntil([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
}

// 200 characters outlast both measurements, 36 in the first second and 30 x 2 = 60 in the other,
// so the end of the text cannot cut a count short. The tolerance of 1 is for the part of a
// character left over at either end of a count.
TEST_F(NarrationBoxTest, TypingFollowsTheSlotsTextSpeedAndChangesMidText) {
    Narrate(Request(std::string(200, 'a')));
    Step(31);  // past the start delay and the first step of typing
    const int start = Text().maxVisibleCharacters;
    Step(60);
    EXPECT_NEAR(Text().maxVisibleCharacters - start, 36, 1) << "30 a second times the slot's 1.2";

    slotOptions->Set(2.0f);
    const int before = Text().maxVisibleCharacters;
    Step(60);
    EXPECT_NEAR(Text().maxVisibleCharacters - before, 60, 1) << "the new factor from the next frame on";
}

TEST_F(NarrationBoxTest, OneEntryWithoutForcedOptionsIsAPromptWithPrefixAndSuffix) {
    auto request = Request("Read me");
    request->narrationInteraction =
        std::make_shared<Brem::Services::SimplePlayerInteraction>(Entry("ui/narration/pressanykey", "[", "]"));
    Narrate(request);
    Step();
    EXPECT_TRUE(Prompt().Owner().ActiveSelf());
    EXPECT_FALSE(Options().Owner().ActiveSelf());
    EXPECT_FALSE(Footer().Visible()) << "the footer waits for the end step";
    // The box keeps the request object itself, not a copy, so a change made after it was sent
    // still reaches the narration under way.
    request->behaviour = NarrationBehaviour::Secuential;
    StepUntil([this] { return Footer().Visible(); });
    Step(60);
    EXPECT_TRUE(Footer().Owner().ActiveInHierarchy());
    EXPECT_EQ(Prompt().Target()->text, "[Press any key]");
    EXPECT_FLOAT_EQ(Footer().canvasGroup.Get()->alpha, 1);
}

TEST_F(NarrationBoxTest, OneForcedEntryIsAListOfOneOption) {
    auto request = Request("Pick");
    request->forceOptions = true;
    request->narrationInteraction =
        std::make_shared<Brem::Services::OptionInteraction>(std::vector{Entry("ui/narration/yes")});
    Narrate(request);
    // No frame has passed: the list is filled and the prompt switched off while the request is
    // handled. `options` holds the options made for the entries and not the template they are made
    // from.
    EXPECT_TRUE(Options().Owner().ActiveSelf());
    EXPECT_FALSE(Prompt().Owner().ActiveSelf());
    ASSERT_EQ(Options().options.size(), 1u);
    EXPECT_TRUE(Option(0).Owner().ActiveSelf());
    EXPECT_FALSE(Options().optionModel.Get()->Owner().ActiveSelf()) << "the template never shows";
}

TEST_F(NarrationBoxTest, SecuentialOptionsWaitForAChoiceWhichRunsItsActionAndVanishesTheBox) {
    int& finished = Count<Brem::Services::E_NarrationFinished>("finished");
    int& vanish = Count<Brem::Services::E_VanishNarration>("vanish");
    std::vector<std::string> chosen;
    auto yes = Entry("ui/narration/yes");
    // Added before the vector below copies the entries, as the interaction is built from those
    // copies and not from `yes` and `no` themselves.
    yes.onSubmit.AddListener([&] { chosen.push_back("yes"); });
    auto no = Entry("ui/narration/no");
    no.onSubmit.AddListener([&] { chosen.push_back("no"); });
    auto request = Request("Climb?");
    request->narrationInteraction = std::make_shared<Brem::Services::OptionInteraction>(std::vector{yes, no});
    Narrate(request);

    StepUntil([this] { return Footer().Visible(); });
    EXPECT_FALSE(Box().Narrating());
    Step(60);  // the footer fades in, then the first option takes the selection
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelected(), &Option(0).Owner());
    EXPECT_TRUE(Option(0).selector.Get()->Enabled()) << "the pointer shows beside the selected option";
    EXPECT_EQ(Option(1).localizeComponent.Get()->Target()->text, "No");
    Step(600);
    EXPECT_EQ(finished, 0) << "a sequential narration with options never reports itself finished";
    EXPECT_GT(BackgroundAlpha(), 0) << "the box stays until an option is chosen";

    Engine::BaseEventData submit;
    // Given straight to the second option although the first holds the selection: what counts is
    // the option submitted. Its action, the vanish event and the switching off of both options and
    // the footer all happen inside this call.
    Option(1).OnSubmit(submit);
    EXPECT_EQ(chosen, std::vector<std::string>{"no"});
    EXPECT_EQ(vanish, 1);
    EXPECT_FALSE(Option(0).Interactable());
    EXPECT_FALSE(Option(1).Interactable());
    EXPECT_FALSE(Footer().Visible());
    Option(1).OnSubmit(submit);
    Option(0).Choose();
    EXPECT_EQ(chosen.size(), 1u) << "a switched-off option does nothing";
    Step(60);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0);
    EXPECT_EQ(finished, 0);
}

TEST_F(NarrationBoxTest, TheFirstOptionTakesTheSelectionUnlessAFingerOnTheTouchControlsPointsAtThem) {
    Engine::InputSystem* input = world->AddSystem<Engine::InputSystem>();
    const struct {
        bool available;
        Brem::Services::UIInputMode mode;
        bool finger;
        bool selected;
    } cases[] = {{false, Brem::Services::UIInputMode::Bottom, true, true},
                 {true, Brem::Services::UIInputMode::Gamepad, true, true},
                 {true, Brem::Services::UIInputMode::Bottom, true, false},
                 {true, Brem::Services::UIInputMode::Transparent, true, false},
                 // Keys and pads play the touch edition too: nothing else could select an option.
                 {true, Brem::Services::UIInputMode::Transparent, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) + (c.available ? 10 : 0) + (c.finger ? 100 : 0));
        touch->available = c.available;
        touch->mode = c.mode;
        if (c.finger) input->State().Script().TouchDown(0, {5, 5});
        Engine::EventSystem::Current()->ClearSelection();
        auto request = Request("Pick one");
        request->narrationInteraction = std::make_shared<Brem::Services::OptionInteraction>(
            std::vector{Entry("ui/narration/yes"), Entry("ui/narration/no")});
        // Shows the options while the text is still on its way, so 60 frames are enough for them
        // to fade in and for the selection to be made or left alone.
        request->interactionVisible = true;
        Narrate(request);
        Step(60);
        EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelected() == &Option(0).Owner(), c.selected);
        if (c.finger) input->State().Script().TouchUp(0, {5, 5});
        Events::Trigger<Brem::Services::E_VanishNarration>();
        Step(60);
    }
}

TEST_F(NarrationBoxTest, TheRoomLabelComesBackAfterTheVanishAndAStopLeavesItHidden) {
    Narrate(Request("Hidden label"));
    EXPECT_EQ(roomLabel, std::vector<bool>{false});
    bool vanished = false;
    const int listener = Box().OnEndVanishing.AddListener([&] {
        vanished = true;
        EXPECT_EQ(roomLabel, (std::vector<bool>{false, true})) << "put back before the vanish's end is told";
    });
    StepUntil([&] { return vanished; });
    EXPECT_TRUE(vanished);
    // This listener expects the history of the first narration and refers to a local, so it must
    // not hear the vanishes that follow.
    Box().OnEndVanishing.RemoveListener(listener);

    roomLabel.clear();
    auto kept = Request("Label stays");
    kept->hideMapZone = false;
    Narrate(kept);
    StepUntil([this] { return !Box().Narrating(); });
    Step(60);
    EXPECT_TRUE(roomLabel.empty()) << "a request that keeps the label never touches it";

    Narrate(Request("Stopped"));
    // The delay and 7 characters take about 42 frames, so at 45 the box is in its end delay. A
    // stop there ends the routine without a vanish, and it is the vanish that puts the label back
    // and fades the background.
    Step(45);
    Events::Trigger<Brem::Services::E_StopNarration>();
    EXPECT_FALSE(Box().Narrating());
    Step(600);
    EXPECT_EQ(roomLabel, std::vector<bool>{false}) << "a stop puts nothing back";
    EXPECT_GT(BackgroundAlpha(), 0) << "nor fades the background";
}

TEST_F(NarrationBoxTest, ANewRequestReplacesTheOneShowingAndTheVanishFollowsTheNewOne) {
    int& finished = Count<Brem::Services::E_NarrationFinished>("finished");
    int firstCompleted = 0;
    auto first = Request("The first text, which is long enough to still be typing");
    first->OnNarrationComplete = [&] { ++firstCompleted; };
    Narrate(first);
    // The first text is 20 frames into its typing, about 12 of 55 characters. Its routine must not
    // live on beside the second one, or it would run its completion or report another finish in
    // the 600 frames below.
    Step(50);
    auto second = Request("Second");
    second->hideMapZone = false;
    Narrate(second);
    EXPECT_EQ(Box().CurrentNarrationParameters(), second);
    StepUntil([&] { return finished > 0; });
    Step(600);
    EXPECT_EQ(finished, 1) << "the first narration's routine ended with the second request";
    EXPECT_EQ(firstCompleted, 0);
    EXPECT_EQ(Text().text, "Second");
    // The one false comes from the first request. The second leaves the label alone, so its vanish
    // sends no true and the label stays hidden.
    EXPECT_EQ(roomLabel, std::vector<bool>{false}) << "what is put back is what the new request asks";
}

TEST_F(NarrationBoxTest, TheHeaderShowsOnlyForRequestsThatHaveOne) {
    auto withHeader = Request("One");
    withHeader->header = "Nettle Village";
    Narrate(withHeader);
    EXPECT_TRUE(Box().header.Get()->Enabled());
    EXPECT_EQ(Box().header.Get()->text, "Nettle Village");
    // A request without a header switches the label off and does not just empty it. Sending the
    // first request again then shows that the header depends on the request alone, not on what was
    // shown before.
    Narrate(Request("Two"));
    EXPECT_FALSE(Box().header.Get()->Enabled());
    Narrate(withHeader);
    EXPECT_TRUE(Box().header.Get()->Enabled());
}

TEST_F(NarrationBoxTest, AKeyIsTranslatedInTheCurrentLanguageWithTheCharacterNames) {
    tables.SetCurrentLanguage("es");
    auto request = std::make_shared<E_Narrate>();
    request->key = "narration/testlevel/pool";
    Narrate(request);
    // Waits out the start delay, during which the text is empty. The name comes from the fixture's
    // parameter source, so it reads Tarn in Spanish too; the sentence around it is what the
    // language changes.
    StepUntil([this] { return !Text().text.empty(); });
    EXPECT_EQ(Text().text, "Agua profunda. Tarn sabe nadar, más o menos.");

    int& finished = Count<Brem::Services::E_NarrationFinished>("finished");
    auto missing = std::make_shared<E_Narrate>();
    missing->key = "narration/nowhere";
    Narrate(missing);
    Step(40);
    EXPECT_EQ(Text().text, "") << "a term without a text shows an empty box";
    StepUntil([&] { return finished > 0; }, 200);
    EXPECT_EQ(finished, 1) << "and goes on to its end";
}

TEST_F(NarrationBoxTest, ASkippableBoxShowsTheWholeTextOnAnyKey) {
    Box().skippableNarration = true;
    Narrate(Request("Skip this long line of text please"));
    Step(35);
    ASSERT_FALSE(FullyTyped());
    PressAnyKey();
    // One frame with the key down shows the rest at once. About 3 of the 34 characters were typed,
    // so the others would have taken most of another second.
    EXPECT_TRUE(FullyTyped());
}

TEST_F(NarrationBoxTest, ABoxThatIsNotSkippableTypesOnAsIfNoKeyWerePressed) {
    Box().skippableNarration = false;
    Narrate(Request("Skip this long line of text please"));
    Step(35);
    ASSERT_FALSE(FullyTyped());
    // The key is down for a single frame, in which typing adds a character at most, so a full text
    // here could only come from a skip.
    PressAnyKey();
    EXPECT_FALSE(FullyTyped()) << "the key does not hurry the text";
    StepUntil([this] { return FullyTyped(); }, 600);
    EXPECT_TRUE(FullyTyped()) << "it is typed to its end all the same";
}

TEST_F(NarrationBoxTest, ANarrationAskingForTheLetterboxDrawsItUntilItHasVanished) {
    Engine::SceneObject* camera = world->CreateObject("Main Camera");
    camera->AddComponent<Engine::Camera>();
    camera->AddComponent<Engine::CameraRig>();
    auto* bars = camera->AddComponent<Brem::LetterboxController>();
    std::vector<bool> drawn;
    bars->OnLetterboxAction.Add([&drawn](bool on) { drawn.push_back(on); });
    Step();
    // Without the flag the controller is told nothing, neither on nor off. With it, true comes
    // inside Narrate() and false by the time the vanish has ended, so the bars frame the fade as
    // well.
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        drawn.clear();
        auto request = Request("Between the bars");
        request->useLetterBox = asked;
        Narrate(request);
        EXPECT_EQ(drawn, asked ? std::vector<bool>{true} : std::vector<bool>{}) << "drawn as the box shows";
        bool vanished = false;
        const int listener = Box().OnEndVanishing.AddListener([&] { vanished = true; });
        StepUntil([&] { return vanished; });
        Box().OnEndVanishing.RemoveListener(listener);
        ASSERT_TRUE(vanished);
        EXPECT_EQ(drawn, asked ? (std::vector<bool>{true, false}) : std::vector<bool>{}) << "taken away after";
    }
}

}  // namespace

namespace {

TEST_F(NarrationBoxTest, TheFirstVanishSendsTheBoxsFirstTimeStep) {
    // As on the game's first launch, when the funnel runs.
    Brem::Services::FTUXFunnelState::Set(Brem::Services::FTUXPlayerDataStates::FirstTime);
    // The component sits on the box's own object, but the box finds it through its FTUX field. It
    // is sent as the box vanishes, not as it shows.
    auto* step = Box().Owner().AddComponent<Brem::Services::FTUXComponent>();
    step->eventType = Brem::Services::FTUXEventTypes::LeaveBed;
    Box().FTUX = step;
    std::vector<Brem::Services::FTUXEventTypes> sent;
    Events::Subscribe<Brem::Services::E_FTUX>(world->CreateObject("Funnel"),
                                              std::function<void(const Brem::Services::E_FTUX&)>(
                                                  [&](const Brem::Services::E_FTUX& e) { sent.push_back(e.type); }));
    Narrate(Request("Up you get."));
    // 90 frames, while the delay, 11 characters and the end delay take about 108, so the box is
    // still on show.
    StepSeconds(1.5);
    EXPECT_TRUE(sent.empty()) << "not while it shows";
    StepUntil([&] { return !sent.empty(); }, 600);
    EXPECT_EQ(sent, std::vector{Brem::Services::FTUXEventTypes::LeaveBed});
    Narrate(Request("Again."));
    // The second narration needs about 1.7 s for its delay, typing and end delay, so 5 s take it
    // well past them. The first vanish has used the step up, and no second event arrives.
    StepSeconds(5);
    EXPECT_EQ(sent.size(), 1u) << "a funnel step is sent once";
}

}  // namespace
