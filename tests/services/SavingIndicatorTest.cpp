/*
 * Checks how saving works together with the on-screen saving indicator. When an indicator is live,
 * Persist starts its display and the file is written halfway through; without one, the write
 * happens before Persist returns. A waiting write must not get lost when the scene, the world or
 * the database goes away. Displays run on unscaled time, so tests step frames and compare write
 * counts and alpha at given moments, also while the game is paused. The last tests cover the small
 * on/off switch with its lock and messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Time.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UISystem.hpp"
#include "services/container/Core.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/DatabaseTypes.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/SaveInProgressController.hpp"
#include "services/database/StateSwitch.hpp"
#include "support/EngineFixture.hpp"

using namespace Brem;
using namespace Brem::Services;
using Engine::ConsoleLevel;

namespace {

/// A file database that counts its completed writes.
struct CountedDatabase {
    std::shared_ptr<BinaryFileDatabase> db;
    int writes = 0;
    // The hook keeps a pointer to this object, so a CountedDatabase must not be copied or moved
    // once it is made.
    CountedDatabase(const std::filesystem::path& path) : db(std::make_shared<BinaryFileDatabase>(path.string(), true)) {
        db->SetWriteStepHook(
            [this](BinaryFileDatabase::WriteStep s) { writes += s == BinaryFileDatabase::WriteStep::Installed; });
    }
};

// Builds scenes with an indicator and moves time by whole frames, so the moment of each write can
// be checked without real waiting.
class SavingIndicator : public TestSupport::EngineFixture {
protected:
    /// A scene "Level" with an indicator showing for exactly `seconds`, started.
    SaveInProgressController* AddIndicator(float seconds) {
        AddScene("Level", [seconds](Engine::World& w) {
            auto* c = w.CreateObject("SaveIndicator")->AddComponent<SaveInProgressController>();
            // The display time lies between these two, so equal values make it exact and the
            // half-time known.
            c->minTimeToDisplayIcon = c->maxTimeToDisplayIcon = seconds;
        });
        // A scene without an indicator, for the test that leaves "Level" while a write is waiting.
        AddScene("Other", [](Engine::World& w) { w.CreateObject("Nothing"); });
        world->LoadSceneImmediate("Level");
        // The indicator needs a frame to start before a test can use it.
        Step();
        return SaveInProgressController::Instance();
    }
    /// The same with its look: a canvas group shown by a fade of `fade` seconds on real time,
    /// and a minion below it whose animator idles until a display plays its eating state.
    SaveInProgressController* AddIndicatorWithLook(float seconds, float fade) {
        AddScene("Level", [seconds, fade](Engine::World& w) {
            Engine::SceneObject* canvas = w.CreateObject("Canvas");
            Engine::RectTransform::Require(*canvas);
            canvas->AddComponent<Engine::Canvas>();
            Engine::SceneObject* o = w.CreateObject("SaveIndicator", &canvas->GetTransform());
            Engine::RectTransform::Require(*o);
            o->AddComponent<Engine::CanvasGroup>()->alpha = 1;  // hidden when the indicator starts
            auto* tween = o->AddComponent<Engine::TweenAnimation>();
            tween->animationType = Engine::TweenAnimationType::Fade;
            tween->endFloat = 1;
            tween->duration = fade;
            // A linear fade makes the alpha at a given moment easy to work out: time passed
            // divided by the fade length.
            tween->ease = Engine::Ease::Linear;
            tween->timeDomain = Engine::TimeDomain::Unscaled;
            // The fade must wait for a display; playing by itself, it would show the indicator
            // without any save.
            tween->autoPlay = false;
            auto* c = o->AddComponent<SaveInProgressController>();
            c->minTimeToDisplayIcon = c->maxTimeToDisplayIcon = seconds;
            Engine::SceneObject* minion = w.CreateObject("Minion", &o->GetTransform());
            minion->AddComponent<Engine::UIImage>();
            auto controller = std::make_shared<Engine::AnimatorController>("Indicator");
            controller->AddState("Idle", Engine::MakePlaceholderClip("Idle", 2, {0, 0, 255, 255}));
            controller->AddState("MinionEatingPizza", Engine::MakePlaceholderClip("Eat", 4, {0, 255, 0, 255}));
            auto* animator = minion->AddComponent<Engine::Animator>();
            animator->SetRuntimeController(controller);
            // Together with the unscaled fade above, this keeps the whole look moving when the
            // time scale is 0.
            animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        });
        world->LoadSceneImmediate("Level");
        Step();
        return SaveInProgressController::Instance();
    }
    /// Steps frames until `seconds` of unscaled time have passed since now.
    void Run(double seconds) {
        // The tiny allowance stops rounding in the summed frame times from costing an extra frame.
        const double until = world->GetTime().unscaledTime + seconds - 1e-9;
        while (world->GetTime().unscaledTime < until) Step();
    }
};

// No scene with an indicator is loaded here, so there is no display to wait for.
TEST_F(SavingIndicator, WithoutAnIndicatorAPersistWritesBeforeItReturns) {
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    EXPECT_EQ(data.writes, 1);
    EXPECT_FALSE(data.db->IsDirty());
}

TEST_F(SavingIndicator, TheWriteHappensHalfwayThroughTheDisplay) {
    struct Case {
        const char* name;
        float timeScale;
    };
    for (const Case& c : {Case{"running", 1.0f}, Case{"paused", 0.0f}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so no display or waiting write is carried over; a new
        // world also needs the scene source set again.
        world = std::make_unique<Engine::World>();
        world->SetSceneSource(scenes);
        SaveInProgressController* indicator = AddIndicator(2.0f);
        ASSERT_NE(indicator, nullptr);
        // Set only after the indicator has started. At 0 the game's own time stands still, and the
        // write must come all the same.
        world->GetTime().timeScale = c.timeScale;
        CountedDatabase data(TempDir() / (std::string(c.name) + ".sav"));
        data.db->Set<int>("a", 1);
        data.db->Persist();
        EXPECT_EQ(data.writes, 0);
        EXPECT_TRUE(indicator->IsDisplaying());
        EXPECT_TRUE(data.db->IsDirty());
        // The display lasts 2 seconds, so the write is due at 1.0. The checks fall at 0.9, at 1.1
        // and, after the end, at 2.1.
        Run(0.9);
        EXPECT_EQ(data.writes, 0);
        Run(0.2);
        EXPECT_EQ(data.writes, 1);
        EXPECT_FALSE(data.db->IsDirty());
        EXPECT_TRUE(indicator->IsDisplaying());
        Run(1.0);
        EXPECT_FALSE(indicator->IsDisplaying());
    }
}

TEST_F(SavingIndicator, TheWriteStillHappensAfterTheIndicatorsSceneIsUnloaded) {
    AddIndicator(2.0f);
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    // This load takes effect in the next Step, which also removes the indicator along with its
    // scene.
    world->LoadScene("Other");
    Step();
    EXPECT_EQ(SaveInProgressController::Instance(), nullptr);
    EXPECT_EQ(data.writes, 0);
    // The write keeps its time at half of 2 seconds, even though the indicator that started it is
    // gone.
    Run(1.1);
    EXPECT_EQ(data.writes, 1);
}

TEST_F(SavingIndicator, ASecondRequestDuringTheDisplayWritesAtOnceAndTheFirstStillWritesAtItsTime) {
    SaveInProgressController* indicator = AddIndicator(2.0f);
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    // The first write is due at 1.0. The second request comes at 0.2, finds a display running and
    // writes at once, which makes one; by 1.1 the first has followed, which makes two.
    Run(0.2);
    data.db->Set<int>("a", 2);
    data.db->Persist();
    EXPECT_EQ(data.writes, 1);
    Run(0.9);
    EXPECT_EQ(data.writes, 2);
    // Only one display: it ends at its own time, not later.
    Run(0.95);
    // The time is now about 2.05. Had the second request started the display anew, it would last
    // until 2.2.
    EXPECT_FALSE(indicator->IsDisplaying());
    EXPECT_EQ(data.writes, 2);
}

TEST_F(SavingIndicator, PersistingAllDatabasesDelaysTheMainOneAndWritesTheOptionsAtOnce) {
    Engine::Console::SetEcho(false);
    // The container and the database helpers are static, so registrations from earlier tests are
    // dropped before new ones are made.
    Core::Reset();
    DatabaseUtils::Reset();
    auto main = std::make_shared<CountedDatabase>(TempDir() / "data.sav");
    auto options = std::make_shared<CountedDatabase>(TempDir() / "options.sav");
    // The factory holds the whole CountedDatabase and not just its database, so the write hook's
    // pointer stays valid as long as the factory does.
    Core::Provide<IDataBase>([main] { return std::static_pointer_cast<IDataBase>(main->db); });
    Core::Provide<IOptionsDatabase>([options] { return std::static_pointer_cast<IOptionsDatabase>(options->db); });
    AddIndicator(1.0f);
    main->db->Set<int>("a", 1);
    options->db->Set<int>("b", 1);
    DatabaseUtils::PersistAllDatabases();
    EXPECT_EQ(main->writes, 0);
    // Only the main database waits for the display. Its write is due at 0.5, half of the 1-second
    // display, and has come by 0.6.
    EXPECT_EQ(options->writes, 1);
    Run(0.6);
    EXPECT_EQ(main->writes, 1);
    DatabaseUtils::Reset();
    Core::Reset();
}

TEST_F(SavingIndicator, AWriteWaitingWhenTheGameQuitsIsCarriedOut) {
    AddIndicator(3.0f);
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    // The write is due at 1.5, so it is still waiting when the world ends.
    Run(0.5);
    EXPECT_EQ(data.writes, 0);
    // Destroying the world has to carry out the waiting write; otherwise the last save before
    // quitting would be lost.
    world.reset();  // the world ends with the game
    EXPECT_EQ(data.writes, 1);
    EXPECT_FALSE(data.db->IsDirty());
}

TEST_F(SavingIndicator, CompletePendingSavesWritesAtOnce) {
    AddIndicator(3.0f);
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    SaveInProgressController::CompletePendingSaves();
    EXPECT_EQ(data.writes, 1);
    // This runs past the write's own time of 1.5. The count stays at 1, so the early write
    // replaced the planned one and did not add to it.
    Run(2.0);
    EXPECT_EQ(data.writes, 1);
}

TEST_F(SavingIndicator, ADatabaseGoneBeforeItsWriteWritesAsItGoes) {
    AddIndicator(2.0f);
    auto path = TempDir() / "data.sav";
    {
        // A plain database in its own block, so that it is destroyed while its write is still
        // waiting.
        BinaryFileDatabase db(path.string(), true);
        db.Set<int>("a", 7);
        db.Persist();
        EXPECT_TRUE(db.HasPendingWrite());
    }
    Run(2.0);  // the timeline's write finds no database and does nothing
    // Opening the file anew shows that the value reached the disk and not just the old cache.
    BinaryFileDatabase reopened(path.string(), false);
    EXPECT_EQ(reopened.Load<int>("a", 0).Value(), 7);
}

TEST_F(SavingIndicator, ItStartsHiddenFadesInForItsDisplayAndOutAfterItPausedOrNot) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        world = std::make_unique<Engine::World>();
        world->SetSceneSource(scenes);
        // The frame length is fixed at a sixtieth of a second because the lookup by time further
        // down counts on it.
        dt = 1.0f / 60;
        SaveInProgressController* indicator = AddIndicatorWithLook(2.0f, 0.25f);
        ASSERT_NE(indicator, nullptr);
        Engine::CanvasGroup* group = indicator->canvasGroup.Get();
        ASSERT_NE(group, nullptr);
        ASSERT_NE(indicator->fadeAnimation.Get(), nullptr);
        Engine::Animator* animator = indicator->animator.Get();
        ASSERT_NE(animator, nullptr);
        // The group was built with alpha 1, so a 0 here shows that the indicator hid itself.
        EXPECT_EQ(group->alpha, 0) << "hidden when it starts";
        Step(30);
        EXPECT_EQ(group->alpha, 0) << "nothing shows without a save";
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));

        world->GetTime().timeScale = timeScale;
        CountedDatabase data(TempDir() / "data.sav");
        data.db->Set<int>("a", 1);
        data.db->Persist();
        // No frame has been stepped since Persist, so the request itself must switch the
        // animation.
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName(SaveInProgressController::MinionEatingAnimation));
        EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0) << "from its beginning";
        // The alpha over the frames of the display: up over the fade, held, down after it.
        std::vector<float> alpha;
        std::vector<int> writes;
        const double start = world->GetTime().unscaledTime;
        // 2.5 seconds cover the display of 2, the fade-out of 0.25 and some frames of rest.
        while (world->GetTime().unscaledTime - start < 2.5) {
            Step();
            alpha.push_back(group->alpha);
            writes.push_back(data.writes);
        }
        // Turns a time into an index. The first entry is taken after one frame, so 0.1 seconds is
        // frame 6 at index 5.
        auto at = [&](double seconds) { return static_cast<size_t>(seconds * 60) - 1; };
        // At 0.1 of a 0.25-second linear fade the alpha is about 0.4; the bounds leave room for a
        // few frames either way.
        EXPECT_GT(alpha[at(0.1)], 0.2f);
        EXPECT_LT(alpha[at(0.1)], 0.6f);
        for (size_t i = 1; i <= at(0.3); ++i) EXPECT_GE(alpha[i], alpha[i - 1]) << "frame " << i;
        // The fade-in is over by 0.25 and the fade-out begins at 2.0, so between 0.3 and 1.95 the
        // indicator is fully shown.
        for (size_t i = at(0.3); i <= at(1.95); ++i) EXPECT_FLOAT_EQ(alpha[i], 1) << "frame " << i;
        EXPECT_EQ(writes[at(0.95)], 0);
        EXPECT_EQ(writes[at(1.05)], 1) << "the write at half the display";
        // 2.15 lies inside the fade-out, which runs from 2.0 to 2.25, so the alpha must be
        // strictly between its ends.
        EXPECT_LT(alpha[at(2.15)], 1);
        EXPECT_GT(alpha[at(2.15)], 0);
        for (size_t i = at(2.05); i < alpha.size(); ++i) EXPECT_LE(alpha[i], alpha[i - 1]) << "frame " << i;
        EXPECT_EQ(alpha.back(), 0) << "hidden again";
        EXPECT_FALSE(indicator->IsDisplaying());
        // A normalized time above 1 means the clip has played through at least once, which in the
        // paused case only unscaled time can bring about.
        EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 1) << "the minion eats on real time";
    }
}

TEST_F(SavingIndicator, AShortDisplayFadesOutFromWhereTheFadeInGot) {
    // The display of 0.1 seconds ends long before the fade of 0.5 does, so the alpha gets to about
    // 0.1 / 0.5 = 0.2 before it turns back.
    SaveInProgressController* indicator = AddIndicatorWithLook(0.1f, 0.5f);
    Engine::CanvasGroup* group = indicator->canvasGroup.Get();
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        // The peak is kept because the end value alone would not tell a short fade from no display
        // at all.
        highest = std::max(highest, group->alpha);
    }
    EXPECT_GT(highest, 0);
    EXPECT_LT(highest, 0.5f) << "it never got to be fully shown";
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(data.writes, 1);
}

TEST_F(SavingIndicator, TheGamesIndicatorSitsOnTheGlobalCanvasAndOutlivesSceneLoads) {
    // The indicator is built from a template file, so the engine's and the database's types must
    // be known by name before it is placed.
    Engine::RegisterEngineTypes();
    RegisterDatabaseTypes();
    Engine::Resources::ClearCache();
    AddScene("Other", [](Engine::World& w) { w.CreateObject("Nothing"); });
    SaveInProgressController* placed = SaveInProgressController::PlaceOnGlobalCanvas(*world);
    ASSERT_NE(placed, nullptr);
    Engine::Canvas& canvas = Engine::UISystem::Require(*world).GlobalCanvas();
    EXPECT_EQ(placed->GetTransform().Parent(), &canvas.GetTransform());
    // A second call returns the indicator that is already there and does not add another.
    EXPECT_EQ(SaveInProgressController::PlaceOnGlobalCanvas(*world), placed) << "one indicator";
    // Loading a scene clears away the objects of the one before; the indicator must stay, or later
    // saves would show nothing.
    world->LoadSceneImmediate("Other");
    Step();
    ASSERT_EQ(SaveInProgressController::Instance(), placed);
    EXPECT_NE(placed->canvasGroup.Get(), nullptr);
    EXPECT_NE(placed->fadeAnimation.Get(), nullptr);
    ASSERT_NE(placed->animator.Get(), nullptr);
    // A display plays this state by name, so the template's animator has to contain it.
    EXPECT_TRUE(placed->animator.Get()->HasState(0, Engine::Animator::StringToHash("MinionEatingPizza")));
    EXPECT_EQ(placed->canvasGroup.Get()->alpha, 0);
    EXPECT_FALSE(placed->canvasGroup.Get()->blocksRaycasts) << "clicks go through it";
    Engine::Resources::ClearCache();
}

TEST_F(SavingIndicator, WithoutItsTemplateThereIsNoIndicatorAndSavesAreWrittenAtOnce) {
    // The temporary folder holds no template, so placing must fail with a warning and not with an
    // error.
    Engine::Application::SetContentPath(TempDir());
    Engine::Resources::ClearCache();
    EXPECT_EQ(SaveInProgressController::PlaceOnGlobalCanvas(*world), nullptr);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "No saving indicator: no object template at "
                                 "Architecture/SavingIndicator; saves are written at once"));
    Step();
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    EXPECT_EQ(data.writes, 1);
    // Content path and cache are shared by the whole process, so the temporary folder must not
    // stay set for later tests.
    Engine::Application::SetContentPath({});
    Engine::Resources::ClearCache();
}

TEST_F(SavingIndicator, ScenesSetTheDisplayTimesByName) {
    RegisterDatabaseTypes();
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find("SaveInProgressController");
    ASSERT_NE(type, nullptr);
    // Creating the component from its registered name and then casting shows that the name leads
    // to the right class.
    auto component = type->CreateComponent();
    auto* indicator = dynamic_cast<SaveInProgressController*>(component.get());
    ASSERT_NE(indicator, nullptr);
    // The fields are set by name from JSON text, so renaming one of them would break the scenes
    // that use it.
    Engine::FieldAccess::SetJson(*indicator, "minTimeToDisplayIcon", "0.5");
    Engine::FieldAccess::SetJson(*indicator, "maxTimeToDisplayIcon", "4");
    EXPECT_EQ(indicator->minTimeToDisplayIcon, 0.5f);
    EXPECT_EQ(indicator->maxTimeToDisplayIcon, 4.0f);
}

// ------------------------------------------------------------------------- the switch

TEST(StateSwitch, TurnsOnAndOffAndRefusesRepeatsWithItsMessages) {
    Engine::Console::SetEcho(false);
    Engine::ConsoleCapture console;
    int on = 0, off = 0;
    StateSwitch s([&] { ++on; }, [&] { ++off; }, SwitchStates::Off);
    EXPECT_EQ(off, 1);  // the initial state's start action runs
    // The switch is off already, so this call changes nothing and only leaves a message.
    s.TurnOff();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "Can't turn switch off because it's ALREADY OFF"));
    s.TurnOn();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(s.CurrentState(), SwitchStates::On);
    s.TurnOn();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "Can't turn switch on because it's ALREADY ON"));
    EXPECT_EQ(on, 1);
    s.Toggle();
    EXPECT_EQ(s.CurrentState(), SwitchStates::Off);
    // Echo is a setting of the whole console, so it is turned back on for the tests that follow.
    Engine::Console::SetEcho(true);
}

TEST(StateSwitch, ToggleFromUndefinedTurnsOnAndALockedSwitchRefusesEverything) {
    Engine::Console::SetEcho(false);
    Engine::ConsoleCapture console;
    // Both actions are null, so the switch has to change state without calling anything.
    StateSwitch s(nullptr, nullptr, SwitchStates::Undefined);
    // Undefined counts as not being on, so the first toggle turns the switch on.
    s.Toggle();
    EXPECT_EQ(s.CurrentState(), SwitchStates::On);
    s.locked = true;
    s.Toggle();
    EXPECT_TRUE(console.Contains("Can't toggle switch because it's LOCKED"));
    s.TurnOff();
    EXPECT_EQ(s.CurrentState(), SwitchStates::On);
    // The lock is lifted just long enough to reach Off. TurnOn is then refused because of the
    // lock, and not because the switch is on already.
    s.locked = false;
    s.TurnOff();
    s.locked = true;
    s.TurnOn();
    EXPECT_TRUE(console.Contains("Can't turn switch ON because it's LOCKED"));
    EXPECT_EQ(s.CurrentState(), SwitchStates::Off);
    Engine::Console::SetEcho(true);
}

}  // namespace
