/*
 * Checks what the session remembers between runs: endings and hints seen, the run count, the
 * checkpoint, and the text that opens the next run. Selecting a slot resets this memory and
 * rebuilds the seen marks from the progression, so a test unlocks endings first and selects the
 * slot afterwards. The opening text depends on the last ending, on whether its text was read, on
 * how that ending was reached and on the scene before the run. A stub supplies that scene, and one
 * test puts the real scene flow in its place.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RunFixture.hpp"
#include "run/session/InitialTextDefaults.hpp"
#include "services/scenes/SceneProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using RunTests::RunFixture;

/// Scene flow reduced to the scene before the current one.
class PreviousSceneOnly : public ISceneService {
public:
    // The one answer a test changes; the rest of the interface gives fixed values or does nothing.
    // GetAsyncLoader returns null, so a test that really loads scenes needs another service.
    SceneData previous = SceneData::Undefined();
    EventToken AddOnSceneChanged(std::function<void(SceneData)>) override { return 0; }
    bool RemoveOnSceneChanged(EventToken) override { return false; }
    bool GalleryOnlyView() const override { return false; }
    SceneFamilies SceneFamily() const override { return SceneFamilies::Main; }
    void SetSceneFamily(SceneFamilies) override {}
    SceneData PreviousScene() const override { return previous; }
    SceneData CurrentScene() const override { return {SceneFamilies::Main, SceneTypes::Gameplay}; }
    std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes) override { return nullptr; }
    void GoTo(SceneTypes) override {}
    void GoToInitialScreen() override {}
    void GoToTitle() override {}
    void GoToGallery(bool) override {}
    void GoToGameplayAsync() override {}
    void GoToGameplay() override {}
    void GoToEnding() override {}
    void GoToWhistleOfTime() override {}
    void GoToPrototype() override {}
    void ExitGallery() override {}
    void ExitEnding() override {}
    void ExitGameplay() override {}
    void StartGame() override {}
    void TryShowGallery() override {}
};

class SessionTest : public RunFixture {
protected:
    SessionTest() {
        Core::Provide<ISceneService>([s = scenes] { return s; });
        // Fixes the language because the tests compare whole English texts.
        Core::Get<ILocalizationService>()->SetCurrentLanguage("en");
    }
    // Only the id varies, so tests tell checkpoints apart by it and compare items and tiles with
    // the fixed values given here.
    RespawnState Checkpoint(int id) {
        RespawnState r;
        r.point = {12.5f, 3};
        r.respawnId = id;
        r.items = {ItemTypes::Sword, ItemTypes::Shield};
        r.removedTiles = {{4, -2, 0}};
        r.removedBoulders = {1, 3};
        return r;
    }
    // Initialized in the class, so the stub exists before the constructor body hands it to Core.
    // Test and service share the same object, and a change to previous is seen at once.
    std::shared_ptr<PreviousSceneOnly> scenes = std::make_shared<PreviousSceneOnly>();
};

TEST_F(SessionTest, ASlotLoadTreatsUnlockedEndingsAsSeenAndKeepsTheLastOnesFollowUp) {
    Progression().UnlockEnding(EndingTypes::HugDragon);
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    Progression().CollectHint(0);  // reveals the first ending of the catalogue, PickupAnvil
    Session().AddRun();
    // Selecting the slot already in use is enough to start the session afresh: the run count
    // returns to 0 and the marks are rebuilt. FallIntoLava was unlocked last and is left unread,
    // so that its follow-up can still open the next run.
    Slots().SetCurrentSlot(0);

    EXPECT_FALSE(Session().IsInitialTextReaded(EndingTypes::FallIntoLava)) << "the last run's ending";
    EXPECT_TRUE(Session().IsInitialTextReaded(EndingTypes::HugDragon));
    EXPECT_TRUE(Session().IsDiscovered(EndingTypes::FallIntoLava));
    EXPECT_TRUE(Session().IsDiscovered(EndingTypes::HugDragon));
    EXPECT_FALSE(Session().IsDiscovered(EndingTypes::PickupAnvil));
    EXPECT_TRUE(Session().IsHintDiscovered(EndingTypes::PickupAnvil));
    EXPECT_FALSE(Session().IsHintDiscovered(EndingTypes::StabElder));
    EXPECT_EQ(Session().Runs(), 0);
    EXPECT_TRUE(Session().HasAllEndingsUnlockedDiscovered());
    EXPECT_FALSE(Session().IsInitialTextReaded(EndingTypes::None));
    EXPECT_EQ(Session().GetCinematicText(), "{[HERO_NAME]} now wears thicker boots.");
}

TEST_F(SessionTest, AnEmptySlotHasEveryUnlockedEndingDiscovered) {
    // True because no unlocked ending is left undiscovered. An unlock during the session turns it
    // false, whereas the same ending met in a slot load would already count as discovered.
    EXPECT_TRUE(Session().HasAllEndingsUnlockedDiscovered());
    Progression().UnlockEnding(EndingTypes::HugDragon);
    EXPECT_FALSE(Session().HasAllEndingsUnlockedDiscovered()) << "a new ending waits for the gallery";
    Session().SetDiscovered(EndingTypes::HugDragon);
    EXPECT_TRUE(Session().HasAllEndingsUnlockedDiscovered());
    EXPECT_TRUE(Session().IsHintDiscovered(EndingTypes::HugDragon)) << "discovering also reveals the hint";
    // The reverse does not hold: a revealed hint leaves its ending undiscovered.
    Session().SetHintDiscovered(EndingTypes::StabElder);
    EXPECT_TRUE(Session().IsHintDiscovered(EndingTypes::StabElder));
    EXPECT_FALSE(Session().IsDiscovered(EndingTypes::StabElder));
}

TEST_F(SessionTest, RunsAndTheLastViewedFlagLastUntilTheNextSlotLoad) {
    Session().AddRun();
    Session().AddRun();
    Session().LastEndingViewedIsUnlocked(true);
    EXPECT_EQ(Session().Runs(), 2);
    EXPECT_TRUE(SessionImpl().LastEndingViewedIsUnlocked());
    Slots().SetCurrentSlot(1);
    EXPECT_EQ(Session().Runs(), 0);
    EXPECT_FALSE(SessionImpl().LastEndingViewedIsUnlocked());
    Session().AddRun();
    // Clears the counter without a slot load.
    SessionImpl().ResetRunCounter();
    EXPECT_EQ(Session().Runs(), 0);
}

TEST_F(SessionTest, TheFirstRunAfterAnEndingOpensWithItsFollowUpAndARepeatWithADefault) {
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    const std::string followUp = Progression().GetEndingData(EndingTypes::FallIntoLava)->NextIntroText();
    EXPECT_EQ(followUp, "{[HERO_NAME]} now wears thicker boots.");
    // Coming straight from the ending scene is not enough for a default text: the ending's text
    // has not been marked as read yet, so the follow-up still opens the run.
    scenes->previous = {SceneFamilies::Main, SceneTypes::Ending};
    EXPECT_EQ(Session().GetCinematicText(), followUp);

    // The same ending reached again and shown: the run after it opens with a default text.
    Session().SetCinematicTextReaded(EndingTypes::FallIntoLava);
    Session().LastEndingViewedIsUnlocked(true);
    std::set<std::string> defaults;
    // The bound lastDefault is exclusive. The set would merge equal texts, so the size check also
    // makes sure that the five differ.
    for (int i = InitialTextDefaults::initialDefault; i < InitialTextDefaults::lastDefault; ++i)
        defaults.insert(Core::Get<ILocalizationService>()->GetLocalizedString("ui/defaultinitialtexts/default" +
                                                                              std::to_string(i)));
    ASSERT_EQ(defaults.size(), 5u);
    std::set<std::string> seen;
    // The text is drawn at random, so the test samples it. With an even draw, one given text out
    // of five is missed in 200 tries with a chance of 0.8 to the power of 200, about 4e-20; far
    // fewer tries would let the test fail now and then.
    for (int i = 0; i < 200; ++i) {
        const std::string text = Session().GetCinematicText();
        EXPECT_TRUE(defaults.count(text)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen, defaults) << "drawn from all five";

    // Not straight from the ending scene (from the gallery, say): the follow-up again.
    scenes->previous = {SceneFamilies::Main, SceneTypes::Galery};
    EXPECT_EQ(Session().GetCinematicText(), followUp);

    // Straight from the ending scene, but the ending shown was a replay from the gallery, which
    // does not count as reached again: the follow-up again.
    scenes->previous = {SceneFamilies::Main, SceneTypes::Ending};
    Session().LastEndingViewedIsUnlocked(false);
    EXPECT_EQ(Session().GetCinematicText(), followUp);
}

TEST_F(SessionTest, AfterAnEndingReachedAgainTheRunThroughTheLoadingScreenOpensWithADefault) {
    // The real scene flow over code scenes: ending scene, loading screen, then the gameplay scene
    // shown by the loading screen's loader, which makes the gameplay scene its own previous one.
    SceneFamilyCollection model;
    // Each name goes both into the flow's model and to AddScene, with a builder that puts nothing
    // in the scene, as only the change of scenes matters here.
    for (auto [type, name] :
         {std::pair{SceneTypes::Loading, "Scenes/Loading"}, std::pair{SceneTypes::Gameplay, "Scenes/Gameplay"},
          std::pair{SceneTypes::Ending, "Scenes/Ending"}, std::pair{SceneTypes::Galery, "Scenes/Galery"}}) {
        model.Add(SceneFamilies::Main, type, {name});
        AddScene(name, [](Engine::World&) {});
    }
    auto options = std::make_shared<MemoryDatabase>();
    Core::Provide<IOptionsDatabase>([options] { return options; });
    auto flow = std::make_shared<SceneProvider>(model, Core::Get<IProgressionService>(), Core::Get<ISessionService>());
    // Takes the place of the stub that the constructor provided.
    Core::Provide<ISceneService>([flow] { return flow; });
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    const std::string followUp = Progression().GetEndingData(EndingTypes::FallIntoLava)->NextIntroText();
    // Sets the session up as after an ending reached again. Both runs below share this state, so
    // only the way into the run can make their texts differ.
    Session().SetCinematicTextReaded(EndingTypes::FallIntoLava);
    Session().LastEndingViewedIsUnlocked(true);
    // Takes the scene change as a member pointer, so that both ways into the run go through the
    // very same steps afterwards.
    auto runAfter = [&](void (SceneProvider::*change)()) {
        (flow.get()->*change)();
        Step();
        flow->GoToGameplayAsync();
        Step();
        std::shared_ptr<SceneAsyncLoader> loader = flow->GetAsyncLoader(SceneTypes::Gameplay);
        loader->Start();
        // Bounded to five steps, so a loader that does not become ready cannot hang the test.
        for (int i = 0; i < 5 && !loader->ReadyToActivate(); ++i) Step();
        loader->Show();
        Step();
        EXPECT_EQ(world->ActiveScene().name, "Scenes/Gameplay");
        // At this point the previous scene is the gameplay scene itself, so it no longer tells
        // where the run came from. The text must still depend on the scene before the loading
        // screen.
        EXPECT_EQ(flow->PreviousScene(), (SceneData{SceneFamilies::Main, SceneTypes::Gameplay}));
        return Session().GetCinematicText();
    };

    EXPECT_NE(runAfter(&SceneProvider::GoToEnding), followUp) << "straight from the ending scene";
    EXPECT_EQ(runAfter(&SceneProvider::ExitGallery), followUp) << "from the gallery";
}

TEST_F(SessionTest, TheCheckpointWithItsUsedPedestalsAndUsesInARow) {
    EXPECT_FALSE(Session().HasRespawn());
    EXPECT_EQ(Session().GetRespawn(), nullptr);
    Session().SetRespawn(Checkpoint(4));
    ASSERT_TRUE(Session().HasRespawn());
    EXPECT_EQ(Session().GetRespawn()->respawnId, 4);
    EXPECT_EQ(Session().GetRespawn()->items, (std::vector<ItemTypes>{ItemTypes::Sword, ItemTypes::Shield}));
    EXPECT_EQ(Session().GetRespawn()->removedTiles, (std::vector<TileCell>{{4, -2, 0}}));
    // Pedestal 4 is marked twice with 2 in between, and the result is 2, 4: each id once, in
    // ascending order.
    Session().SetRespawnUsed(4);
    Session().SetRespawnUsed(2);
    Session().SetRespawnUsed(4);
    EXPECT_EQ(Session().GetRespawnsUsed(), (std::vector<int>{2, 4}));
    EXPECT_TRUE(SessionImpl().IsRespawnUsed(2));
    Session().IncreaseRespawnUses();
    Session().IncreaseRespawnUses();
    EXPECT_EQ(Session().RespawnConsecutiveUses(), 2);

    // The three ways to clear differ in reach: RemoveRespawn drops the checkpoint alone,
    // ResetRespawnData drops the used pedestals as well, and the count of 2 uses outlasts both
    // until ResetRespawnUses.
    Session().RemoveRespawn();
    EXPECT_FALSE(Session().HasRespawn());
    EXPECT_EQ(Session().GetRespawnsUsed().size(), 2u) << "removing the checkpoint keeps the used pedestals";
    Session().SetRespawn(Checkpoint(5));
    Session().ResetRespawnData();
    EXPECT_FALSE(Session().HasRespawn());
    EXPECT_TRUE(Session().GetRespawnsUsed().empty());
    EXPECT_EQ(Session().RespawnConsecutiveUses(), 2);
    Session().ResetRespawnUses();
    EXPECT_EQ(Session().RespawnConsecutiveUses(), 0);
}

TEST_F(SessionTest, AnotherSlotNeverComesBackWithThisSlotsCheckpoint) {
    // Selected before the checkpoint is set, because selecting a slot clears it. The move to slot
    // 2 must then clear the checkpoint, the used pedestals and the uses in a row.
    Slots().SetCurrentSlot(1);
    Session().SetRespawn(Checkpoint(4));
    Session().SetRespawnUsed(4);
    Session().IncreaseRespawnUses();
    Slots().SetCurrentSlot(2);
    EXPECT_FALSE(Session().HasRespawn());
    EXPECT_TRUE(Session().GetRespawnsUsed().empty());
    EXPECT_EQ(Session().RespawnConsecutiveUses(), 0);
}

TEST_F(SessionTest, EndingsWithoutARecordAreNotMarkedAndReadAsUnseen) {
    const auto unknown = static_cast<EndingTypes>(150);
    Session().SetDiscovered(unknown);
    Session().SetCinematicTextReaded(unknown);
    Session().SetHintDiscovered(unknown);
    // Each of the three setters refuses the ending and logs once, hence 3; the getters answer
    // false for it.
    EXPECT_EQ(console.Count("Session: the ending 150 (150) has no record; nothing is marked"), 3u);
    EXPECT_FALSE(Session().IsDiscovered(unknown));
    EXPECT_FALSE(Session().IsInitialTextReaded(unknown));
    EXPECT_FALSE(Session().IsHintDiscovered(unknown));
}

}  // namespace
