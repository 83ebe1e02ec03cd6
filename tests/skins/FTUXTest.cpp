/*
 * Checks how first-launch funnel steps travel from FTUXComponent senders through FTUXController to
 * analytics. The controller loads a stored flag and moves its process-wide state to first launch
 * or later launch; senders send, wait or switch off according to that state. Tests start a
 * controller, create a sender, step the world so that it starts, trigger it, and compare the
 * recorded ids in order. Because the state is static, the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkinsFixture.hpp"
#include "engine/Promise.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "skins/platform/FTUXController.hpp"

namespace {

using namespace Brem;
using Services::FTUXEventTypes;
using Services::FTUXPlayerDataStates;

/// Remembers the funnel steps that reached analytics.
class RecordingAnalytics : public Services::IAnalyticsService {
public:
    std::vector<std::string> steps;
    bool SendEndingUnlockedEvent(const Services::AE_EndingUnlocked&) override { return true; }
    bool SendFTUXEvent(const std::string& id) override {
        steps.push_back(id);
        return true;
    }
};

/// A controller whose database answers only when the test says so.
class SlowAnswerController : public FTUXController {
public:
    // The test settles this after the controller has already taken its promise from
    // LoadFirstTime(), so both must refer to the same pending answer.
    Engine::Promise<bool> answer;

protected:
    Engine::Promise<bool> LoadFirstTime() override { return answer; }
};

class FTUXTest : public SkinsTest::SkinsFixture {
protected:
    // The state is static and outlives the world, so it is cleared here and again in the
    // destructor; otherwise one test's launch would decide the next one's.
    FTUXTest() {
        FTUXController::SetState(FTUXPlayerDataStates::Undefined);
        // The provider hands out the fixture's own recorder, so what the services send can be read
        // from `analytics`.
        Core::Provide<Services::IAnalyticsService>([a = analytics] { return a; });
    }
    ~FTUXTest() override { FTUXController::SetState(FTUXPlayerDataStates::Undefined); }

    // Takes one step so that the controller has started and asked for the flag before the caller
    // looks at State().
    template <class C = FTUXController> C* StartController() {
        auto* controller = world->CreateObject("FTUX")->AddComponent<C>();
        Step();
        return controller;
    }
    // The caller steps the world afterwards, so the sender starts with its event type already set.
    Services::FTUXComponent* NewStep(FTUXEventTypes type) {
        auto* step = world->CreateObject("Step")->AddComponent<Services::FTUXComponent>();
        step->eventType = type;
        return step;
    }
    // Both the local and the load default are true, so false comes back only if false was really
    // stored and the load answered within this call.
    bool StoredFirstTime() {
        bool value = true;
        database->Load<bool>(FTUXController::FIRST_TIME_KEY, true).Then([&](bool v) { value = v; });
        return value;
    }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(FTUXTest, TheFirstLaunchSendsItsStartOnceStoresTheFlagAndEachStepOnce) {
    StartController();
    EXPECT_EQ(FTUXController::State(), FTUXPlayerDataStates::FirstTime);
    EXPECT_FALSE(StoredFirstTime());

    Services::FTUXComponent* leaveBed = NewStep(FTUXEventTypes::LeaveBed);
    SkinsFixture::Step();
    leaveBed->TriggerEvent();
    // The second trigger of the same sender must add nothing to the list.
    leaveBed->TriggerEvent();
    EXPECT_EQ(analytics->steps, (std::vector<std::string>{"StartGame", "LeaveBed"}));
}

TEST_F(FTUXTest, ALaterLaunchSendsNothingAndTheSendersSwitchOff) {
    database->Set<bool>(FTUXController::FIRST_TIME_KEY, false);
    StartController();
    EXPECT_EQ(FTUXController::State(), FTUXPlayerDataStates::NotFirstTime);

    Services::FTUXComponent* pickup = NewStep(FTUXEventTypes::PickupItem);
    SkinsFixture::Step();
    EXPECT_FALSE(pickup->Enabled());
    pickup->TriggerEvent();
    // The sender counts as triggered even though it is switched off and nothing was sent.
    EXPECT_TRUE(pickup->Triggered());
    EXPECT_TRUE(analytics->steps.empty());
    EXPECT_TRUE(world->Enabled<FTUXController>().empty());
}

TEST_F(FTUXTest, AStepAskedWhileTheAnswerIsPendingIsSentAfterIt) {
    auto* controller = StartController<SlowAnswerController>();
    EXPECT_EQ(FTUXController::State(), FTUXPlayerDataStates::RetrievingData);
    Services::FTUXComponent* loading = NewStep(FTUXEventTypes::LoadingScreenLoaded);
    SkinsFixture::Step();
    loading->TriggerEvent();
    EXPECT_EQ(loading->PendingSend(), FTUXEventTypes::LoadingScreenLoaded);
    EXPECT_TRUE(analytics->steps.empty());

    // Resolving is enough to send both, with no step in between; the start goes out ahead of the
    // step that was waiting.
    controller->answer.Resolve(true);
    EXPECT_EQ(analytics->steps, (std::vector<std::string>{"StartGame", "LoadingScreenLoaded"}));
    EXPECT_FALSE(loading->PendingSend().has_value());
}

TEST_F(FTUXTest, APendingStepFallsAwayWhenTheAnswerIsALaterLaunch) {
    auto* controller = StartController<SlowAnswerController>();
    Services::FTUXComponent* loading = NewStep(FTUXEventTypes::LoadingScreenLoaded);
    SkinsFixture::Step();
    loading->TriggerEvent();
    // False means this is not the first launch, so neither the start nor the waiting step may go
    // out.
    controller->answer.Resolve(false);
    SkinsFixture::Step();
    EXPECT_TRUE(analytics->steps.empty());
    EXPECT_FALSE(loading->Enabled());
}

TEST_F(FTUXTest, AWrongStoredValueKeepsTheFunnelWaitingWithAWarning) {
    // A string under a key that is read as a bool makes the load fail instead of giving true or
    // false.
    database->Set<std::string>(FTUXController::FIRST_TIME_KEY, "yes");
    StartController();
    EXPECT_EQ(FTUXController::State(), FTUXPlayerDataStates::RetrievingData);
    EXPECT_TRUE(console.Contains("The first-launch flag cannot be read"));
    Services::FTUXComponent* step = NewStep(FTUXEventTypes::GalleryLoaded);
    SkinsFixture::Step();
    step->TriggerEvent();
    // With no answer the step is neither sent nor dropped; it stays pending.
    EXPECT_EQ(step->PendingSend(), FTUXEventTypes::GalleryLoaded);
    EXPECT_TRUE(analytics->steps.empty());
}

TEST_F(FTUXTest, TheFunnelLivesOncePerProcessAcrossSceneLoadsUntilPlayIsPressed) {
    StartController();
    world->LoadScene("Second");
    SkinsFixture::Step();
    // The new scene holds a controller of its own: it leaves the funnel to the first one.
    StartController();
    // The first controller survives the scene load and the newcomer steps aside, which is also why
    // "StartGame" appears only once below.
    EXPECT_EQ(world->Enabled<FTUXController>().size(), 1u);

    Services::FTUXComponent* gallery = NewStep(FTUXEventTypes::GalleryLoaded);
    SkinsFixture::Step();
    gallery->TriggerEvent();
    Services::FTUXComponent* play = NewStep(FTUXEventTypes::PressPlayInGallery);
    SkinsFixture::Step();
    // Pressing play is the funnel's last step: it is sent, then the state turns to NotFirstTime
    // and no controller stays enabled.
    play->TriggerEvent();
    SkinsFixture::Step();
    EXPECT_EQ(analytics->steps, (std::vector<std::string>{"StartGame", "GalleryLoaded", "PressPlayInGallery"}));
    EXPECT_EQ(FTUXController::State(), FTUXPlayerDataStates::NotFirstTime);
    EXPECT_TRUE(world->Enabled<FTUXController>().empty());

    // Later steps of this process send nothing.
    Services::FTUXComponent* use = NewStep(FTUXEventTypes::UseItem);
    SkinsFixture::Step();
    use->TriggerEvent();
    // Still the three steps from before, so the late sender added none.
    EXPECT_EQ(analytics->steps.size(), 3u);
}

}  // namespace
