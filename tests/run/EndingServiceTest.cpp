/*
 * Follows an ending from FinalizeRun or LoadEnding through events, analytics and stored progress
 * to the change of scene. The fixture sets the real EndingProvider among recording fakes and
 * writes events and scene calls into one list, bus, so that a test can compare their order as a
 * whole. With a transition the provider is expected to stop at E_CameraTransitionExit until
 * camera.Close(), and the unlock and GoToEnding come after it; without one they happen within the
 * same call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EndingFakes.hpp"
#include "RunFixture.hpp"
#include "run/endings/EndingProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using RunTests::RunFixture;

// The members' initialisers run before the constructor's body, so the fakes exist when the lambdas
// there capture them. Each lambda holds a shared pointer to the same object that the assertions
// look at.
class EndingServiceTest : public RunFixture {
protected:
    EndingServiceTest() {
        Core::Provide<ISceneService>([s = scenes] { return s; });
        Core::Provide<IAnalyticsService>([a = analytics] { return a; });
        Core::Provide<ISlotOptionsService>([o = options] { return o; });
        Core::Provide<IEndingService>([] { return std::make_shared<EndingProvider>(); });
        Listen<E_EndingTriggered>([this](const E_EndingTriggered& e) {
            bus.push_back("E_EndingTriggered " + EnumUtils<EndingTypes>::ToString(e.ending));
        });
        Listen<E_FTUX>(
            [this](const E_FTUX& e) { bus.push_back("E_FTUX " + EnumUtils<FTUXEventTypes>::ToString(e.type)); });
        Listen<E_CameraTransitionExit>([this](const E_CameraTransitionExit& e) {
            bus.push_back(std::string("E_CameraTransitionExit blocked=") + (e.blocked ? "true" : "false"));
        });
        camera.Listen(listener);
        scenes->onCall = [this](const std::string& call) {
            bus.push_back(call);
            // Samples the unlock at the moment the scene is left; a check made once the call has
            // returned could not tell an unlock before the change of scene from one after it.
            if (call == "GoToEnding") unlockedWhenLeaving = Progression().IsEndingUnlocked(reached);
        };
    }

    IEndingService& Endings() { return *Core::Get<IEndingService>(); }
    void Finalize(EndingTypes ending, float runTime, bool useTransition) {
        // Set before FinalizeRun because without a transition GoToEnding is called inside it, and
        // the scenes callback then reads reached.
        reached = ending;
        // The second value is the skippable flag: an ending unlocked before this run may be
        // skipped. It is looked up before FinalizeRun starts, as that call may itself unlock the
        // ending.
        Endings().FinalizeRun(runTime, {ending, Progression().IsEndingUnlocked(ending), 1}, useTransition);
    }

    std::shared_ptr<RunTests::RecordingScenes> scenes = std::make_shared<RunTests::RecordingScenes>();
    std::shared_ptr<RunTests::RecordingAnalytics> analytics = std::make_shared<RunTests::RecordingAnalytics>();
    std::shared_ptr<RunTests::FixedSlotOptions> options = std::make_shared<RunTests::FixedSlotOptions>();
    RunTests::ScreenCloser camera;
    std::vector<std::string> bus;
    EndingTypes reached = EndingTypes::None;
    bool unlockedWhenLeaving = false;
};

TEST_F(EndingServiceTest, ANewEndingIsUnlockedOnlyOnceTheScreenHasClosed) {
    // An earlier ending gives the checks something to differ from: the last-run key holds
    // HugDragon until the close, and the 2 sent to analytics is this one plus FallIntoLava, which
    // is not yet unlocked.
    Progression().UnlockEnding(EndingTypes::HugDragon);
    Finalize(EndingTypes::FallIntoLava, 42.5f, true);

    EXPECT_EQ(bus, (std::vector<std::string>{"E_EndingTriggered FallIntoLava", "E_FTUX EndingReached",
                                             "E_CameraTransitionExit blocked=true"}));
    EXPECT_FALSE(Progression().IsEndingUnlocked(EndingTypes::FallIntoLava)) << "the screen is still closing";
    EXPECT_EQ(Stored<int>(ProgressionProvider::EndingUnlockedInLastRunKey, 0), static_cast<int>(EndingTypes::HugDragon))
        << "nothing of this run is written yet";
    ASSERT_EQ(analytics->endings.size(), 1u);
    EXPECT_EQ(analytics->endings[0].endingType, EndingTypes::FallIntoLava);
    EXPECT_EQ(analytics->endings[0].endingsUnlocked, 2) << "the slot's count with this ending";
    EXPECT_FLOAT_EQ(analytics->endings[0].playingTime, 42.5f);

    camera.Close();
    EXPECT_EQ(bus.back(), "GoToEnding");
    EXPECT_TRUE(unlockedWhenLeaving) << "unlocked right before the change of scene";
    EXPECT_EQ(Progression().UnlockedEndings(),
              (std::vector<EndingTypes>{EndingTypes::HugDragon, EndingTypes::FallIntoLava}));
    EXPECT_EQ(Progression().EndingUnlockedInLastRun().endingType, EndingTypes::FallIntoLava);
    EXPECT_EQ(analytics->endings.size(), 1u);
}

// No camera.Close() is needed here: when FinalizeRun returns, the ending is stored and the change
// of scene has been asked for.
TEST_F(EndingServiceTest, TheUltimateEndingGoesOnWithoutClosingTheScreen) {
    Finalize(EndingTypes::UltimateEnding, 10, false);

    EXPECT_EQ(bus,
              (std::vector<std::string>{"E_EndingTriggered UltimateEnding", "E_FTUX EndingReached", "GoToEnding"}));
    EXPECT_TRUE(camera.requests.empty());
    EXPECT_TRUE(unlockedWhenLeaving);
    EXPECT_EQ(Stored<std::vector<EndingTypes>>(ProgressionProvider::UnlockedEndingsKey, {}),
              (std::vector<EndingTypes>{EndingTypes::UltimateEnding}));
}

TEST_F(EndingServiceTest, AnEndingReachedAgainSendsNoAnalyticsButIsTheLastRunsEnding) {
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    // Unlocked second, so the last-run key holds HugDragon before Finalize and the check below
    // passes only if FallIntoLava is written again. The count stays at 2 because a repeat adds no
    // entry.
    Progression().UnlockEnding(EndingTypes::HugDragon);
    Finalize(EndingTypes::FallIntoLava, 5, true);
    camera.Close();

    EXPECT_TRUE(analytics->endings.empty());
    EXPECT_EQ(Stored<int>(ProgressionProvider::EndingUnlockedInLastRunKey, 0),
              static_cast<int>(EndingTypes::FallIntoLava));
    EXPECT_EQ(Progression().UnlockedEndingsCount(), 2);
    EXPECT_TRUE(SessionImpl().LastEndingViewedIsUnlocked());
    EXPECT_EQ(bus.back(), "GoToEnding");
}

TEST_F(EndingServiceTest, AReplayFromTheGalleryUnlocksNothingAndGoesToTheEndingSceneOnceClosed) {
    scenes->current = {SceneFamilies::Main, SceneTypes::Galery};
    // Starts as true, so the false expected below must have been written by LoadEnding.
    SessionImpl().LastEndingViewedIsUnlocked(true);
    Endings().LoadEnding({EndingTypes::HugDragon, true, 1}, true);

    EXPECT_EQ(bus, (std::vector<std::string>{"E_CameraTransitionExit blocked=true"}));
    EXPECT_FALSE(SessionImpl().LastEndingViewedIsUnlocked());
    camera.Close();
    EXPECT_EQ(bus.back(), "GoToEnding");
    EXPECT_EQ(Progression().UnlockedEndingsCount(), 0);
    EXPECT_FALSE(HasStored(ProgressionProvider::EndingUnlockedInLastRunKey));
}

TEST_F(EndingServiceTest, OnlyAnEndingReachedAgainInTheMainGameplaySceneCountsAsUnlocked) {
    // The first row is the one that counts. Each other row changes one thing from it: the
    // skippable flag, the scene type (twice) or the scene family.
    struct Case {
        bool skippable;
        SceneData scene;
        bool counts;
    };
    const Case cases[] = {
        {true, {SceneFamilies::Main, SceneTypes::Gameplay}, true},
        {false, {SceneFamilies::Main, SceneTypes::Gameplay}, false},
        {true, {SceneFamilies::Main, SceneTypes::Galery}, false},
        {true, {SceneFamilies::Main, SceneTypes::WhistleOfTime}, false},
        {true, {SceneFamilies::Prototype, SceneTypes::Gameplay}, false},
    };
    for (const Case& c : cases) {
        scenes->current = c.scene;
        // Starts from the opposite of the expected value, so a LoadEnding that left the flag alone
        // would fail in every row.
        SessionImpl().LastEndingViewedIsUnlocked(!c.counts);
        Endings().LoadEnding({EndingTypes::HugDragon, c.skippable, 1}, false, [] {});
        EXPECT_EQ(SessionImpl().LastEndingViewedIsUnlocked(), c.counts)
            << c.skippable << " " << EnumUtils<SceneTypes>::ToString(c.scene.type) << " "
            << EnumUtils<SceneFamilies>::ToString(c.scene.family);
    }
}

TEST_F(EndingServiceTest, TheStoredConfigurationPlaysAtTheSlotsTextSpeed) {
    EXPECT_EQ(Endings().CinematicConfiguration(), nullptr);
    options->textSpeedScale = 2;
    int ran = 0;
    // The 0.25 passed as time scale is replaced by the slot's 2, not multiplied by it, which would
    // give 0.5.
    Endings().LoadEnding({EndingTypes::StabElder, true, 0.25f}, false, [&] { ++ran; });

    EXPECT_EQ(ran, 1) << "without a transition the callback runs at once";
    EXPECT_TRUE(scenes->calls.empty()) << "the callback given replaces the change of scene";
    std::shared_ptr<EndingCinematicConfiguration> stored = Endings().CinematicConfiguration();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ending, EndingTypes::StabElder);
    EXPECT_TRUE(stored->skippable);
    EXPECT_FLOAT_EQ(stored->timeScale, 2);

    // No callback this time, so the default change of scene runs, and the single entry in calls
    // belongs to this load.
    Endings().LoadEnding({EndingTypes::HugDragon, false, 1}, false);
    EXPECT_EQ(Endings().CinematicConfiguration()->ending, EndingTypes::HugDragon) << "the last one is kept";
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"GoToEnding"}));
}

}  // namespace
