/*
 * Runs the gameplay director in a built scene and checks a run from its first frame to its end:
 * the opening or respawn, the skin and name left by the last ending, pausing, accepting an ending
 * and quitting. Tests prepare progression and session first, as the director reads them when the
 * scene starts, then call BuildScene, make a request and step frames. Requests reach the director
 * through its static methods or the event bus, and results are read from recording fakes and from
 * the events it raises. Tests that loop over cases restart everything and provide the services
 * anew for each case, so no case sees the state of the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EndingFakes.hpp"
#include "GameplayFixture.hpp"
#include "engine/Time.hpp"
#include "run/endings/EndingData.hpp"
#include "run/endings/EndingProvider.hpp"
#include "run/gameplay/GameplayEventBootstrapper.hpp"
#include "services/util/Chronometer.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using RunTests::ContractEndingService;

class GameplayDirectorTest : public RunTests::GameplayFixture {
protected:
    /// The endings the service was asked to finalize, in order.
    std::vector<EndingTypes> Finalized() const {
        std::vector<EndingTypes> out;
        // Keeps just the ending of each call. The transition and skippable flags are read from the
        // recorded calls where a test needs them.
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }
};

TEST_F(GameplayDirectorTest, TheFirstAcceptedRequestOfTheSceneWins) {
    // An empty arrange means nothing to prepare, and a null log means the console is not checked.
    // A log that is given must appear exactly once.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> requests;
        std::vector<EndingTypes> finalized;
        bool useTransition = true;
        const char* log = nullptr;
    };
    // The functions run after BuildScene, so hero and director in them mean the objects of the
    // current case and not those that existed when the table was made.
    const std::vector<Case> cases = {
        {"None is ignored", {}, [] { GameplayDirector::LoadEnding(EndingTypes::None, 0); }, {}},
        {"an ending is handed over",
         {},
         [] { GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0.5f); },
         {EndingTypes::PickupAnvil}},
        {"the super form bypasses endings",
         [this] { hero->isSuperViri = true; },
         [] { GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0); },
         {},
         true,
         "Ending bypassed because of SuperViri"},
        {"the super form lets the ultimate ending through, without closing the screen",
         [this] { hero->isSuperViri = true; },
         [] { GameplayDirector::LoadEnding(EndingTypes::UltimateEnding, 0); },
         {EndingTypes::UltimateEnding},
         false},
        {"disabled ending triggers refuse everything",
         [this] { director->disableEndingTriggers = true; },
         [] { GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0); },
         {}},
        {"two requests in one frame: the first",
         {},
         [] {
             // Both have no delay and arrive before a frame passes, so it is the order of the
             // calls that decides.
             GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0);
             GameplayDirector::LoadEnding(EndingTypes::FindTreasure, 0);
         },
         {EndingTypes::PickupAnvil}},
        {"a later request with no delay does not overtake a pending one",
         {},
         [] {
             // The first request still has half a second to wait when the second, with no delay,
             // comes in over the bus. Being accepted first counts, not being due first.
             GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0.5f);
             Events::Trigger<E_TriggerEndingOnGameplay>({EndingTypes::FindTreasure, 0});
         },
         {EndingTypes::PickupAnvil}},
        {"the bus request is the same request",
         {},
         [] {
             Events::Trigger<E_TriggerEndingOnGameplay>({EndingTypes::FindTreasure, 0});
         },
         {EndingTypes::FindTreasure}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: restart, provide the services, clear the console, then build. The
        // console then holds messages of this case alone, and the new director finds its services.
        Restart();
        ProvideGameplayServices();
        console.Clear();
        BuildScene();
        // Has to follow BuildScene, which creates the hero and the director that these functions
        // change.
        if (c.arrange) c.arrange();
        c.requests();
        Step(60);  // well past the usual half second
        EXPECT_EQ(Finalized(), c.finalized);
        if (!c.finalized.empty()) { EXPECT_EQ(endings->finalized.front().useTransition, c.useTransition); }
        if (c.log) { EXPECT_EQ(console.Count(c.log), 1u); }
        // The flag must be set exactly when a request was accepted. A refused or bypassed one
        // leaves the run free to take a later ending.
        EXPECT_EQ(director->endingSelected, !c.finalized.empty());
    }
}

TEST_F(GameplayDirectorTest, AnAcceptedEndingWaitsItsDelayOfGameTime) {
    BuildScene();
    GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0.5f);
    // Checked before any frame is stepped: accepting the request is what disables pausing, not the
    // hand-over half a second later.
    EXPECT_TRUE(director->PauseDisabled()) << "no pause menu once an ending is on its way";
    Step(20);  // 0.4 s
    EXPECT_TRUE(endings->finalized.empty());
    // 26 frames of 0.02 s make 0.52 s, just past the delay of 0.5 s.
    Step(6);
    ASSERT_EQ(endings->finalized.size(), 1u);
}

TEST_F(GameplayDirectorTest, TheHandOverHidesTheRoomLabelThenTheServiceAnnouncesAndClosesTheScreen) {
    // A camera that holds the close request, so that the moment before the screen is closed is
    // seen: the ending is not unlocked until the close callback runs.
    withInstantCamera = false;
    // Takes the callback out of the close event, so the test decides when the screen counts as
    // closed.
    std::function<void()> closed;
    std::vector<std::string> order;
    // Stays at -1 if the label event never comes, which the lower bound below would catch.
    float atHandOver = -1;
    Listen<E_VisibleCameraZone>([&](const E_VisibleCameraZone& e) {
        order.push_back(std::string("VisibleCameraZone ") + (e.visible ? "true" : "false"));
        atHandOver = director->Run()->TimeElapsed();
    });
    Listen<E_EndingTriggered>([&](const E_EndingTriggered& e) {
        order.push_back("EndingTriggered " + EnumUtils<EndingTypes>::ToString(e.ending));
        // Runs inside the announcement itself, so listeners to this event can still tell a new
        // ending from a known one.
        EXPECT_FALSE(Progression().IsEndingUnlocked(e.ending));
    });
    Listen<E_FTUX>([&](const E_FTUX& e) { order.push_back("FTUX " + EnumUtils<FTUXEventTypes>::ToString(e.type)); });
    Listen<E_CameraTransitionExit>([&](const E_CameraTransitionExit& e) {
        order.push_back(std::string("CameraTransitionExit ") + (e.blocked ? "blocked" : "open"));
        closed = e.OnTransitionExitEnded;
    });
    BuildScene();
    order.clear();  // the run's own first-frame step
    // Time played is a running total over runs, so the test looks at the difference.
    const float before = Progression().GetCurrentTimePlaying();
    GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0.5f);
    // 30 frames are 0.6 s, enough for the delay of 0.5 s and for the hand-over after it.
    Step(30);
    EXPECT_EQ(order, (std::vector<std::string>{"VisibleCameraZone false", "EndingTriggered PickupAnvil",
                                               "FTUX EndingReached", "CameraTransitionExit blocked"}));
    EXPECT_FALSE(Progression().IsEndingUnlocked(EndingTypes::PickupAnvil)) << "not before the screen is closed";
    // The run's clock goes on while the ending waits. Had it stopped at the request, it would
    // stand near zero here.
    EXPECT_GT(atHandOver, 0.45f);
    // The time added is the clock's value at the moment of the hand-over, so the frames stepped
    // after it do not count.
    EXPECT_NEAR(Progression().GetCurrentTimePlaying() - before, atHandOver, 1e-4f);
    // Calling an empty function would throw, so the test stops here if no close was requested.
    ASSERT_TRUE(closed);
    // Closing the screen is what unlocks the ending and moves on to the next scene.
    closed();
    EXPECT_TRUE(Progression().IsEndingUnlocked(EndingTypes::PickupAnvil));
    EXPECT_EQ(endings->scenesChanged, 1);
    ASSERT_EQ(endings->finalized.size(), 1u);
    // The ending was new in this run, so its cinematic may not be skipped.
    EXPECT_FALSE(endings->finalized[0].configuration.skippable);
}

TEST_F(GameplayDirectorTest, AnEndingUnlockedBeforeTheRunMayBeSkippedAndAddsTimeEvenWithEveryEndingUnlocked) {
    // Must come before BuildScene, because the ending has to be known before the run for its
    // cinematic to be skippable.
    for (const auto& record : Progression().GetAllEndings()) Progression().UnlockEnding(record->endingType);
    const float before = Progression().GetCurrentTimePlaying();
    BuildScene();
    EXPECT_TRUE(GameplayDirector::allEndingsUnlocked);
    // 50 frames are 1 s of play, which is where the bound of 0.9 s at the end comes from.
    Step(50);
    // The reported time is 0 although the run has lasted a second. The check at the end shows that
    // an ending still adds the real time.
    EXPECT_EQ(GameplayDirector::CurrentRunTime(), 0) << "the pause screen has no time to add";
    GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0);
    Step(3);
    ASSERT_EQ(endings->finalized.size(), 1u);
    EXPECT_TRUE(endings->finalized[0].configuration.skippable);
    EXPECT_GT(Progression().GetCurrentTimePlaying(), before + 0.9f) << "an ending always adds the run's time";
}

TEST_F(GameplayDirectorTest, ANewEndingIsReportedWithTheItemsTheHeroCarriesAtTheEnd) {
    auto analytics = std::make_shared<RunTests::RecordingAnalytics>();
    Core::Provide<IAnalyticsService>([analytics] { return analytics; });
    // The real provider takes the place of the recording fake, since unlocking and reporting are
    // under test here. It has to be in place before the scene is built.
    Core::Provide<IEndingService>([] { return std::make_shared<EndingProvider>(); });
    BuildScene();
    Give(ItemTypes::Shovel);
    Give(ItemTypes::Bag);
    Step(30);
    GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0);
    Step(3);
    ASSERT_EQ(analytics->endings.size(), 1u);
    EXPECT_EQ(analytics->endings[0].endingType, EndingTypes::PickupAnvil);
    // The two items given above, counted when the ending is reached and not when the run began.
    EXPECT_EQ(analytics->endings[0].itemsObtained, 2);
    EXPECT_TRUE(Progression().IsEndingUnlocked(EndingTypes::PickupAnvil));
}

TEST_F(GameplayDirectorTest, QuittingLeavesThroughTheClosedScreenAndAddsTheRunTimeOnce) {
    BuildScene();
    Step(50);
    // A pedestal used in this run: a quit run leaves no checkpoint for the next one.
    GameplayDirector::SetRespawnPoint({30, 2}, 7);
    Session().SetRespawnUsed(7);
    // No frame passes between this reading and the quit, so the difference must equal the run's
    // clock.
    const float before = Progression().GetCurrentTimePlaying();
    int closes = 0;
    Listen<E_CameraTransitionExit>([&](const E_CameraTransitionExit& e) {
        ++closes;
        EXPECT_FALSE(e.blocked);
    });
    GameplayDirector::EndGame(true);
    // Nothing is stepped after EndGame: the close request, the scene change and the blocked input
    // all happen within the call.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(sceneService->exitGameplay, 1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    // Both the respawn and the list of used pedestals must be emptied. Otherwise the next run
    // would start at pedestal 7, or find it already used.
    EXPECT_FALSE(Session().HasRespawn());
    EXPECT_TRUE(Session().GetRespawnsUsed().empty());
    EXPECT_NEAR(Progression().GetCurrentTimePlaying() - before, director->Run()->TimeElapsed(), 1e-4f);
    // Neither the second quit nor the ending requested after it may close the screen again, so
    // both counters have to stay at 1.
    GameplayDirector::EndGame(true);  // a second quit of the same run
    GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0);
    Step(5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(sceneService->exitGameplay, 1);
    EXPECT_TRUE(endings->finalized.empty()) << "a run that is being left takes no ending";
}

TEST_F(GameplayDirectorTest, QuittingWhileAnEndingIsPendingLeavesTheEndingAlone) {
    BuildScene();
    Step(50);
    const float before = Progression().GetCurrentTimePlaying();
    // One entry for each close, holding its blocked flag: an ending closes with true, a quit with
    // false.
    std::vector<bool> closes;
    Listen<E_CameraTransitionExit>([&](const E_CameraTransitionExit& e) { closes.push_back(e.blocked); });
    float atHandOver = -1;
    Listen<E_VisibleCameraZone>([&](const E_VisibleCameraZone&) { atHandOver = director->Run()->TimeElapsed(); });
    GameplayDirector::LoadEnding(EndingTypes::PickupAnvil, 0.5f);
    // One frame of the half-second delay has gone by, so the ending is accepted but not yet handed
    // over when the quit arrives.
    Step();
    GameplayDirector::EndGame(true);
    // 0.6 s, so the pending ending falls due after the refused quit.
    Step(30);
    EXPECT_EQ(sceneService->exitGameplay, 0);
    EXPECT_EQ(closes, std::vector<bool>{true}) << "only the ending's close, whose callback is the ending's";
    EXPECT_EQ(endings->scenesChanged, 1);
    // The quit comes at about 1.02 s and the hand-over at about 1.5 s. If the quit added its time
    // too, the difference would be near 2.5 s instead.
    EXPECT_NEAR(Progression().GetCurrentTimePlaying() - before, atHandOver, 1e-4f) << "the time played is added once";
}

TEST_F(GameplayDirectorTest, QuittingWithEveryEndingUnlockedAddsNoTime) {
    for (const auto& record : Progression().GetAllEndings()) Progression().UnlockEnding(record->endingType);
    BuildScene();
    Step(50);
    const float before = Progression().GetCurrentTimePlaying();
    // The run is left as usual, and no time is added because every ending was already unlocked
    // when the scene was built.
    GameplayDirector::EndGame(false);
    EXPECT_EQ(sceneService->exitGameplay, 1);
    // Compared exactly, without a tolerance, since nothing at all may be added.
    EXPECT_EQ(Progression().GetCurrentTimePlaying(), before);
}

TEST_F(GameplayDirectorTest, TheFirstFrameRaisesTheOpeningWhichTheCameraServesThoughTheDirectorComesFirst) {
    // Read when the scene is built, so it must be set before BuildScene.
    directorFirst = true;  // made before the camera: creation order alone would start it first
    std::vector<std::string> order;
    Listen<E_TriggerInitialCinematic>([&](const E_TriggerInitialCinematic&) { order.push_back("opening"); });
    Listen<E_TriggerRespawnCinematic>([&](const E_TriggerRespawnCinematic&) { order.push_back("respawn"); });
    Listen<E_FTUX>([&](const E_FTUX& e) { order.push_back("FTUX " + EnumUtils<FTUXEventTypes>::ToString(e.type)); });
    // Stands for a slowed time scale left over from earlier play. The start of a run has to put it
    // back to 1.
    Engine::Time::SetTimeScale(0.3f);
    BuildScene();
    // No Step is needed, because BuildScene already ran the first frame. The list also shows that
    // no respawn cinematic was raised.
    EXPECT_EQ(order, (std::vector<std::string>{"FTUX GameplayLoaded", "opening"}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(Session().Runs(), 1);
    ASSERT_NE(director->Run(), nullptr);
    Step(10);
    // Ten frames are 0.2 s. One frame of difference is allowed, as the first may or may not be
    // counted.
    EXPECT_NEAR(GameplayDirector::CurrentRunTime(), 10 * dt, dt + 1e-4f);
}

TEST_F(GameplayDirectorTest, ARunFromAPedestalRespawnsTheHeroWithItsItemsAndPlaysTheRespawnCinematic) {
    // Makes this the last ending, one that would otherwise change the skin and the name of a
    // second run.
    Progression().UnlockEnding(EndingTypes::DragonWithShield);
    RespawnState respawn;
    respawn.point = {12, 0};
    respawn.respawnId = 3;
    respawn.items = {ItemTypes::Sword, ItemTypes::Shield};
    // The director looks for a respawn when the scene starts, so the state must be in the session
    // by then.
    Session().SetRespawn(respawn);
    std::vector<std::string> order;
    std::vector<ItemTypes> restored;
    Listen<E_TriggerInitialCinematic>([&](const E_TriggerInitialCinematic&) { order.push_back("opening"); });
    Listen<E_TriggerRespawnCinematic>([&](const E_TriggerRespawnCinematic&) { order.push_back("respawn"); });
    Listen<E_SetItemPicked>([&](const E_SetItemPicked& e) { restored.push_back(e.item); });
    // Subscribed directly and not through Listen, because this event arrives as a shared pointer.
    Brem::Services::Events::Subscribe<E_WhistlePedestalActivated>(
        listener, [&](const std::shared_ptr<E_WhistlePedestalActivated>& e) {
            order.push_back("pedestal " + std::to_string(e->id) + (e->playSound ? " with sound" : " silent"));
        });
    Session().AddRun();  // a second run: the last ending's settings would apply without the respawn
    BuildScene();
    // The pedestal is lit again without its sound, before the cinematic, and the normal opening is
    // left out.
    EXPECT_EQ(order, (std::vector<std::string>{"pedestal 3 silent", "respawn"}));
    // The items are announced one by one in the stored order, and the hero ends up carrying them
    // in that same order.
    EXPECT_EQ(restored, (std::vector<ItemTypes>{ItemTypes::Sword, ItemTypes::Shield}));
    EXPECT_EQ(hero->GetCurrentItemsType(), (std::vector<ItemTypes>{ItemTypes::Sword, ItemTypes::Shield}));
    EXPECT_NEAR(hero->GetTransform().Position().x, 12, 1e-4f);
    EXPECT_EQ(Session().GetRespawnsUsed(), std::vector<int>{3});
    // The run skips the opening that would have shown this ending's text, so the text must count
    // as read from here on.
    EXPECT_TRUE(Session().IsInitialTextReaded(EndingTypes::DragonWithShield));
    EXPECT_TRUE(skins->set.empty()) << "a respawn run keeps the skin";
    EXPECT_TRUE(names->calls.empty());
}

TEST_F(GameplayDirectorTest, ThePreviousEndingsSkinAndNameApplyFromTheSecondRunOnce) {
    // The scene being built adds a run of its own, so earlierRuns of 0 tests the first run and 1
    // the second. Empty lists mean that neither name nor skin may be touched.
    struct Case {
        const char* name;
        EndingTypes last;
        int earlierRuns;
        bool textRead;
        std::vector<std::string> names;
        std::vector<HeroSkinTypes> skins;
    };
    const std::vector<Case> cases = {
        {"the first run after the start", EndingTypes::DragonWithShield, 0, false, {}, {}},
        {"a skin for the next game",
         EndingTypes::DragonWithShield,
         1,
         false,
         {"RemovePrefix"},
         {HeroSkinTypes::Flattened}},
        {"its opening was read already", EndingTypes::DragonWithShield, 1, true, {}, {}},
        {"a skin shown before the ending", EndingTypes::CrushedByOwnStuff, 1, false, {"RemovePrefix"}, {}},
        {"no skin change", EndingTypes::HugDragon, 1, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ProvideGameplayServices();
        Progression().UnlockEnding(c.last);
        // Written to the session before BuildScene, because skin and name are decided while the
        // scene starts.
        for (int i = 0; i < c.earlierRuns; ++i) Session().AddRun();
        if (c.textRead) Session().SetCinematicTextReaded(c.last);
        BuildScene();
        EXPECT_EQ(names->calls, c.names);
        EXPECT_EQ(skins->set, c.skins);
    }
}

TEST_F(GameplayDirectorTest, ANewGamesSkinReachesTheSaveFileTenSecondsIntoTheRun) {
    // Comes before Restart, so that the services made afterwards already work with the file.
    UseSaveFile();
    Restart();
    ProvideGameplayServices();
    Progression().UnlockEnding(EndingTypes::DragonWithShield);  // its skin is for the next game
    Session().AddRun();
    BuildScene();
    ASSERT_EQ(skins->set, std::vector<HeroSkinTypes>{HeroSkinTypes::Flattened});
    // Gives a default time while there is no file. Comparing two results therefore works whether
    // the file is created or rewritten.
    auto written = [this] {
        return std::filesystem::exists(saveFile) ? std::filesystem::last_write_time(saveFile)
                                                 : std::filesystem::file_time_type{};
    };
    const auto atStart = written();
    // About 475 frames of 0.02 s, which stops half a second short of the tenth second.
    Step(static_cast<int>(9.5f / dt));
    EXPECT_EQ(written(), atStart) << "not written yet";
    // Goes on to about 10.5 s, past the moment of the save.
    Step(static_cast<int>(1 / dt));
    EXPECT_NE(written(), atStart);
    // Drops what is held in memory, so the unlocked ending found below has to come from the file.
    Restart();
    EXPECT_TRUE(Progression().IsEndingUnlocked(EndingTypes::DragonWithShield)) << "the slot as it was then";
}

TEST_F(GameplayDirectorTest, TheSuperFormsSkinNeverOutlivesItsRun) {
    // The two super skins must be replaced, while the normal one shows that a start does not set a
    // skin without need. No ending is unlocked here, so no other skin change can mix in.
    for (HeroSkinTypes skin : {HeroSkinTypes::Super, HeroSkinTypes::SuperDark, HeroSkinTypes::Normal}) {
        Restart();
        ProvideGameplayServices();
        // Set before the scene is built, as if the previous run had ended in this skin.
        skins->current = skin;
        BuildScene();
        if (skin == HeroSkinTypes::Normal) {
            EXPECT_TRUE(skins->set.empty());
        } else {
            // Exactly one change, back to the normal skin.
            EXPECT_EQ(skins->set, std::vector<HeroSkinTypes>{HeroSkinTypes::Normal});
        }
    }
}

/// A chat viewer plays the hero: the hero goes by the viewer's name.
class ChattingStreamer : public DummyStreamerService {
public:
    // The one answer that differs from the dummy service. It makes the director keep the viewer's
    // name and take prefixes alone.
    bool HasUserChating() const override { return true; }
};

TEST_F(GameplayDirectorTest, TheNextRunsNameIsTheLastEndingsWholeNameOrItsPrefix) {
    struct Case {
        const char* name;
        EndingTypes last;
        int earlierRuns;
        bool chatViewer;
        std::vector<std::string> calls;
    };
    // An ending gives either a whole name or a prefix. With a chat viewer the whole name is
    // dropped, as it would replace the viewer's, while a prefix still applies.
    const std::vector<Case> cases = {
        {"a whole name", EndingTypes::HugDragon, 1, false, {"SetParameterByKey parameters/lonkrenames/hugger"}},
        {"a prefix", EndingTypes::WaterfallsBottom, 1, false, {"SetPrefixKey parameters/lonkrenames/soggy"}},
        {"a chat viewer keeps the name", EndingTypes::HugDragon, 1, true, {}},
        {"a chat viewer takes the prefix",
         EndingTypes::WaterfallsBottom,
         1,
         true,
         {"SetPrefixKey parameters/lonkrenames/soggy"}},
        {"the first run after the start", EndingTypes::HugDragon, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ProvideGameplayServices();
        // Replaces the streamer service just provided, and does so before the scene is built.
        if (c.chatViewer) Core::Provide<IStreamerService>([] { return std::make_shared<ChattingStreamer>(); });
        Progression().UnlockEnding(c.last);
        for (int i = 0; i < c.earlierRuns; ++i) Session().AddRun();
        BuildScene();
        // The start of the run already made calls of its own. Clearing them leaves those of
        // SetNewRunName.
        names->calls.clear();
        director->SetNewRunName();
        EXPECT_EQ(names->calls, c.calls);
        // Ends the opening, after which the last ending's name is used up and the same call must
        // do nothing.
        director->SetInitialCinematicEnded();
        names->calls.clear();
        director->SetNewRunName();
        EXPECT_TRUE(names->calls.empty()) << "once its opening has been read";
    }
}

TEST_F(GameplayDirectorTest, HoldingThePauseButtonTogglesTheMenuOnceUntilReleased) {
    // Has to be set before BuildScene, which then makes the menu and gives it the run.
    withPauseMenu = true;
    BuildScene();
    EXPECT_EQ(pauseMenu->run, director->Run());
    input->pause = Stridekit::ButtonState::DOWN;
    Step();
    // Ten frames of holding must not add to the one toggle made when the button went down.
    input->pause = Stridekit::ButtonState::HELD;
    Step(10);
    EXPECT_EQ(pauseMenu->toggles, 1);
    // The release is what allows the next press to count, which brings the toggles to 2.
    input->pause = Stridekit::ButtonState::UP;
    Step();
    input->pause = Stridekit::ButtonState::DOWN;
    Step();
    EXPECT_EQ(pauseMenu->toggles, 2);
    EXPECT_FALSE(director->Paused());
    // Released before pausing is disabled, so the next press is a fresh one and its lack of effect
    // can come from the disabling alone.
    input->pause = Stridekit::ButtonState::UP;
    Step();
    // While pausing is disabled a press does nothing.
    director->SetPauseDisabled(true);
    input->pause = Stridekit::ButtonState::DOWN;
    Step();
    EXPECT_EQ(pauseMenu->toggles, 2);
}

TEST_F(GameplayDirectorTest, ABlockedPauseStaysOffForTheScene) {
    // Holds whether pausing is available, the opposite of disabled. The six calls below give three
    // entries: false for the first disabling, true for enabling, false for the block. The repeated
    // value, the false block and the last enabling give none.
    std::vector<bool> announced;
    Listen<E_PauseAvailabilityChanged>([&](const E_PauseAvailabilityChanged& e) { announced.push_back(e.available); });
    BuildScene();
    director->SetPauseDisabled(true);
    director->SetPauseDisabled(true);  // the same value: nothing
    director->SetPauseDisabled(false);
    director->SetPauseBlocked(false);  // only true acts
    director->SetPauseBlocked(true);
    director->SetPauseDisabled(false);
    EXPECT_TRUE(director->PauseDisabled());
    EXPECT_TRUE(director->PauseBlocked());
    EXPECT_EQ(announced, (std::vector<bool>{false, true, false}));
}

TEST_F(GameplayDirectorTest, APedestalStoresTheHerosItemsAndPlaceForTheNextRun) {
    BuildScene();
    Give(ItemTypes::Shovel);
    Give(ItemTypes::Bag);
    // The items are not passed in: they are taken from the hero at this moment, in the order it
    // received them.
    GameplayDirector::SetRespawnPoint({30, 2}, 7);
    const RespawnState* stored = Session().GetRespawn();
    // There may be no respawn, so the pointer is checked before it is read.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->respawnId, 7);
    EXPECT_NEAR(stored->point.x, 30, 1e-6f);
    EXPECT_EQ(stored->items, (std::vector<ItemTypes>{ItemTypes::Shovel, ItemTypes::Bag}));
    EXPECT_TRUE(stored->removedTiles.empty());
}

TEST_F(GameplayDirectorTest, TheKilledCharactersOfTheSceneStartEmpty) {
    auto scene = Core::Get<IGameplaySceneService>();
    // A kill left over from before the scene. Starting the gameplay scene has to forget it, while
    // kills made during the scene are kept.
    scene->KillNPC("guard");
    BuildScene();
    EXPECT_FALSE(scene->IsKilled("guard"));
    scene->KillNPC("guard");
    EXPECT_TRUE(scene->IsKilled("guard"));
}

/// Touch controls that record what they are asked.
class RecordingTouchControls : public DummyUIInputProvider {
public:
    std::vector<std::string> calls;
    bool Available() const override { return true; }
    void Animate(UIInputType type, UIInputAnimation animation) override {
        // The enum values are written as plain numbers, so the expected strings in the test depend
        // on the order of those enums.
        calls.push_back("Animate " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(static_cast<int>(animation)));
    }
    void SetFunctionality(UIInputType type, UIInputFunctionality f) override {
        calls.push_back("Functionality " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(static_cast<int>(f)));
    }
};

TEST_F(GameplayDirectorTest, TheEventBootstrapperAdaptsTouchControlsToTheRun) {
    auto controls = std::make_shared<RecordingTouchControls>();
    Core::Provide<IUIInputService>([controls] { return controls; });
    // No gameplay scene is built: the bootstrapper works from bus events alone and needs neither
    // director nor hero. The controls are provided before it is created.
    world->CreateObject("Bootstrapper")->AddComponent<GameplayEventBootstrapper>();
    Events::Trigger<E_PauseAvailabilityChanged>({false});
    Events::Trigger<E_PauseAvailabilityChanged>({true});
    auto plain = std::make_shared<E_Narrate>();
    Events::Trigger<E_Narrate>(plain);
    auto choice = std::make_shared<E_Narrate>();
    // A narration that asks for a choice between two options, in contrast to the plain one above,
    // which carries no interaction.
    choice->narrationInteraction = std::make_shared<OptionInteraction>(
        std::vector<NarrationInteractionData>{NarrationInteractionData{}, NarrationInteractionData{}});
    Events::Trigger<E_Narrate>(choice);
    Events::Trigger<E_VanishNarration>();
    Events::Trigger<E_StartFinalCinematic>();
    // Six events are raised but five calls expected, so one of them must leave the controls alone.
    // The comparison also fixes the order of the calls.
    EXPECT_EQ(controls->calls, (std::vector<std::string>{"Animate 1 0", "Animate 1 1", "Functionality 2 1",
                                                         "Functionality 2 0", "Animate 3 0"}));
}

}  // namespace
