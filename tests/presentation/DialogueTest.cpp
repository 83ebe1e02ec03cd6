#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NarrationFixture.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/dialogue/Dialogue.hpp"
#include "presentation/dialogue/DialogueCommand.hpp"
#include "presentation/dialogue/DialogueSystem.hpp"
#include "presentation/dialogue/NarrativeDialogController.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"

namespace {

using namespace NarrationTests;
using Brem::Dialogue;
using Brem::Response;
using Brem::Services::E_Dialogue;
using Brem::Services::E_Narrate;
using Brem::Services::Events;

/// Writes its name into a shared list when it runs.
class RecordingCommand : public Brem::DialogueCommand {
public:
    RecordingCommand(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Execute() override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class DialogueTest : public NarrationFixture {
protected:
    DialogueTest() {
        Box();
        dialog = Box().Owner().GetComponent<Brem::NarrativeDialogController>();
        Events::Subscribe<E_Narrate>(
            world->CreateObject("Narrations"),
            std::function<void(const std::shared_ptr<E_Narrate>&)>(
                [this](const std::shared_ptr<E_Narrate>& e) { order.push_back("narrate " + e->key.value_or("")); }));
    }

    std::shared_ptr<Dialogue> Line(const std::string& term, std::vector<std::shared_ptr<Response>> answers = {}) {
        auto line = std::make_shared<Dialogue>();
        line->text = term;
        line->responses = std::move(answers);
        return line;
    }
    std::shared_ptr<Response> Answer(const std::string& term, std::shared_ptr<Dialogue> next,
                                     const std::string& command = "") {
        auto answer = std::make_shared<Response>();
        answer->text = term;
        answer->Next = std::move(next);
        if (!command.empty()) answer->action = std::make_shared<RecordingCommand>(order, command);
        return answer;
    }
    void Play(std::shared_ptr<Dialogue> first) {
        auto request = std::make_shared<E_Dialogue>();
        request->dialogue = std::move(first);
        Events::Trigger<E_Dialogue>(request);
    }
    Brem::NarrativeInteractionOptionElementController& Option(size_t i) {
        return *Footer().options.Get()->options.at(i).Get();
    }
    void Choose(size_t i) {
        Engine::BaseEventData submit;
        Option(i).OnSubmit(submit);
    }
    std::string PromptText() { return Footer().playerInteractionMessajeKey.Get()->Target()->text; }

    Brem::NarrativeDialogController* dialog = nullptr;
};

TEST_F(DialogueTest, AOneLineDialogueEndsOnTheFirstKeyAfterItsPrompt) {
    int& narrated = Count<Brem::Services::E_NarrationFinished>("narration finished");
    int& finished = Count<Brem::Services::E_DialogueFinished>("dialogue finished");
    auto line = Line("dialogue/oldman/shrug");
    line->OnNextStepCommand = std::make_shared<RecordingCommand>(order, "next step");
    Play(line);
    EXPECT_TRUE(dialog->Listening());

    StepUntil([&] { return narrated > 0; });
    EXPECT_EQ(Text().text, "Suit yourself. She has been there for years anyway.");
    EXPECT_TRUE(dialog->endWithInput);
    Step(60);
    EXPECT_TRUE(Footer().Visible());
    EXPECT_EQ(PromptText(), "[Press any key]");
    EXPECT_EQ(finished, 0);

    order.clear();
    PressAnyKey();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"next step", "dialogue finished"}))
        << "the line's command runs in the vanish, before the dialogue is reported over";
    EXPECT_FALSE(dialog->Listening());
    PressAnyKey();
    Step(120);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(narrated, 1);
}

TEST_F(DialogueTest, AChosenAnswerRunsItsCommandBeforeTheNextLineIsAskedFor) {
    int& narrated = Count<Brem::Services::E_NarrationFinished>("narration finished");
    int& finished = Count<Brem::Services::E_DialogueFinished>("dialogue finished");
    auto thanks = Line("dialogue/oldman/thanks");
    auto shrug = Line("dialogue/oldman/shrug");
    Play(Line("dialogue/oldman/greeting", {Answer("dialogue/oldman/answer/yes", thanks, "yes command"),
                                           Answer("dialogue/oldman/answer/no", shrug, "no command")}));
    StepUntil([this] { return Footer().Visible(); });
    Step(60);
    EXPECT_EQ(narrated, 0) << "a line with answers waits for one";
    EXPECT_EQ(Option(0).localizeComponent.Get()->Target()->text, "Gladly!");
    EXPECT_EQ(Option(1).localizeComponent.Get()->Target()->text, "Not today.");
    EXPECT_GT(Box().background.Get()->Alpha(), 0.5f);

    order.clear();
    Choose(1);
    EXPECT_EQ(order, std::vector<std::string>{"no command"});
    // While the box vanishes between the lines, its background stays up.
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_FLOAT_EQ(Box().background.Get()->Alpha(), Box().BackgroundAlpha());
    }
    StepUntil([this] { return order.size() > 1; });
    EXPECT_EQ(order, (std::vector<std::string>{"no command", "narrate dialogue/oldman/shrug"}));
    StepUntil([&] { return narrated > 0; });
    Step(60);
    PressAnyKey();
    EXPECT_EQ(finished, 1);
}

TEST_F(DialogueTest, AnAnswerLeadingNowhereEndsTheDialogueOnceTheBoxHasVanished) {
    int& finished = Count<Brem::Services::E_DialogueFinished>("dialogue finished");
    Play(Line("dialogue/oldman/greeting", {Answer("dialogue/oldman/answer/no", nullptr, "no command")}));
    StepUntil([this] { return Footer().Visible(); });
    Step(60);
    Choose(0);
    EXPECT_EQ(finished, 0) << "not before the box has vanished";
    StepUntil([&] { return finished > 0; }, 120);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dialog->Listening());
    EXPECT_FALSE(dialog->stayBackground);
    Step(60);
    EXPECT_FLOAT_EQ(Box().background.Get()->Alpha(), 0) << "the background goes with the box";
}

TEST_F(DialogueTest, ARequestWithoutALineEndsAtOnce) {
    int& finished = Count<Brem::Services::E_DialogueFinished>("dialogue finished");
    Play(nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dialog->Listening());
}

TEST_F(DialogueTest, TheShippedDialogueBranchesAndEndsInBothLanguages) {
    int& finished = Count<Brem::Services::E_DialogueFinished>("finished");
    int& peaceful = Count<Brem::Services::DevsShotgunPacificEndEvent>("peaceful");
    std::vector<Brem::Services::DevsShotgunPassURLEvent> pages;
    Events::Subscribe<Brem::Services::DevsShotgunPassURLEvent>(
        world->CreateObject("Browser"),
        std::function<void(const Brem::Services::DevsShotgunPassURLEvent&)>(
            [&](const Brem::Services::DevsShotgunPassURLEvent& e) { pages.push_back(e); }));
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        tables.SetCurrentLanguage(language);
        finished = peaceful = 0;
        pages.clear();

        auto greeting = Engine::Resources::Load<Dialogue>("Dialogues/OldMan/Greeting");
        ASSERT_NE(greeting, nullptr);
        Play(greeting);
        StepUntil([this] { return Footer().Visible(); });
        Step(60);
        EXPECT_FALSE(Text().text.empty());
        EXPECT_EQ(Text().text.find("{["), std::string::npos) << "the names are filled in";
        Choose(2);  // a map?
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].url, "https://example.org/nettle-village-map");
        StepUntil([this] { return Footer().Visible() && Footer().options.Get()->Owner().ActiveSelf(); });
        Step(60);
        Choose(0);  // gladly
        StepUntil([this] { return dialog->endWithInput; });
        Step(60);
        PressAnyKey();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(peaceful, 1) << "the last line's command ran as it vanished";
        Step(120);
    }
}

TEST(DialogueCommandTest, TheUrlCommandPassesOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool passed;
    } cases[] = {{"https://example.org/a", true}, {"http://example.org", true}, {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},  {"steam://run/1", false},     {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Brem::DevsShotgunPassURLCommand command;
        command.url = c.url;
        EXPECT_EQ(Engine::Application::IsWebURL(command.url), c.passed);
        EXPECT_EQ(command.EventData().url, c.url);
    }
}

TEST_F(DialogueTest, TheUrlCommandRaisesNothingForAnAddressThatIsNotAWebPage) {
    std::vector<std::string> pages;
    Events::Subscribe<Brem::Services::DevsShotgunPassURLEvent>(
        world->CreateObject("Browser"),
        std::function<void(const Brem::Services::DevsShotgunPassURLEvent&)>(
            [&](const Brem::Services::DevsShotgunPassURLEvent& e) { pages.push_back(e.url); }));
    Brem::DevsShotgunPassURLCommand command;
    for (const char* url : {"file:///etc/passwd", "https://example.org/ok", "ftp://a", "https://a\nb"}) {
        command.url = url;
        command.Execute();
    }
    EXPECT_EQ(pages, std::vector<std::string>{"https://example.org/ok"});
    EXPECT_EQ(console.Count("not an http or https address"), 3u);
}

}  // namespace
