/*
 * Checks the card game campaign, which owes the player a cinematic for killed developers, from its
 * stored record up to the scene. The record holds how many cinematics are owed and the index of
 * the killed developer the next one is about. A kill raises the first count, and a played
 * cinematic lowers it and moves the index on. A separate ready flag, which is not stored, decides
 * whether a cinematic may play in this run. The second fixture adds the controller that turns this
 * state into a stage in the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JailFixture.hpp"
#include "engine/Json.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "services/events/EventRecords.hpp"
#include "skins/cardgame/CardGameCampaignCinematicController.hpp"
#include "skins/cardgame/CardGameCampaignIsActiveCinematicRequirement.hpp"
#include "skins/cardgame/CardGameCampaignProvider.hpp"
#include "skins/cardgame/ShotgunDevController.hpp"
#include "skins/cardgame/ShotgunDevsCinematicStageController.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// The campaign of the editions that have it, over the run's real killed-developers service.
class Campaign : public SkinsTests::JailFixture {
protected:
    void SetUp() override {
        Core::Provide<ICardGameCampaignService>([] { return std::make_shared<CardGameCampaignProvider>(); });
        Listen<CardGameCampaign_OnDeadDeveloper>([this](const CardGameCampaign_OnDeadDeveloper&) { ++deadEvents; });
    }
    // The cast relies on SetUp() having provided this very type. The first call also creates the
    // service, so tests that need it to hear the kills call it before reporting any.
    CardGameCampaignProvider& Service() {
        return static_cast<CardGameCampaignProvider&>(*Core::Get<ICardGameCampaignService>());
    }
    CardGameCampaignData StoredRecord(int slot) {
        // The fallback of -99 cannot be a real count, so it tells a slot without a record from one
        // that stores zeros.
        return Stored<CardGameCampaignData>(CardGameCampaignProvider::CARD_GAME_CAMPAIGN_DBKEY, {-99, -99}, slot);
    }

    // Counts the events for kills that owe a cinematic; a fourth kill does not raise one.
    int deadEvents = 0;
};

TEST_F(Campaign, TheRecordIsStoredAsAJsonObjectOfItsTwoCounts) {
    EXPECT_EQ(Engine::ToJsonText(CardGameCampaignData{1, 0}), R"({"cinematicsToTrigger":1,"killedDeveloperIndex":0})");
    Service();
    KilledDevs().Report(Developer::Ferrow);
    EXPECT_EQ(StoredRecord(0), (CardGameCampaignData{1, 0})) << "read back as it was written";
}

TEST_F(Campaign, ASlotWithTwoKilledDevelopersAndNoRecordOwesTwoAboutTheFirstKilled) {
    // Both kills come before the service exists. It finds no record and derives one from the
    // killed list: two owed, index 0, which is Tobrek. Nothing is ready until a new run is
    // announced.
    KilledDevs().Report(Developer::Tobrek);
    KilledDevs().Report(Developer::Ilket);
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{2, 0}));
    EXPECT_EQ(Service().FirstKilledDeveloper(), Developer::Tobrek);
    EXPECT_FALSE(Service().CinematicReady()) << "ready at the start of a run";
    Service().NotifyNewRun();
    EXPECT_TRUE(Service().CinematicReady());
}

TEST_F(Campaign, KillsOweCinematicsUpToThreeAndNoneOnceEveryDeveloperIsDead) {
    Service();
    KilledDevs().Report(Developer::Orvel);
    EXPECT_TRUE(Service().CinematicReady()) << "at once, in this run";
    EXPECT_EQ(deadEvents, 1);
    Service().NotifyCinematicTriggered();
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{0, 1}));
    EXPECT_FALSE(Service().CinematicReady());
    // The index is now 1 but the list has one entry, so the last killed developer is returned
    // instead of reading past the end.
    EXPECT_EQ(Service().FirstKilledDeveloper(), Developer::Orvel) << "clamped to the killed list";

    KilledDevs().Report(Developer::Quessan);
    KilledDevs().Report(Developer::Tobrek);
    // Two more kills make two owed, and index 1 now finds Quessan, the second in the list. With
    // the one already played, three have been owed in total, which is the limit.
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{2, 1}));
    EXPECT_EQ(Service().FirstKilledDeveloper(), Developer::Quessan);
    KilledDevs().Report(Developer::Ferrow);
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{2, 1})) << "a fourth kill owes nothing";
    EXPECT_EQ(deadEvents, 3);

    KilledDevs().Report(Developer::Ilket);
    // The flag from the earlier kills is still set, so this counts off one: {2, 1} becomes {1, 2}.
    // The new run then clears the readiness because all five developers are dead.
    Service().NotifyCinematicTriggered();
    Service().NotifyNewRun();
    EXPECT_FALSE(Service().CinematicReady()) << "every developer is dead: no run is ready, one is still owed";
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{1, 2}));
    EXPECT_EQ(StoredRecord(0), Service().Data());
}

TEST_F(Campaign, AStaleReadyFlagAfterASlotChangeNeverStoresANegativeCount) {
    Service();
    KilledDevs().Report(Developer::Orvel);
    ASSERT_TRUE(Service().CinematicReady());
    Slots().SetCurrentSlot(1);
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{0, 0})) << "the other slot's record";
    EXPECT_TRUE(Service().CinematicReady()) << "the flag is kept across the change";
    // The flag was raised by slot 0 while the current record belongs to slot 1 and owes nothing.
    // The call lowers the flag but leaves the count at 0 instead of taking it to -1.
    Service().NotifyCinematicTriggered();
    EXPECT_FALSE(Service().CinematicReady());
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{0, 0})) << "nothing owed, nothing counted off";
    EXPECT_EQ(StoredRecord(1), (CardGameCampaignData{-99, -99})) << "and nothing stored";
    Slots().SetCurrentSlot(0);
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{1, 0})) << "the first slot's cinematic is still owed";
}

TEST_F(Campaign, TheRequirementComparesTheReadiness) {
    Service();
    CardGameCampaignIsActiveCinematicRequirement wantsReady;
    wantsReady.cinematicReady = true;
    // Keeps the default of false and so asks for the campaign not to be ready.
    CardGameCampaignIsActiveCinematicRequirement wantsIdle;
    EXPECT_FALSE(wantsReady.CheckRequirement());
    EXPECT_TRUE(wantsIdle.CheckRequirement());
    KilledDevs().Report(Developer::Orvel);
    EXPECT_TRUE(wantsReady.CheckRequirement());
    EXPECT_FALSE(wantsIdle.CheckRequirement());
}

TEST_F(Campaign, TheNullCampaignIsNeverReady) {
    DummyCardGameCampaignProvider none;
    none.NotifyNewRun();
    EXPECT_FALSE(none.CinematicReady());
    EXPECT_EQ(none.FirstKilledDeveloper(), Developer::Quessan);
}

// --- the cinematic in the level ---

/// The campaign's controller with the shipped cinematic, in the run's scene.
class CampaignCinematic : public Campaign {
protected:
    void SetUp() override {
        // The base has to run first, since it provides the campaign service that the controller
        // works with.
        Campaign::SetUp();
        opened.clear();
        // The opener is static and is replaced so that no browser starts. It holds this, so
        // TearDown() must put another one in before the fixture is gone.
        CardGameCampaignCinematicController::LinkOpener() = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    void TearDown() override {
        CardGameCampaignCinematicController::LinkOpener() = [](const std::string& url) {
            return Engine::Application::OpenURL(url);
        };
    }
    void PlaceController() {
        Engine::SceneObject* o = world->CreateObject("Card Game Campaign");
        // The prefab and the link host are set before the batch ends and the first step runs, so
        // the controller has both when it looks at the campaign.
        world->BeginBatch();
        controller = o->AddComponent<CardGameCampaignCinematicController>();
        controller->cinematicPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("World/Prefabs/CardGameCampaignCinematic");
        controller->linkHost = "cardgame.pixelrun.example";
        world->EndBatch();
        Step();
    }
    void StepSeconds(float seconds) {
        // Counts 60 steps to the second, which matches real durations only at a frame time of 1/60
        // s. Adding 0.5 rounds to the nearest step: 5 s give 300.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Step();
    }

    CardGameCampaignCinematicController* controller = nullptr;
    std::vector<std::string> opened;
};

TEST_F(CampaignCinematic, ADeveloperKilledInTheRunBringsTheStageOnAtOnce) {
    PlaceController();
    EXPECT_EQ(controller->cinematicInstance.Get(), nullptr) << "nothing owed at the start";
    KilledDevs().Report(Developer::Orvel);
    // No step lies between the report and this check, so the cinematic is created while Report()
    // is still running.
    ASSERT_NE(controller->cinematicInstance.Get(), nullptr);
    ShotgunDevsCinematicStageController* stage = controller->stageController.Get();
    ASSERT_NE(stage, nullptr);
    Step(2);
    EXPECT_TRUE(stage->Owner().ActiveSelf()) << "the cinematic's first step shows the stage";
    EXPECT_TRUE(stage->Animating());
    StepSeconds(5);
    EXPECT_FALSE(stage->Animating()) << "the developers are in their places";
    int visible = 0;
    // An entry may refer to no object, so it is tested before its active state is read.
    for (auto& dev : stage->shotgunDevs) visible += (dev.Get() && dev.Get()->Owner().ActiveSelf()) ? 1 : 0;
    EXPECT_EQ(visible, 4) << "the killed developer is not on the stage";
}

TEST_F(CampaignCinematic, AShotFollowedByTheCinematicsEndCountsOffOneCinematic) {
    // The kills come before the controller, so it must pick up the owed cinematics when it is
    // placed instead of waiting for an event.
    KilledDevs().Report(Developer::Tobrek);
    KilledDevs().Report(Developer::Ilket);
    PlaceController();
    ASSERT_NE(controller->cinematicInstance.Get(), nullptr) << "owed from the slot's kills";
    StepSeconds(5);
    Events::Trigger<DevsShotgunBadEndEvent>();
    // The shot itself counts one off, from {2, 0} to {1, 1}. The completion that follows must see
    // this and not count again.
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{1, 1}));
    // The dialogue ends, the stage is hidden and the cinematic completes.
    Events::Trigger<E_DialogueFinished>();
    StepSeconds(5);
    EXPECT_EQ(controller->cinematicInstance.Get(), nullptr) << "the finished cinematic is gone";
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{1, 1})) << "one cinematic counted off, not two";
    EXPECT_EQ(sceneService->exitGameplay, 1) << "the shot left the run";
}

TEST_F(CampaignCinematic, ThePeacefulEndCountsOffItsCinematicWhenItCompletes) {
    KilledDevs().Report(Developer::Tobrek);
    PlaceController();
    StepSeconds(5);
    Events::Trigger<E_DialogueFinished>();
    StepSeconds(5);
    EXPECT_EQ(controller->cinematicInstance.Get(), nullptr);
    // Without a shot, it is the completion that counts off, from {1, 0} to {0, 1}, and the run
    // goes on.
    EXPECT_EQ(Service().Data(), (CardGameCampaignData{0, 1}));
    EXPECT_FALSE(Service().CinematicReady());
    EXPECT_EQ(sceneService->exitGameplay, 0);
}

TEST_F(CampaignCinematic, TheDialoguesLinkOpensOnlyPagesOfTheConfiguredSite) {
    PlaceController();
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme must be http or https and the host must equal linkHost, ignoring case. A port, a
    // path or a query does not matter. The refused cases include the host as the mere beginning of
    // a longer one and as the user name before an '@', where the real host is another site.
    for (const Case& c : {Case{"https://cardgame.pixelrun.example/", true},
                          Case{"http://CardGame.PixelRun.Example:8080/rules?x=1", true},
                          Case{"https://cardgame.pixelrun.example", true},
                          Case{"https://elsewhere.example/", false},
                          Case{"https://cardgame.pixelrun.example.elsewhere.example/", false},
                          Case{"https://cardgame.pixelrun.example@elsewhere.example/", false},
                          Case{"ftp://cardgame.pixelrun.example/", false},
                          Case{"file:///etc/passwd", false},
                          Case{"cardgame.pixelrun.example", false}}) {
        // Emptied for each case, so the size is 1 or 0 for this link alone.
        opened.clear();
        Events::Trigger<DevsShotgunPassURLEvent>(DevsShotgunPassURLEvent{c.url});
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
}

}  // namespace
