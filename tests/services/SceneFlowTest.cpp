/*
 * Tests how the scene service picks the next scene, what it records, and in what order it saves
 * and loads. Databases and scene builders write into one shared journal, so a single comparison
 * covers both the events and their order. A typical test builds a provider over a small in-memory
 * model, requests a change, runs a frame with Step and compares the journal with the active and
 * recorded scenes. The record changes at the request, the engine's scene only at the end of the
 * frame. A separate fixture at the end times the title music.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContainerTestFixture.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/scenes/ArcadeModeComponents.hpp"
#include "services/scenes/ArcadeModeSceneProvider.hpp"
#include "services/scenes/SceneProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// Everything that happens, in order: persists, scene builds.
using Journal = std::vector<std::string>;

// Replaces Persist with a journal entry, so a test sees that a save was asked for and when,
// without the base class's own Persist running.
class JournalDatabase : public MemoryDatabase {
public:
    JournalDatabase(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}
    void Persist() override { journal_->push_back("persist " + name_); }

private:
    Journal* journal_;
    std::string name_;
};

class FakeProgression : public Brem::Services::DummyProgressionProvider {
public:
    int endings = 0;
    int UnlockedEndingsCount() const override { return endings; }
};

// Feeds the provider two answers and counts the calls it makes back. Assigning a fresh FakeSession
// returns the flags and counters to their starting values.
class FakeSession : public Brem::Services::DummySessionProvider {
public:
    bool allDiscovered = false;
    bool respawn = false;
    int respawnUses = 0;
    int respawnDataResets = 0;
    int respawnUseResets = 0;
    bool HasAllEndingsUnlockedDiscovered() const override { return allDiscovered; }
    bool HasRespawn() const override { return respawn; }
    void IncreaseRespawnUses() override { ++respawnUses; }
    void ResetRespawnData() override { ++respawnDataResets; }
    // Counts the reset and also applies it, so one use followed by a reset shows as respawnUses 0
    // and respawnUseResets 1.
    void ResetRespawnUses() override {
        ++respawnUseResets;
        respawnUses = 0;
    }
};

// The fixture uses each entry twice, as a role in the model and as a scene that can be loaded, so
// the two can't drift apart.
const std::vector<std::pair<SceneTypes, std::string>> kMainScenes = {
    {SceneTypes::InitialScreen, "Scenes/InitialScreen"},
    {SceneTypes::Title, "Scenes/Title"},
    {SceneTypes::Galery, "Scenes/Galery"},
    {SceneTypes::Loading, "Scenes/Loading"},
    {SceneTypes::Gameplay, "Scenes/Gameplay"},
    {SceneTypes::Ending, "Scenes/Ending"},
    {SceneTypes::WhistleOfTime, "Scenes/WhistleOfTime"},
    {SceneTypes::ProtoLoading, "Scenes/ProtoLoading"},
};

// Holds the fakes, the model and the provider under test. The constructor doesn't make the
// provider, because a provider reads the open scene when it is built and some tests change that
// scene or the model first.
class SceneFlowTest : public ServicesTest::ServicesFixture {
protected:
    SceneFlowTest() {
        ProvideLog();
        DatabaseUtils::Reset();
        auto main = std::make_shared<JournalDatabase>(journal, "main");
        auto options = std::make_shared<JournalDatabase>(journal, "options");
        // The lambdas share ownership, so the databases live as long as the container keeps these
        // functions, and each call returns the same instance.
        Core::Provide<IDataBase>([main] { return main; });
        Core::Provide<IOptionsDatabase>([options] { return options; });
        for (const auto& [type, asset] : kMainScenes) {
            model.Add(SceneFamilies::Main, type, {asset});
            AddJournalScene(asset);
        }
        // Prototype gets a title and nothing else, which lets a later test ask it for a role it
        // lacks.
        model.Add(SceneFamilies::Prototype, SceneTypes::Title, {"Scenes/Prototype/Title"});
        AddJournalScene("Scenes/Prototype/Title");
        world->LoadSceneImmediate("Scenes/Title");
        // Loading the title above runs its builder and writes "load Scenes/Title", which must not
        // show up in a test's journal.
        journal.clear();
    }
    ~SceneFlowTest() override {
        // Destroyed here rather than with the other members, so that the provider is gone before
        // DatabaseUtils is reset.
        provider.reset();
        DatabaseUtils::Reset();
    }

    // The builder captures the name by value because it runs later, when the scene loads. It also
    // captures the fixture, whose journal it appends to.
    void AddJournalScene(const std::string& name) {
        AddScene(name, [this, name](Engine::World&) { journal.push_back("load " + name); });
    }
    // Builds a provider of type P over the shared model and fakes and keeps it in the fixture. The
    // new one is constructed before the assignment destroys the old one, so both exist for a
    // moment, and a reference from an earlier call dangles afterwards.
    template <class P = SceneProvider> P& Make() {
        auto p = std::make_unique<P>(model, progression, session);
        P& ref = *p;
        provider = std::move(p);
        return ref;
    }
    std::string Active() const { return world->ActiveScene().name; }

    Journal journal;
    SceneFamilyCollection model;
    std::shared_ptr<FakeProgression> progression = std::make_shared<FakeProgression>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::unique_ptr<SceneProvider> provider;
};

TEST_F(SceneFlowTest, StartsFromTheOpenSceneAndLogsPersistsThenLoadsOnEveryChange) {
    SceneProvider& p = Make();
    EXPECT_EQ(p.CurrentScene(), (SceneData{SceneFamilies::Main, SceneTypes::Title}));
    EXPECT_TRUE(p.PreviousScene().IsUndefined());

    progression->endings = 0;
    p.StartGame();
    EXPECT_TRUE(console.Contains("DEBUG: Going to Loading scene"));
    // Gameplay is recorded although the loading screen is what loads: the record names the
    // destination, and Scenes/Loading is the way there.
    EXPECT_EQ(p.CurrentScene(), (SceneData{SceneFamilies::Main, SceneTypes::Gameplay}));
    EXPECT_EQ(p.PreviousScene(), (SceneData{SceneFamilies::Main, SceneTypes::Title}));
    EXPECT_EQ(Active(), "Scenes/Title") << "the engine replaces the scene at the end of the frame";
    Step();
    EXPECT_EQ(journal, (Journal{"persist main", "persist options", "load Scenes/Loading"}));
    EXPECT_EQ(Active(), "Scenes/Loading");
}

TEST_F(SceneFlowTest, OpenSceneOutsideTheModelIsUndefinedInTheMainFamily) {
    AddScene("Scenes/Elsewhere", [](Engine::World&) {});
    world->LoadSceneImmediate("Scenes/Elsewhere");
    // Set before the provider is made, to show that an open scene the model doesn't know leaves
    // the family alone. In the next test a known one selects it.
    model.currentFamily = SceneFamilies::Prototype;
    SceneProvider& p = Make();
    EXPECT_EQ(p.CurrentScene(), SceneData::Undefined());
    EXPECT_EQ(p.SceneFamily(), SceneFamilies::Prototype) << "the family stays as the model has it";
}

TEST_F(SceneFlowTest, OpenSceneOfThePrototypeSelectsItsFamily) {
    world->LoadSceneImmediate("Scenes/Prototype/Title");
    SceneProvider& p = Make();
    EXPECT_EQ(p.CurrentScene(), (SceneData{SceneFamilies::Prototype, SceneTypes::Title}));
    EXPECT_EQ(p.SceneFamily(), SceneFamilies::Prototype);
}

enum class Op { StartGame, ExitEnding, ExitGameplay, ExitGallery };

struct DecisionCase {
    const char* name;
    bool arcade;
    int endings;
    bool respawn;
    bool allDiscovered;
    SceneTypes before;  // the scene gone to before the ending (the previous scene at ExitEnding)
    Op op;
    // The loaded asset and the recorded role differ when the trip goes through the loading screen:
    // Scenes/Loading against Gameplay.
    const char* loaded;
    SceneTypes recorded;
    bool galleryOnlyView;
    int respawnUses;  // after the call
    int respawnDataResets;
    int respawnUseResets;
};

// With 3 endings and Gameplay before the ending, a respawn leads to WhistleOfTime and counts one
// use. Without it both resets run once, and allDiscovered chooses between the read-only gallery
// (false) and the next run (true). The same values as in that last case, but coming from Galery,
// give the interactive gallery. In arcade mode 9 endings follow these rules, while 10 go to the
// title and leave all three counters at 0.
const DecisionCase kDecisions[] = {
    {"start, no ending: loading screen", false, 0, false, true, SceneTypes::Undefined, Op::StartGame, "Scenes/Loading",
     SceneTypes::Gameplay, false, 0, 0, 0},
    {"start, one ending: interactive gallery", false, 1, false, true, SceneTypes::Undefined, Op::StartGame,
     "Scenes/Galery", SceneTypes::Galery, false, 0, 0, 0},
    {"ending with a respawn: between-runs screen", false, 3, true, false, SceneTypes::Gameplay, Op::ExitEnding,
     "Scenes/WhistleOfTime", SceneTypes::WhistleOfTime, false, 1, 0, 0},
    {"new ending in a run: read-only gallery", false, 3, false, false, SceneTypes::Gameplay, Op::ExitEnding,
     "Scenes/Galery", SceneTypes::Galery, true, 0, 1, 1},
    {"all endings discovered: straight to the next run", false, 3, false, true, SceneTypes::Gameplay, Op::ExitEnding,
     "Scenes/Loading", SceneTypes::Gameplay, false, 0, 1, 1},
    {"replayed from the gallery: interactive gallery", false, 3, false, true, SceneTypes::Galery, Op::ExitEnding,
     "Scenes/Galery", SceneTypes::Galery, false, 0, 1, 1},
    {"gameplay left without endings: title", false, 0, false, true, SceneTypes::Gameplay, Op::ExitGameplay,
     "Scenes/Title", SceneTypes::Title, false, 0, 0, 1},
    {"gameplay left with endings: interactive gallery", false, 2, false, true, SceneTypes::Gameplay, Op::ExitGameplay,
     "Scenes/Galery", SceneTypes::Galery, false, 0, 0, 1},
    {"gallery's play: loading screen", false, 2, false, true, SceneTypes::Galery, Op::ExitGallery, "Scenes/Loading",
     SceneTypes::Gameplay, false, 0, 0, 0},
    {"arcade, tenth ending with a respawn: title", true, 10, true, false, SceneTypes::Gameplay, Op::ExitEnding,
     "Scenes/Title", SceneTypes::Title, false, 0, 0, 0},
    {"arcade, tenth ending, gallery due: title", true, 10, false, false, SceneTypes::Gameplay, Op::ExitEnding,
     "Scenes/Title", SceneTypes::Title, false, 0, 0, 0},
    {"arcade, ninth ending with a respawn: standard rules", true, 9, true, false, SceneTypes::Gameplay, Op::ExitEnding,
     "Scenes/WhistleOfTime", SceneTypes::WhistleOfTime, false, 1, 0, 0},
    {"arcade, ninth ending: read-only gallery", true, 9, false, false, SceneTypes::Gameplay, Op::ExitEnding,
     "Scenes/Galery", SceneTypes::Galery, true, 0, 1, 1},
};

// The rows share one world, so each starts from the scene the last one left open. The second row's
// provider, for example, starts on Main Loading, because the first row ended there.
TEST_F(SceneFlowTest, DecisionsAfterTitleGalleryRunAndEnding) {
    for (const DecisionCase& c : kDecisions) {
        SCOPED_TRACE(c.name);
        SceneProvider& p = c.arcade ? Make<ArcadeModeSceneProvider>() : Make();
        progression->endings = c.endings;
        *session = FakeSession{};
        session->respawn = c.respawn;
        session->allDiscovered = c.allDiscovered;
        if (c.before != SceneTypes::Undefined) {
            if (c.before == SceneTypes::Galery) p.GoToGallery(false);
            else p.GoTo(c.before);
            // ExitEnding depends on the scene before the ending, so the ending has to be entered
            // from c.before. The record changes at the call itself, so no frame is needed between
            // the two.
            if (c.op == Op::ExitEnding) p.GoToEnding();
        }
        // Lets the loads of the set-up finish before their entries are dropped, so the journal
        // below holds the tested call alone.
        Step();
        journal.clear();
        const SceneData previous = p.CurrentScene();

        switch (c.op) {
            case Op::StartGame: p.StartGame(); break;
            case Op::ExitEnding: p.ExitEnding(); break;
            case Op::ExitGameplay: p.ExitGameplay(); break;
            case Op::ExitGallery: p.ExitGallery(); break;
        }
        Step();
        EXPECT_EQ(journal, (Journal{"persist main", "persist options", std::string("load ") + c.loaded}));
        EXPECT_EQ(p.CurrentScene(), (SceneData{SceneFamilies::Main, c.recorded}));
        EXPECT_EQ(p.PreviousScene(), previous);
        EXPECT_EQ(p.GalleryOnlyView(), c.galleryOnlyView);
        EXPECT_EQ(session->respawnUses, c.respawnUses);
        EXPECT_EQ(session->respawnDataResets, c.respawnDataResets);
        EXPECT_EQ(session->respawnUseResets, c.respawnUseResets);
    }
}

TEST_F(SceneFlowTest, GoToOperationsLoadTheirRoleAndGoToGallerySetsTheView) {
    SceneProvider& p = Make();
    const struct {
        std::function<void()> go;
        const char* asset;
        SceneTypes recorded;
    } cases[] = {
        {[&] { p.GoToInitialScreen(); }, "Scenes/InitialScreen", SceneTypes::InitialScreen},
        {[&] { p.GoToGallery(true); }, "Scenes/Galery", SceneTypes::Galery},
        {[&] { p.GoToGameplay(); }, "Scenes/Gameplay", SceneTypes::Gameplay},
        {[&] { p.GoToEnding(); }, "Scenes/Ending", SceneTypes::Ending},
        {[&] { p.GoToWhistleOfTime(); }, "Scenes/WhistleOfTime", SceneTypes::WhistleOfTime},
        {[&] { p.GoToPrototype(); }, "Scenes/ProtoLoading", SceneTypes::ProtoLoading},
        {[&] { p.GoToTitle(); }, "Scenes/Title", SceneTypes::Title},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        c.go();
        Step();
        EXPECT_EQ(Active(), c.asset);
        EXPECT_EQ(p.CurrentScene().type, c.recorded);
    }
    // Set by GoToGallery(true) in the second row and still true after the five changes that follow
    // it.
    EXPECT_TRUE(p.GalleryOnlyView()) << "only the gallery calls change the view";
}

TEST_F(SceneFlowTest, PrototypeFamilyLoadsItsOwnTitleAndRecordsIt) {
    SceneProvider& p = Make();
    p.SetSceneFamily(SceneFamilies::Prototype);
    p.GoToTitle();
    Step();
    EXPECT_EQ(Active(), "Scenes/Prototype/Title");
    EXPECT_EQ(p.CurrentScene(), (SceneData{SceneFamilies::Prototype, SceneTypes::Title}));
}

TEST_F(SceneFlowTest, ARoleTheFamilyLacksFailsAfterPersistingAndChangesNothing) {
    SceneProvider& p = Make();
    p.SetSceneFamily(SceneFamilies::Prototype);
    const SceneData before = p.CurrentScene();
    // The saves come before the role is looked up, so they stay in the journal when the lookup
    // throws, while the record and the engine's scene are untouched.
    EXPECT_THROW(p.GoToEnding(), SceneConfigurationError);
    EXPECT_EQ(p.CurrentScene(), before);
    EXPECT_TRUE(p.PreviousScene().IsUndefined());
    Step();
    EXPECT_EQ(journal, (Journal{"persist main", "persist options"}));
    EXPECT_EQ(Active(), "Scenes/Title");
}

TEST_F(SceneFlowTest, AFamilyTheModelLacksIsAConfigurationError) {
    model.families.erase(SceneFamilies::Prototype);
    SceneProvider& p = Make();
    EXPECT_THROW(p.SetSceneFamily(SceneFamilies::Prototype), SceneConfigurationError);
    EXPECT_EQ(p.SceneFamily(), SceneFamilies::Main);
    // Within a group a role can be added once: the second Add throws even though its asset
    // differs.
    SceneGroup group;
    group.Add(SceneTypes::Title, {"a"});
    EXPECT_THROW(group.Add(SceneTypes::Title, {"b"}), SceneConfigurationError);
}

TEST_F(SceneFlowTest, AsyncLoaderIsReadyAtTheHeldBackMarkAndRecordsTheSceneWhenShown) {
    SceneProvider& p = Make();
    // Records Gameplay at once while it loads the loading screen, which explains the previous
    // scene checked after Show.
    p.GoToGameplayAsync();
    Step();
    ASSERT_EQ(Active(), "Scenes/Loading");
    journal.clear();

    auto loader = p.GetAsyncLoader(SceneTypes::Gameplay);
    EXPECT_FALSE(loader->ReadyToActivate()) << "not started";
    loader->Start();
    EXPECT_FALSE(loader->ReadyToActivate());
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(loader->ReadyToActivate());
    EXPECT_FLOAT_EQ(loader->Operation()->Progress(), 0.9f);
    EXPECT_EQ(Active(), "Scenes/Loading") << "activation is held back";
    EXPECT_TRUE(journal.empty()) << "a loader neither persists nor builds before it is shown";

    int activated = 0;
    loader->onSceneActivated.Add([&] { ++activated; });
    loader->Show();
    EXPECT_EQ(activated, 1);
    EXPECT_FALSE(loader->ReadyToActivate());
    EXPECT_EQ(p.CurrentScene(), (SceneData{SceneFamilies::Main, SceneTypes::Gameplay}));
    // Both are Gameplay: GoToGameplayAsync recorded it once and Show recorded it again, which
    // moved the first record into the previous place.
    EXPECT_EQ(p.PreviousScene(), (SceneData{SceneFamilies::Main, SceneTypes::Gameplay}));
    Step();
    EXPECT_EQ(Active(), "Scenes/Gameplay");
    EXPECT_EQ(journal, (Journal{"load Scenes/Gameplay"}));
}

// Once the loader is shown, PreviousScene can be Gameplay itself and no longer tells where the run
// was entered from. SceneBeforeLoading looks past that: after Ending, GoToGameplayAsync and Show,
// the current and previous scenes are both Gameplay and the answer is Ending.
TEST_F(SceneFlowTest, TheSceneBeforeLoadingIsWhereTheLoadingScreenWasEnteredFrom) {
    SceneProvider& p = Make();
    auto show = [&](SceneTypes scene) {
        auto loader = p.GetAsyncLoader(scene);
        loader->Start();
        // The limit of five frames keeps a load that never gets ready from hanging the test.
        for (int i = 0; i < 5 && !loader->ReadyToActivate(); ++i) Step();
        loader->Show();
        Step();
    };
    const SceneData ending{SceneFamilies::Main, SceneTypes::Ending};
    const SceneData gameplay{SceneFamilies::Main, SceneTypes::Gameplay};
    const SceneData whistle{SceneFamilies::Main, SceneTypes::WhistleOfTime};

    p.GoToEnding();
    Step();
    p.GoToGameplayAsync();
    EXPECT_EQ(p.SceneBeforeLoading(), ending) << "on the loading screen: its previous scene";
    Step();
    show(SceneTypes::Gameplay);
    EXPECT_EQ(p.PreviousScene(), gameplay);
    EXPECT_EQ(p.SceneBeforeLoading(), ending) << "the loading screen was entered from the ending scene";

    p.GoToEnding();
    EXPECT_EQ(p.SceneBeforeLoading(), gameplay) << "a direct change: the previous scene";
    Step();
    // This screen shows the loader without GoToGameplayAsync, so Gameplay is recorded once and the
    // previous scene is already the answer.
    p.GoToWhistleOfTime();
    Step();
    show(SceneTypes::Gameplay);
    EXPECT_EQ(p.SceneBeforeLoading(), whistle) << "shown by another screen's loader: the previous scene";
    EXPECT_EQ(p.SceneBeforeLoading(), p.PreviousScene());
}

TEST_F(SceneFlowTest, ALoaderShownAfterTheServiceIsGoneDoesNotTouchIt) {
    SceneProvider& p = Make();
    auto loader = p.GetAsyncLoader(SceneTypes::Gameplay);
    loader->Start();
    // The reference p dangles from here on, and the loader has to finish without the provider.
    provider.reset();
    Step();
    loader->Show();
    Step();
    EXPECT_EQ(Active(), "Scenes/Gameplay");
}

TEST_F(SceneFlowTest, SceneChangedIsRaisedWithTheRecordedSceneWhenTheEngineLoads) {
    SceneProvider& p = Make();
    std::vector<SceneData> seen;
    p.AddOnSceneChanged([&](SceneData s) { seen.push_back(s); });
    p.GoToEnding();
    EXPECT_TRUE(seen.empty()) << "the engine reports the load at the end of the frame";
    Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (SceneData{SceneFamilies::Main, SceneTypes::Ending}));
}

TEST_F(SceneFlowTest, TimeoutGoesToTheCurrentFamilysTitleUnlessOnTheMainTitle) {
    auto& p = Make<ArcadeModeSceneProvider>();
    // The empty deleter leaves ownership with the fixture's unique_ptr. A default deleter would
    // destroy the provider a second time.
    std::shared_ptr<ISceneService> shared(&p, [](ISceneService*) {});
    Core::Provide<ISceneService>([shared] { return shared; });
    ArcadeModeTimeout* timeout = world->CreateObject("Timeout")->AddComponent<ArcadeModeTimeout>();

    timeout->TriggerTimeout();
    Step();
    EXPECT_TRUE(journal.empty()) << "already on the main title";

    p.SetSceneFamily(SceneFamilies::Prototype);
    p.GoToTitle();
    Step();
    journal.clear();
    timeout = world->CreateObject("Timeout")->AddComponent<ArcadeModeTimeout>();
    timeout->TriggerTimeout();
    Step();
    // The provider was already on the Prototype title and still loads it again: only the Main
    // title is exempt.
    EXPECT_EQ(journal, (Journal{"persist main", "persist options", "load Scenes/Prototype/Title"}));
}

// The cabinet's scenes call the timeout by name: a delayed call of the scene (its timer) or an
// event bound in the scene's data.
TEST_F(SceneFlowTest, TheTimeoutIsCalledByNameFromASceneTimer) {
    RegisterArcadeModeTypes();
    auto& p = Make<ArcadeModeSceneProvider>();
    std::shared_ptr<ISceneService> shared(&p, [](ISceneService*) {});
    Core::Provide<ISceneService>([shared] { return shared; });
    p.SetSceneFamily(SceneFamilies::Prototype);
    p.GoToTitle();
    Step();
    journal.clear();

    ArcadeModeTimeout* timeout = world->CreateObject("Timeout")->AddComponent<ArcadeModeTimeout>();
    world->Invoke(*timeout, "TriggerTimeout", 1.0f, -1);
    // These 0.9 seconds of frames stay short of the 1 second delay, and the 0.2 below bring the
    // total to about 1.1. The margin absorbs the cast, which cuts the frame count down to a whole
    // number.
    Step(static_cast<int>(0.9f / dt));
    EXPECT_TRUE(journal.empty()) << "not yet";
    Step(static_cast<int>(0.2f / dt));
    EXPECT_EQ(journal, (Journal{"persist main", "persist options", "load Scenes/Prototype/Title"}));

    journal.clear();
    Engine::RegisterEngineTypes();
    world->CreateObject("Cabinet Timeout")->AddComponent<ArcadeModeTimeout>();
    Engine::SceneEvent timer;
    Engine::FieldAccess::SetJson(timer, "calls", R"([{"target": "Cabinet Timeout", "method": "TriggerTimeout"}])");
    timer.Invoke();
    Step();
    EXPECT_EQ(journal, (Journal{"persist main", "persist options", "load Scenes/Prototype/Title"}));
}

TEST_F(SceneFlowTest, ShippedModelNamesASceneOfTheBuildListForEveryRole) {
    RegisterSceneTypes();
    auto shipped = Engine::Resources::Load<ScenesScriptableModel>(ScenesScriptableModel::ResourcePath);
    ASSERT_NE(shipped, nullptr);
    const std::vector<std::string> buildList = Engine::JsonSceneSource::LoadBuildList();
    const SceneGroup& main = shipped->scenes.families.at(SceneFamilies::Main);
    // Goes through the enum rather than a fixed list, so a newly added role is checked without
    // changing the test. Undefined names no scene and is skipped.
    for (SceneTypes type : EnumUtils<SceneTypes>::GetValues()) {
        if (type == SceneTypes::Undefined) continue;
        SCOPED_TRACE(EnumUtils<SceneTypes>::ToString(type));
        const std::string& asset = main.Get(type).assetName;
        EXPECT_NE(std::find(buildList.begin(), buildList.end(), asset), buildList.end());
    }
    EXPECT_EQ(shipped->scenes.families.at(SceneFamilies::Prototype).Get(SceneTypes::Title).assetName,
              "Scenes/Prototype/Title");
}

}  // namespace

namespace {

class ArcadeTitleMusicTest : public TestSupport::EngineFixture {};

TEST_F(ArcadeTitleMusicTest, SilenceIsCountedInRealTimeAndTimeSpentPlayingIsNot) {
    world->AddSystem<Engine::AudioSystem>(Engine::AudioOutput::Silent);
    // At 0.1 seconds a frame, the ten frames up to the first play add up to the 1 second in
    // timeBetweenPlays.
    dt = 0.1f;
    world->GetTime().timeScale = 0;  // paused: the silence still counts
    Engine::SceneObject* o = world->CreateObject("TitleMusic");
    world->BeginBatch();
    auto* source = o->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    // 50 mono samples at 100 per second last 0.5 seconds, which is five frames here.
    source->SetClip(Engine::AudioClip::FromSamples("Theme", std::vector<float>(50, 0.25f), 1, 100));  // half a second
    auto* music = o->AddComponent<Brem::Services::ArcadeModeTitleMusic>();
    music->timeBetweenPlays = 1;
    world->EndBatch();

    Step(9);
    EXPECT_NEAR(music->PlayTimer(), 0.9f, 1e-4);
    EXPECT_FALSE(source->IsPlaying());
    Step();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(music->PlayTimer(), 0);
    // Four frames are 0.4 seconds into the 0.5 second clip, so it is still playing. The two after
    // them reach 0.6, past its end.
    Step(4);
    EXPECT_EQ(music->PlayTimer(), 0) << "playing time is not silence";
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_GT(music->PlayTimer(), 0) << "counting starts again once it ends";
}

}  // namespace
