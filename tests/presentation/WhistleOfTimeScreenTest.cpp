/*
 * Steps a world frame by frame from the ending scene through the between-runs screen to the scene
 * that follows, and checks what the director does on the way. The fixture registers services, then
 * scene builders, then the scene flow, and loads the ending scene last. LeaveTheEndingWithARespawn
 * prepares the session and asks the flow to leave; loading the screen then runs BuildScreen, which
 * fills the raw pointers the tests read. The outcome is read from the session, the progression and
 * the name of the active scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/render/Camera.hpp"
#include "engine/text/TextLabel.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/camera/CameraController.hpp"
#include "presentation/cinematics/CinematicTypes.hpp"
#include "presentation/runstart/WhistleOfTimeCinematicDirector.hpp"
#include "run/EndingFakes.hpp"
#include "run/RunFixture.hpp"
#include "run/endings/EndingProvider.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/Pending.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/scenes/SceneProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// Remembers every skin put on the hero.
class Skins : public IHeroSkinsService {
public:
    // Kept in call order with repeats, so a test can tell one change of skin from two.
    std::vector<HeroSkinTypes> set;
    SkinDataInfo Current() const override { return SkinDataInfo(HeroSkinTypes::Normal); }
    Engine::Promise<void> Set(HeroSkinTypes skin) override {
        set.push_back(skin);
        return Engine::Promise<void>::Resolved();
    }
    // Reduces the data to its skin type and goes through the overload above, so both ways of
    // setting a skin end up in the same list.
    Engine::Promise<void> Set(const SkinDataInfo& skin) override { return Set(skin.HeroSkinTypesID()); }
    void Refresh() override {}
};

// The ending that a third use in a row leads to. BuildScreen hands it to the director, and the
// tests look for it in the progression and the ending service.
constexpr EndingTypes UsedUp = EndingTypes::BreakSpaceTimeContinuum;

/// The real scene flow over code scenes: the ending scene, the between-runs screen (a camera whose
/// transition closes and opens in half a second, served by the camera control, the message label,
/// the tornado and the director) and the gameplay scene; the run's services with the ending
/// service.
class WhistleOfTime : public RunTests::RunFixture {
protected:
    // The order matters: the flow takes the progression and session services as it is constructed,
    // and loading the first scene needs its builder to be registered.
    WhistleOfTime() {
        // StepUntil turns seconds into frames at 60 a second, so this value and that factor must
        // change together.
        dt = 1.0f / 60.0f;
        RegisterPresentationTypes();
        RegisterCinematicTypes();
        auto options = std::make_shared<MemoryDatabase>();
        // The factory captures one database and returns it on each call, so options written
        // through one caller are seen by the next.
        Core::Provide<IOptionsDatabase>([options] { return options; });
        Core::Provide<IHeroSkinsService>([s = skins] { return s; });
        Core::Provide<ISlotOptionsService>([] { return std::make_shared<RunTests::FixedSlotOptions>(); });
        Core::Provide<IAnalyticsService>([] { return std::make_shared<DummyAnalyticsService>(); });
        // The camera control asks for the touch controls when it wakes.
        Core::Provide<IUIInputService>([] { return std::make_shared<DummyUIInputProvider>(); });
        Core::Provide<IEndingService>([] { return std::make_shared<EndingProvider>(); });
        SceneFamilyCollection model;
        model.Add(SceneFamilies::Main, SceneTypes::Ending, {"Scenes/Ending"});
        model.Add(SceneFamilies::Main, SceneTypes::WhistleOfTime, {"Scenes/WhistleOfTime"});
        model.Add(SceneFamilies::Main, SceneTypes::Gameplay, {"Scenes/Gameplay"});
        model.Add(SceneFamilies::Main, SceneTypes::Galery, {"Scenes/Galery"});
        AddScene("Scenes/Ending", [this](Engine::World& w) {
            w.CreateObject("EventController")->AddComponent<SimpleEventController>();
            // Sampled while the scene is being built, so it tells whether the unlock came before
            // the load. The ending scene loaded by the constructor writes it too; a later load
            // overwrites that value.
            unlockedWhenTheEndingSceneLoaded = Progression().IsEndingUnlocked(UsedUp);
        });
        AddScene("Scenes/Gameplay",
                 [](Engine::World& w) { w.CreateObject("EventController")->AddComponent<SimpleEventController>(); });
        AddScene("Scenes/Galery", [](Engine::World&) {});
        AddScene("Scenes/WhistleOfTime", [this](Engine::World& w) { BuildScreen(w); });
        flow = std::make_shared<SceneProvider>(model, Core::Get<IProgressionService>(), Core::Get<ISessionService>());
        Core::Provide<ISceneService>([f = flow] { return f; });
        world->LoadSceneImmediate("Scenes/Ending");
        Step();
    }

    // Runs on each load of the screen and replaces the pointers kept from an earlier load, so a
    // test that comes back reads the new objects.
    void BuildScreen(Engine::World& w) {
        w.CreateObject("EventController")->AddComponent<SimpleEventController>();
        Engine::SceneObject* camera = w.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        transition = camera->AddComponent<Engine::ScreenTransition>();
        camera->AddComponent<CameraController>();
        message = w.CreateObject("Message")->AddComponent<Engine::TextLabel>();
        tornado = w.CreateObject("Tornado");
        Engine::SceneObject* o = w.CreateObject("Director");
        // Kept inactive until the fields below are filled, so the director does not start up with
        // its label, text and tornado unset.
        o->SetActive(false);
        director = o->AddComponent<WhistleOfTimeCinematicDirector>();
        director->message = Engine::Handle<Engine::TextLabel>(message);
        // Read as the screen is built: a test that wants another message has to change `text`
        // before it leaves the ending.
        director->text = text;
        director->tornado = Engine::Handle<Engine::SceneObject>(tornado);
        director->blackHoleEnding = UsedUp;
        o->SetActive(true);
    }

    /// Ends the run shown in the ending scene with a respawn held, after `usesBefore` uses of it
    /// in a row: the scene flow leads to the between-runs screen.
    void LeaveTheEndingWithARespawn(int usesBefore) {
        // The id and the point are arbitrary; the tests look only at whether a respawn is held.
        RespawnState respawn;
        respawn.respawnId = 7;
        respawn.point = {12, 3};
        Session().SetRespawn(respawn);
        // Counts the uses before this visit. Leaving the ending adds one more, so a `usesBefore`
        // of 2 shows as 3 once the screen is up.
        for (int i = 0; i < usesBefore; ++i) Session().IncreaseRespawnUses();
        flow->ExitEnding();
        Step();
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_EQ(Active(), "Scenes/WhistleOfTime");
        ASSERT_NE(director, nullptr);
    }

    std::string Active() const { return world->ActiveScene().name; }
    /// Steps until `done` holds, at most `seconds`; whether it did.
    template <class F> bool StepUntil(F&& done, float seconds) {
        // Two seconds make 120 steps at most. The condition is checked before each step, so one
        // that already holds costs no frame.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        // The loop does not check after its final step, so the condition gets one last look here.
        return done();
    }

    // The services go before a test's own tables, which the localization service holds.
    ~WhistleOfTime() override { Core::Reset(); }

    // The localization key of the message, not its wording. The typing test points it to an entry
    // in its own tables.
    std::string text = "whistleoftime/message";
    std::unique_ptr<Engine::Localization> ownTables;
    std::shared_ptr<Skins> skins = std::make_shared<Skins>();
    std::shared_ptr<SceneProvider> flow;
    Engine::ScreenTransition* transition = nullptr;
    Engine::TextLabel* message = nullptr;
    Engine::SceneObject* tornado = nullptr;
    WhistleOfTimeCinematicDirector* director = nullptr;
    bool unlockedWhenTheEndingSceneLoaded = false;
};

// The parameter is the number of uses in a row with the current one included, so the helper gets
// one less.
class ComingBack : public WhistleOfTime, public ::testing::WithParamInterface<int> {};

TEST_P(ComingBack, TheFirstAndSecondUseLoadTheRunBehindTheMessageAndShowItOnceTheScreenHasClosed) {
    const int uses = GetParam();
    LeaveTheEndingWithARespawn(uses - 1);
    EXPECT_EQ(Session().RespawnConsecutiveUses(), uses);
    Step();
    EXPECT_TRUE(director->TornadoInvoked());
    EXPECT_TRUE(tornado->ActiveSelf());
    EXPECT_TRUE(Session().HasRespawn());
    ASSERT_NE(director->LoadingOperation(), nullptr) << "the load starts on the first frame";
    EXPECT_TRUE(transition->IsEntering()) << "the screen opens";

    // Waiting for readiness first gives the later check of the active scene its meaning: the run
    // could start by now, yet the screen stays until it has closed.
    ASSERT_TRUE(StepUntil([&] { return director->LoadingOperation()->ReadyToActivate(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return transition->IsExiting(); }, 30)) << "typed, held, then closing";
    // Rules out an empty message, for which the comparison on the next line could hold without
    // anything having been typed.
    EXPECT_GT(message->VisibleCharacterCount(), 20);
    EXPECT_EQ(message->maxVisibleCharacters, message->VisibleCharacterCount()) << "the whole message shows";
    EXPECT_EQ(Active(), "Scenes/WhistleOfTime") << "the run waits for the close, ready as it is";

    // Two seconds leave ample room for the half-second close and the change of scene.
    ASSERT_TRUE(StepUntil([&] { return Active() == "Scenes/Gameplay"; }, 2));
    EXPECT_TRUE(Session().HasRespawn()) << "the run comes back at the pedestal";
    EXPECT_EQ(flow->CurrentScene(), (SceneData{SceneFamilies::Main, SceneTypes::Gameplay}));
    EXPECT_FALSE(Progression().IsEndingUnlocked(UsedUp));
}

// Both values stay below the third use, which takes the other path, tested next.
INSTANTIATE_TEST_SUITE_P(FirstAndSecondUse, ComingBack, ::testing::Values(1, 2));

TEST_F(WhistleOfTime, TheThirdUseGivesUpTheRespawnAndEndsInItsEndingUnlockedBeforeItsSceneLoads) {
    LeaveTheEndingWithARespawn(2);
    EXPECT_EQ(Session().RespawnConsecutiveUses(), 3);
    Step();
    EXPECT_FALSE(director->TornadoInvoked());
    EXPECT_FALSE(tornado->ActiveSelf());
    EXPECT_FALSE(Session().HasRespawn()) << "removed at once";
    EXPECT_EQ(director->LoadingOperation(), nullptr) << "no run is loaded";

    ASSERT_TRUE(StepUntil([&] { return Active() == "Scenes/Ending"; }, 30));
    EXPECT_TRUE(unlockedWhenTheEndingSceneLoaded);
    // An ASSERT, because the next line reads through this pointer.
    ASSERT_NE(Core::Get<IEndingService>()->CinematicConfiguration(), nullptr);
    EXPECT_EQ(Core::Get<IEndingService>()->CinematicConfiguration()->ending, UsedUp);

    // The respawn is gone: the ending scene now leaves for the gallery, and the uses start again.
    flow->ExitEnding();
    Step();
    EXPECT_EQ(Active(), "Scenes/Galery");
    EXPECT_EQ(Session().RespawnConsecutiveUses(), 0);
}

// Samples the writer's speed frame by frame, grouped by how many characters were showing, and
// compares the typical speed of chosen groups. Spaces count as characters, which makes the message
// 12 long.
TEST_F(WhistleOfTime, TheMessageIsTypedAt15ASecondSlowerAfterACommaAndAnExclamationNotAfterAFullStopBeforeZero) {
    // A table of our own holds the message: "Ab, c.0 d! e".
    const std::filesystem::path folder = TempDir() / "Localization";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "languages.txt") << "en = English\n";
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the tables are read from the folder.
    std::ofstream(folder / "en.txt") << "test/message = Ab, c.0 d! e\n";
    ownTables = std::make_unique<Engine::Localization>(folder);
    // The factory dereferences `ownTables` when it runs, so the tables have to exist by then.
    Core::Provide<ILocalizationService>([this] { return std::make_shared<LocalizationLexProvider>(*ownTables); });
    text = "test/message";
    LeaveTheEndingWithARespawn(0);
    // The typing speed in every frame, by the characters shown when the frame began.
    std::map<int, std::vector<float>> speeds;
    // Ten seconds is only a limit. Ten characters at 15 a second, one at 2 and one at 1 take a
    // little over two seconds.
    for (int i = 0; i < 10 * 60; ++i) {
        const TextWriter* writer = director->Writer();
        const bool typing = message->VisibleCharacterCount() > 0;
        // Until the label has characters, its limit says nothing about typing and counts as zero;
        // a large limit would otherwise end the loop at once.
        const int shown = typing ? message->maxVisibleCharacters : 0;
        if (shown >= 12) break;
        const float before = writer->Position();
        Step();
        // The advance over one frame divided by the frame's length gives characters a second: a
        // step of 0.25 is 0.25 * 60 = 15. Frames without an advance are left out.
        if (typing && writer->Position() > before) speeds[shown].push_back((writer->Position() - before) / dt);
    }
    ASSERT_EQ(message->maxVisibleCharacters, 12) << "the whole message was typed";
    // The speed most frames showed: a new speed takes a frame to apply.
    auto usual = [&](int shown) {
        std::vector<float> v = speeds[shown];
        // Indexing the map creates an empty entry for a count that was never sampled. Returning
        // zero makes the checks below fail instead of reading from an empty vector.
        if (v.empty()) return 0.0f;
        std::sort(v.begin(), v.end());
        // The middle of the sorted speeds drops a single odd frame: 15, 2, 2, 2 sorts to 2, 2, 2,
        // 15, and index 2 gives 2.
        return v[v.size() / 2];
    };
    // The argument is the number of characters already showing: "A" is 1, the comma 3, the full
    // stop 6, the exclamation mark 10 and the space after it 11.
    EXPECT_NEAR(usual(1), 15, 0.01) << "15 a second";
    EXPECT_NEAR(usual(3), 2, 0.01) << "after the comma";
    EXPECT_NEAR(usual(6), 15, 0.01) << "no slowing after the full stop before 0";
    EXPECT_NEAR(usual(10), 1, 0.01) << "after the exclamation mark";
    EXPECT_NEAR(usual(11), 15, 0.01) << "back to 15 a second";
}

TEST_F(WhistleOfTime, TheLastEndingsSkinGoesOnHereOnlyWhileItsOpeningTextIsUnread) {
    Progression().UnlockEnding(EndingTypes::AboardPirateShip);  // its skin goes on at this screen
    LeaveTheEndingWithARespawn(0);
    Step();
    EXPECT_EQ(skins->set, (std::vector<HeroSkinTypes>{HeroSkinTypes::Pirate}));

    // Emptied so that the final check sees only what the second visit puts on.
    skins->set.clear();
    Session().SetCinematicTextReaded(EndingTypes::AboardPirateShip);
    ASSERT_TRUE(StepUntil([&] { return Active() == "Scenes/Gameplay"; }, 30));
    // The screen is reached by leaving an ending, so the test goes from the run back to the ending
    // scene before using the helper again.
    flow->GoToEnding();
    Step();
    LeaveTheEndingWithARespawn(0);
    Step();
    EXPECT_TRUE(skins->set.empty());
}

}  // namespace
