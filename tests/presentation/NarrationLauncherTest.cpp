#include <gtest/gtest.h>

#include <string>

#include "NarrationFixture.hpp"
#include "engine/Messages.hpp"
#include "engine/localization/Localize.hpp"
#include "presentation/narration/NarrationInteractionBehaviours.hpp"
#include "presentation/narration/NarrationOptionLauncher.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"
#include "run/finale/CameraEndingPath.hpp"
#include "services/contracts/Pending.hpp"

namespace {

using namespace NarrationTests;
using Brem::Services::E_Narrate;
using Brem::Services::Events;

/// Counts the by-name calls an option binds to it.
class ChoiceProbe : public Engine::Component {
public:
    void Climb() { ++climbed; }
    int climbed = 0;
};

class NarrationLauncherTest : public NarrationFixture {
protected:
    NarrationLauncherTest() {
        Engine::Messages::Register<ChoiceProbe>("Climb", &ChoiceProbe::Climb);
        Box();
        Events::Subscribe<E_Narrate>(world->CreateObject("Requests"),
                                     std::function<void(const std::shared_ptr<E_Narrate>&)>(
                                         [this](const std::shared_ptr<E_Narrate>& e) { requests.push_back(e); }));
    }
    std::vector<std::shared_ptr<E_Narrate>> requests;
};

TEST_F(NarrationLauncherTest, AnOptionLauncherAsksInTheBoxAndAChoiceRunsTheBoundCall) {
    auto* probe = world->CreateObject("Rope")->AddComponent<ChoiceProbe>();
    auto* launcher = world->CreateObject("Question")->AddComponent<Brem::NarrationOptionLauncher>();
    launcher->narrationText = "narration/testlevel/question";
    launcher->options.resize(1);
    launcher->options[0].textKey = "ui/narration/yes";
    launcher->options[0].onSubmit.calls.push_back({&probe->Owner(), "Climb"});

    launcher->TriggerOptions();
    ASSERT_EQ(requests.size(), 1u);
    const E_Narrate& request = *requests[0];
    EXPECT_EQ(request.text.value_or(""), "A rope hangs here. Climb it, Tarn?");
    EXPECT_TRUE(request.forceOptions);
    EXPECT_TRUE(request.hideMapZone);
    EXPECT_TRUE(request.useLetterBox);
    EXPECT_EQ(request.behaviour, Brem::Services::NarrationBehaviour::Secuential);
    EXPECT_FALSE(request.interactionVisible);

    auto& list = *Footer().options.Get();
    EXPECT_TRUE(list.Owner().ActiveSelf()) << "a single option is still a list";
    EXPECT_FALSE(Footer().Visible());
    StepUntil([this] { return Footer().Visible(); });
    Step(60);
    auto& option = *list.options.at(0).Get();
    EXPECT_EQ(option.localizeComponent.Get()->Target()->text, "Yes");
    Engine::BaseEventData submit;
    option.OnSubmit(submit);
    EXPECT_EQ(probe->climbed, 1);

    launcher->TriggerOptions();
    int& vanished = Count<Brem::Services::E_VanishNarration>("vanish");
    launcher->Hide();
    EXPECT_EQ(vanished, 1);
}

TEST_F(NarrationLauncherTest, AHitNarratesOnlyTheFirstTime) {
    auto* dummy = world->CreateObject("Dummy")->AddComponent<Brem::OnKillNarration>();
    dummy->narration = "narration/testlevel/dummy";
    Engine::Messages::Deliver(*dummy, "OnDamage", std::any(42));
    Engine::Messages::Deliver(*dummy, "OnDamage", std::any());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(dummy->killed);
    EXPECT_EQ(requests[0]->text.value_or(""), "The dummy felt that one. It will not say so.");
    EXPECT_EQ(requests[0]->behaviour, Brem::Services::NarrationBehaviour::Secuential);
}

TEST_F(NarrationLauncherTest, TheFinalSequenceStartsTwoSecondsOfGameTimeAfterTheChoice) {
    auto* behaviours = world->CreateObject("Behaviours")->AddComponent<Brem::NarrationInteractionBehaviours>();
    int& started = Count<Brem::Services::E_StartFinalCinematic>("final");
    std::vector<Brem::Services::E_CameraPrepareForCredits> credits;
    Events::Subscribe<Brem::Services::E_CameraPrepareForCredits>(
        world->CreateObject("Camera"), std::function<void(const Brem::Services::E_CameraPrepareForCredits&)>(
                                           [&](const Brem::Services::E_CameraPrepareForCredits& e) {
                                               credits.push_back(e);
                                               order.push_back("credits");
                                           }));
    Brem::Core::Provide<Brem::Services::IHeroSkinsService>(
        [] { return std::make_shared<Brem::Services::Pending::HeroSkinsProvider>(); });
    auto* path = world->CreateObject("Path")->AddComponent<Brem::CameraEndingPath>();
    path->endingSequenceSteps.resize(1);
    path->endingSequenceSteps[0].seqTime = 100;
    behaviours->cameraEndingPath = path;
    behaviours->StartToPlayPiano();
    Step(60);
    world->GetTime().timeScale = 0;
    Step(600);
    EXPECT_EQ(started, 0) << "a paused game waits";
    world->GetTime().timeScale = 1;
    Step(58);
    EXPECT_EQ(started, 0);
    Step(4);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"final", "credits"}));
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_FLOAT_EQ(credits[0].timeToMove, 2);
    EXPECT_EQ(credits[0].target, (Engine::Rect{0, 0.2f, 1, 1}));
    EXPECT_FALSE(path->running) << "the journey waits for the viewport change";
    behaviours->DoNothing();
    Step(300);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(path->running) << "the character plays as the final journey starts";
}

}  // namespace
