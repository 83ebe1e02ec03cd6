/*
 * Checks how a speech balloon starts, holds and hides as colliders enter and leave a talker's
 * area. The tests call the trigger handlers by hand and then advance the world with Step, because
 * a talker's own state changes inside the call while the balloon is read only after some steps.
 * Talkers in a test share one balloon, so a later message takes the place of an earlier one. The
 * last two tests cover the balloon that spells out keys from the input layout, and the narration
 * tools, whose results are read from the console.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NarrationFixture.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/balloons/ControlerDisplayChat.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "presentation/narration/NarrationDebugComponents.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"

namespace {

using namespace NarrationTests;
using Brem::ChatManager;
using Brem::DisplayChat;

// The hero starts with a collider only. Tests that send him into an area first give him the Player
// layer and a Character, which the passer-by never gets.
class DisplayChatTest : public NarrationFixture {
protected:
    DisplayChatTest() {
        // Test bodies look this name up with NameToLayer, so it has to be set before they run.
        Engine::LayerMask::SetLayerName(12, "Player");
        Engine::SceneObject* cam = world->CreateObject("Main Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<Engine::Camera>();
        balloon = Engine::Templates::Instantiate("UI/SpeechBalloon")->GetComponent<ChatManager>();
        hero = world->CreateObject("Hero");
        hero->AddComponent<Engine::BoxCollider2D>();
        passer = world->CreateObject("Passer-by")->AddComponent<Engine::BoxCollider2D>();
        Step();
    }

    /// A talker: a speaker's sprite and its balloon area.
    template <class T = DisplayChat> T* Talker(const std::string& name, const std::string& term) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->AddComponent<Engine::SpriteRenderer>()->sprite = Engine::Sprites::Solid(8, 8, Engine::Color32(9, 9, 9, 255));
        T* chat = o->AddComponent<T>();
        // Tests that use a fixed text or a key of their own pass an empty term here.
        chat->localizedString = term;
        return chat;
    }
    // Handing this collider to a trigger handler stands for the hero crossing the edge of the
    // area, so no test has to move him.
    Engine::Collider2D& HeroCollider() { return *hero->GetComponent<Engine::BoxCollider2D>(); }
    std::string Shown() { return balloon->text.Get()->text; }

    // Layer names are static state that outlives the world of one test, so they are put back here.
    ~DisplayChatTest() override { Engine::LayerMask::ResetToDefaults(); }

    ChatManager* balloon = nullptr;
    Engine::SceneObject* hero = nullptr;
    Engine::BoxCollider2D* passer = nullptr;
};

TEST_F(DisplayChatTest, TheSpeakerTalksWhileTheHeroStandsInsideAndHushesWhenHeLeaves) {
    auto* sign = Talker("Sign", "balloons/signpost/village");
    hero->SetLayer(Engine::LayerMask::NameToLayer("Player"));
    hero->AddComponent<Stridekit::Character>();

    // The 12 steps give a balloon time to appear, so its absence afterwards means that the
    // passer-by started none.
    sign->OnTriggerEnter2D(*passer);
    Step(12);
    EXPECT_FALSE(balloon->Displaying()) << "only the hero starts a balloon";

    sign->OnTriggerEnter2D(HeroCollider());
    // Both fields change within the handler, before any step has run; the balloon itself is
    // checked 12 steps later.
    EXPECT_TRUE(sign->visible);
    EXPECT_EQ(sign->numberOfPlays, 1);
    Step(12);
    EXPECT_TRUE(balloon->Displaying());
    EXPECT_EQ(Shown(), "Nettle Village. Mind the nettles.");
    EXPECT_EQ(balloon->LineOrigin(), &sign->Owner());
    EXPECT_EQ(sign->GetChatData()->StoredMessage(), "Key://balloons/signpost/village");

    sign->OnTriggerEnter2D(HeroCollider());
    EXPECT_EQ(sign->numberOfPlays, 1) << "already showing";

    sign->OnTriggerExit2D(HeroCollider());
    EXPECT_FALSE(sign->visible);
    Step();
    EXPECT_FALSE(balloon->Displaying()) << "no reading time: it hides as soon as he leaves";
}

/// A requirement the test answers.
class Answer : public Brem::ITriggerRequirement {
public:
    explicit Answer(bool holds) : holds_(holds) {}
    bool CheckRequirement() override { return holds_; }

private:
    bool holds_;
};

// The requirements combine as a logical "and": an empty list lets the speaker talk, and one false
// answer is enough to keep him quiet, as {true, false} shows. A refused visit is not counted in
// numberOfPlays.
TEST_F(DisplayChatTest, TheSpeakerTalksOnlyWhenEveryRequirementHolds) {
    hero->SetLayer(Engine::LayerMask::NameToLayer("Player"));
    hero->AddComponent<Stridekit::Character>();
    struct Case {
        std::vector<bool> answers;
        bool talks;
    };
    const Case cases[] = {{{}, true}, {{true}, true}, {{false}, false}, {{true, false}, false}, {{true, true}, true}};
    int n = 0;
    for (const Case& c : cases) {
        // The number is read before the next line raises it, so the trace and the talker's name
        // agree. A new talker for each case also starts its count of plays from zero.
        SCOPED_TRACE(n);
        auto* sign = Talker("Sign " + std::to_string(n++), "balloons/signpost/village");
        for (bool holds : c.answers) sign->chatRequirements.push_back(std::make_shared<Answer>(holds));
        sign->OnTriggerEnter2D(HeroCollider());
        Step(12);
        EXPECT_EQ(balloon->Displaying(), c.talks);
        EXPECT_EQ(sign->numberOfPlays, c.talks ? 1 : 0);
        // The cases share one balloon, so it must be gone before the next one starts, or a refused
        // case would still find it displayed.
        sign->OnTriggerExit2D(HeroCollider());
        Step(12);
        EXPECT_FALSE(balloon->Displaying());
    }
}

TEST_F(DisplayChatTest, APlayOnceBalloonTalksOnceAndStaysReadableAfterTheHeroLeaves) {
    hero->SetLayer(Engine::LayerMask::NameToLayer("Player"));
    hero->AddComponent<Stridekit::Character>();
    auto* fisher = Talker("Fisher", "balloons/npc/fisher");
    fisher->playOnce = true;
    fisher->OnTriggerEnter2D(HeroCollider());
    // "Key://balloons/npc/fisher": 25 characters stored, 0.15 s each and a second more.
    EXPECT_NEAR(fisher->GetChatData()->TimeReading(), 4.75f, 1e-4);
    // Reading time runs from the start of the balloon, not from the exit. At 60 steps to a second,
    // 60 + 210 steps make 4.5 s, still short of 4.75, and 20 more make about 4.83, just past it.
    Step(60);
    fisher->OnTriggerExit2D(HeroCollider());
    Step(60 * 3 + 30);
    EXPECT_TRUE(balloon->Displaying());
    Step(20);
    EXPECT_FALSE(balloon->Displaying());
    fisher->OnTriggerEnter2D(HeroCollider());
    Step(12);
    EXPECT_FALSE(balloon->Displaying()) << "a playOnce balloon talks at the first visit only";

    auto* timed = Talker("Timed", "balloons/npc/oldman");
    timed->playOnce = true;
    // The override replaces the time worked out from the length, which for this 25-character
    // stored key would again be 4.75.
    timed->overridePlayOnceTime = 2;
    EXPECT_FLOAT_EQ(timed->GetChatData()->TimeReading(), 2);
}

TEST_F(DisplayChatTest, LeavingAnAreaWhoseMessageWasReplacedHidesTheBalloonAtOnce) {
    hero->SetLayer(Engine::LayerMask::NameToLayer("Player"));
    hero->AddComponent<Stridekit::Character>();
    auto* first = Talker("First", "balloons/signpost/village");
    auto* second = Talker("Second", "balloons/signpost/rope");
    // As a playOnce balloon the second message has a reading time: 28 stored characters give 28 *
    // 0.15 + 1 = 5.2 s. Only about half a second of it has passed when the hero leaves the first
    // area, so the hiding cannot come from the time running out.
    second->playOnce = true;
    first->OnTriggerEnter2D(HeroCollider());
    Step(12);
    second->OnTriggerEnter2D(HeroCollider());
    Step(30);
    EXPECT_EQ(Shown(), "Ropes: climb at your own risk.");
    first->OnTriggerExit2D(HeroCollider());
    Step();
    EXPECT_FALSE(balloon->Displaying()) << "not its message any more: hidden at once, read or not";
}

TEST_F(DisplayChatTest, SwitchedOffBalloonsStartNothingAndADisabledAreaHidesItsMessage) {
    hero->SetLayer(Engine::LayerMask::NameToLayer("Player"));
    hero->AddComponent<Stridekit::Character>();
    auto* sign = Talker("Sign", "balloons/signpost/village");
    ChatManager::SetEnabled(false);
    sign->OnTriggerEnter2D(HeroCollider());
    EXPECT_FALSE(sign->visible);
    // The refused enter left visible false, so the next one counts as a first visit and not as a
    // repeat.
    ChatManager::SetEnabled(true);
    sign->OnTriggerEnter2D(HeroCollider());
    Step(12);
    ASSERT_TRUE(balloon->Displaying());
    // No exit is sent here: disabling the component has to hide the message by itself.
    sign->SetEnabled(false);
    Step();
    EXPECT_FALSE(balloon->Displaying());
}

TEST_F(DisplayChatTest, AFixedTextAndItsChangesReachTheShownMessage) {
    auto* chat = Talker("Crier", "");
    chat->useString = true;
    chat->textToDisplay = "Hear ye!";
    EXPECT_EQ(chat->GetChatData()->Message(), "Hear ye!");
    chat->SetTextToDisplay("Hear ye, hear ye!");
    EXPECT_EQ(chat->GetChatData()->Message(), "Hear ye, hear ye!");
    // Without a speaker the talker's own object is the requester; a speaker, once set, takes its
    // place.
    EXPECT_EQ(chat->GetRequester(), &chat->Owner());
    chat->speaker = hero;
    EXPECT_EQ(chat->GetRequester(), hero);
}

TEST_F(DisplayChatTest, TheKeyBalloonNamesTheKeysOfTheLayoutAndFollowsItsChanges) {
    // Each inner list holds the names for one action, and the text uses the first of them: {"z",
    // "space"} reads as Z. The pair for walking is named as a group, the arrow keys here and WASD
    // for "a" and "d" below.
    input->actions = {{"left arrow", "right arrow"}, {"z", "space"}, {"x"}, {"escape"}};
    auto* tutorial = Talker<Brem::ControlerDisplayChat>("Tutorial", "");
    tutorial->key = "balloons/tutorial/controls";
    Step();
    EXPECT_TRUE(tutorial->useString);
    EXPECT_EQ(tutorial->GetChatData()->Message(),
              "Walk with the arrow keys, jump with Z, punch with X. Escape pauses.");

    input->actions = {{"a", "d"}, {"k"}, {"j"}, {"p"}};
    // The change of layout is announced by hand once the lists are replaced. The language switch
    // after it needs no such event.
    input->layoutChanged.Invoke(input->actions);
    EXPECT_EQ(tutorial->GetChatData()->Message(), "Walk with WASD, jump with K, punch with J. P pauses.");
    tables.SetCurrentLanguage("es");
    EXPECT_EQ(tutorial->GetChatData()->Message(), "Anda con WASD, salta con K, golpea con J. P pausa.");
}

TEST_F(DisplayChatTest, TheNarrationToolsRaiseTheirRequestsAndWriteWhatHappens) {
    Box();
    auto* tool = world->CreateObject("Narration tool")->AddComponent<Brem::NarrativeTest>();
    tool->text = "Testing";
    auto* options = world->CreateObject("Options tool")->AddComponent<Brem::NarrativeOptionsTest>();
    options->narrationExample = "Which one?";
    options->data.resize(3);
    // The three options share one text, so only their position can tell them apart in the console.
    for (auto& entry : options->data) entry.textKey = "ui/narration/yes";
    Step();
    tool->Test();
    StepUntil([this] { return console.Count("Narration finished") > 0; });
    EXPECT_EQ(console.Count("Narration finished"), 1u);
    options->TriggerNarration();
    StepUntil([this] { return Footer().Visible(); });
    Step(60);
    Engine::BaseEventData submit;
    // The index counts from 0 and the console line from 1, so at(2) must write "Option 3".
    Footer().options.Get()->options.at(2).Get()->OnSubmit(submit);
    EXPECT_EQ(console.Count("Option 3"), 1u);
    EXPECT_EQ(console.Count("Option 1"), 0u);
}

}  // namespace
