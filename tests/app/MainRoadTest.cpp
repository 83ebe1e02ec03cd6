#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd.hpp"
#include "WakeUp.hpp"
#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "character/core/Character.hpp"
#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/narration/NarrationInteractionBehaviours.hpp"
#include "presentation/narration/NarrativeController.hpp"
#include "presentation/runstart/InitialCinematicReferences.hpp"
#include "run/finale/CameraEndingPath.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "menus/frontend/SaveSlotController.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/database/SaveFileFormat.hpp"
#include "services/scenes/ISceneService.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The whole road a player takes, over the shipped scenes and real save files in a temporary data
// folder, at 60 frames a second: the first screens and the title into slot 1 (save slot 0), the loading screen brings the
// run, the hero walks into the spikes, the ending scene shows the ending, a key leaves it for the
// gallery or the next run. A restart is a fresh start-up over the same folder.
class MainRoad : public TestSupport::EngineFixture {
protected:
    MainRoad() {
        dt = 1.0f / 60.0f;
        Core::Reset();
        DatabaseUtils::Reset();
    }
    ~MainRoad() override {
        world.reset();
        DatabaseUtils::Reset();
        Core::Reset();
    }
    void SetUp() override {
        Application::SetPersistentDataPath(TempDir());
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Start();
    }
    void TearDown() override {
        Resources::ClearCache();
        LayerMask::ResetToDefaults();
        Application::SetPersistentDataPath({});
    }
    /// The executable's start-up and its first scene.
    void Start() {
        Resources::ClearCache();
        systems = App::AddGameSystems(*world, nullptr, AudioOutput::Silent);
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->SetBuildList(JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(
            GameInitializer::Load(ProviderList::AddTo, Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
        world->LoadSceneImmediate(world->BuildList().front());
    }
    /// The game closed (its databases written as on quitting) and started again.
    void Restart() {
        DatabaseUtils::PersistAllDatabases();
        world.reset();
        DatabaseUtils::Reset();
        Core::Reset();
        LayerMask::ResetToDefaults();
        world = std::make_unique<World>();
        App::ApplyPhysicsSettings();
        Start();
    }

    std::string Scene() const { return world->ActiveScene().name; }
    /// Steps until the scene named is active, at most `seconds` of frames; the first screens and
    /// the title on the way are played as a player plays them, into the first slot.
    bool ReachScene(const std::string& name, float seconds) {
        if (name != Scene() && (Scene() == "Scenes/InitialScreen" || Scene() == "Scenes/Title"))
            if (!AppTests::PlayFrontEnd(*world, systems.input->State().Script(), [this] { Step(); })) return false;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (Scene() == name) return true;
            Step();
        }
        return Scene() == name;
    }
    void Press(KeyCode key) {
        systems.input->State().Script().PressKey(key);
        Step();
        systems.input->State().Script().ReleaseKey(key);
        Step();
    }
    /// Walks the run's hero from just before the spikes into them.
    void WalkIntoTheSpikes() {
        Hero* hero = Hero::Instance();
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(AppTests::GetUp(*world, systems.input->State().Script(), [this] { Step(); }))
            << "the hero gets out of bed";
        hero->GetTransform().SetPosition(Vec3(Vec2{56, 0}));
        hero->GetCharacter()->SetVelocity({});
        Step(10);
        systems.input->State().Script().PressKey(KeyCode::RightArrow);
        ASSERT_TRUE(ReachScene("Scenes/Ending", 20)) << "in " << Scene();
        systems.input->State().Script().ReleaseKey(KeyCode::RightArrow);
    }
    /// Waits out the ending scene until a key leaves it; the scene it leaves for.
    std::string LeaveTheEnding() {
        for (int i = 0; i < 60 * 60 && Scene() == "Scenes/Ending"; ++i) {
            if (i % 30 == 0) {
                Press(KeyCode::Space);
            } else {
                Step();
            }
        }
        return Scene();
    }
    /// Steps until `done` holds, at most `seconds` of frames; whether it did.
    template <class F> bool StepUntil(F&& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// The scene changes the game's log file holds, in order.
    std::vector<std::string> SceneChanges() {
        std::vector<std::string> out;
        const std::string log = FileSystem::ReadAllText(TempDir() / "GameLog.log");
        for (size_t at = log.find("Going to "); at != std::string::npos; at = log.find("Going to ", at + 1))
            out.push_back(log.substr(at, log.find('\n', at) - at));
        return out;
    }

    App::GameSystems systems;
};

TEST_F(MainRoad, ARunEndsInTheEndingSceneTheGalleryAndTheNextRunAndTheEndingIsKept) {
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 20)) << "an empty slot starts a run, in " << Scene();
    WalkIntoTheSpikes();
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsEndingUnlocked(EndingTypes::FallIntoSpikes));

    EXPECT_EQ(LeaveTheEnding(), "Scenes/Galery") << "a new ending goes on to the gallery";
    EXPECT_TRUE(Core::Get<ISceneService>()->GalleryOnlyView());
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 30)) << "the view-only gallery plays the next run, in " << Scene();

    // The run itself is brought by the loading screen, which is not a change of scene.
    EXPECT_EQ(SceneChanges(), (std::vector<std::string>{"Going to Title scene", "Going to Loading scene",
                                                        "Going to Ending scene", "Going to Galery scene",
                                                        "Going to Loading scene"}));

    Restart();
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsEndingUnlocked(EndingTypes::FallIntoSpikes))
        << "the ending is in the save after a restart";
    const auto entries = SaveFileFormat::Decode(FileSystem::ReadAllBytes(TempDir() / "data.sav"));
    const auto stored = entries.find("db_Slot_0_unlockedEndingsList");
    ASSERT_NE(stored, entries.end());
    EXPECT_EQ(stored->second, "[" + std::to_string(static_cast<int>(EndingTypes::FallIntoSpikes)) + "]");
}

TEST_F(MainRoad, AFreshStartAsksTheFirstQuestionsThenSlotTwoPlaysARunToTheGalleryAndTheTitleShowsIt) {
    ASSERT_EQ(Scene(), "Scenes/InitialScreen");
    ASSERT_TRUE(AppTests::PlayFrontEnd(*world, systems.input->State().Script(), [this] { Step(); }, 1))
        << "in " << Scene();
    EXPECT_EQ(Core::Get<ISaveSlotService>()->CurrentSlot(), 1) << "Right on the title's grid is the second slot";
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsTimeAttack()) << "a new game counts its play time";
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 20)) << "through the loading screen, in " << Scene();
    WalkIntoTheSpikes();
    EXPECT_EQ(LeaveTheEnding(), "Scenes/Galery");
    // The new ending's gallery goes on into the next run, whose pause menu leaves for the
    // gallery (P, down from Continue past Options and Hints to Exit, Return), and there cancel
    // goes back to the title.
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 30)) << "in " << Scene();
    ASSERT_TRUE(AppTests::GetUp(*world, systems.input->State().Script(), [this] { Step(); }));
    Press(KeyCode::P);
    Step(30);
    for (int i = 0; i < 3; ++i) {
        Press(KeyCode::DownArrow);
        Step(5);
    }
    Press(KeyCode::Return);
    ASSERT_TRUE(ReachScene("Scenes/Galery", 10)) << "in " << Scene();
    Step(60);
    Press(KeyCode::Escape);
    ASSERT_TRUE(ReachScene("Scenes/Title", 10)) << "back to the title, in " << Scene();

    Restart();
    const auto entries = SaveFileFormat::Decode(FileSystem::ReadAllBytes(TempDir() / "data.sav"));
    EXPECT_NE(entries.find("db_Slot_1_unlockedEndingsList"), entries.end()) << "the ending is in the second slot";
    EXPECT_EQ(entries.find("db_Slot_0_unlockedEndingsList"), entries.end()) << "and the first slot is still empty";
    // Everything was answered: the first screen goes straight to the title.
    Step(2);
    EXPECT_EQ(Scene(), "Scenes/Title");
    auto* title = TitleDirector::Instance();
    ASSERT_NE(title, nullptr);
    ASSERT_GE(title->saveSlots.size(), 2u);
    Step(60);
    SaveSlotController* second = title->saveSlots[1].Get();
    SaveSlotController* first = title->saveSlots[0].Get();
    ASSERT_TRUE(second && first);
    EXPECT_EQ(second->slotNumberText->text, "#2: Tarn");
    EXPECT_FALSE(second->IsEmpty());
    EXPECT_NE(second->dateText->text.find(':'), std::string::npos) << "the play time, " << second->dateText->text;
    EXPECT_TRUE(first->IsEmpty());
}

TEST_F(MainRoad, AnEndingReachedAgainLeavesForTheNextRunDirectly) {
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 20));
    WalkIntoTheSpikes();
    ASSERT_EQ(LeaveTheEnding(), "Scenes/Galery");
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 30));

    WalkIntoTheSpikes();
    const std::string next = LeaveTheEnding();
    EXPECT_TRUE(next == "Scenes/Loading" || next == "Scenes/Gameplay") << "not the gallery again: " << next;
    EXPECT_TRUE(ReachScene("Scenes/Gameplay", 30));
}

TEST_F(MainRoad, AFreshRunWakesTheHeroInHisBedWithTheDayAndGivesHimControlOnceHeGetsUp) {
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 20)) << "in " << Scene();
    Step();
    CinematicManager* wakeUp = AppTests::WakeUpCinematic(*world);
    ASSERT_NE(wakeUp, nullptr);
    EXPECT_TRUE(wakeUp->Playing()) << "the run opens with the wake-up";
    SceneObject* fullBed = world->Find("Bed/Full Bed");
    ASSERT_NE(fullBed, nullptr);
    EXPECT_TRUE(fullBed->ActiveSelf()) << "the hero sleeps in his bed";
    Hero* hero = Hero::Instance();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->Sprite(), nullptr);
    EXPECT_FALSE(hero->Sprite()->Enabled()) << "only the sleeping hero shows";

    // In bed the arrows do nothing.
    const float x = hero->GetTransform().Position2D().x;
    systems.input->State().Script().PressKey(KeyCode::RightArrow);
    Step(30);
    systems.input->State().Script().ReleaseKey(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(hero->GetTransform().Position2D().x, x);

    // The opening narration: the first day of the calendar and the first run's text.
    SceneObject* canvas = world->Find("NarrationCanvas");
    ASSERT_NE(canvas, nullptr);
    NarrativeController* box = canvas->GetComponentInChildren<NarrativeController>();
    ASSERT_NE(box, nullptr);
    TextLabel* text = box->narrativeText.Get();
    ASSERT_NE(text, nullptr);
    for (int i = 0; i < 10 * 60 && text->VisibleCharacterCount() == 0; ++i) Step();
    for (int i = 0; i < 20 * 60 && text->maxVisibleCharacters < text->VisibleCharacterCount(); ++i) Step();
    EXPECT_EQ(box->header.Get()->PlainText(), "Year 1, day 1");
    EXPECT_NE(text->PlainText().find("wakes up"), std::string::npos) << text->PlainText();
    EXPECT_TRUE(wakeUp->Playing()) << "he stays in bed until a key";
    auto* idle = world->Find("Wake Up")->GetComponent<InitialCinematicReferences>();
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->EndingCounterRunning()) << "in bed the day off draws near";

    ASSERT_TRUE(AppTests::GetUp(*world, systems.input->State().Script(), [this] { Step(); }));
    EXPECT_FALSE(fullBed->ActiveSelf()) << "the bed is empty";
    EXPECT_TRUE(hero->Sprite()->Enabled());
    EXPECT_TRUE(Core::Get<ISessionService>()->IsInitialTextReaded(EndingTypes::None)) << "the opening was read";
    EXPECT_FALSE(idle->EndingCounterRunning()) << "up, he does not take the day off";

    // Up, the hero walks.
    Step(10);
    systems.input->State().Script().PressKey(KeyCode::RightArrow);
    Step(30);
    systems.input->State().Script().ReleaseKey(KeyCode::RightArrow);
    EXPECT_GT(hero->GetTransform().Position2D().x, x + 1);
}

TEST_F(MainRoad, AWhistleRespawnComesBackTwiceThroughTheBetweenRunsScreenAndTheThirdTimeEndsInTheBlackHole) {
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 20)) << "in " << Scene();
    ASSERT_TRUE(AppTests::GetUp(*world, systems.input->State().Script(), [this] { Step(); }));
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        // A whistle pedestal a little way on, used as the hero passes it (each respawn uses it up).
        GameplayDirector::SetRespawnPoint({30, 0}, 4);
        WalkIntoTheSpikes();
        ASSERT_EQ(LeaveTheEnding(), "Scenes/WhistleOfTime") << "the respawn leads to the between-runs screen";
        if (pass == 3) break;
        ASSERT_TRUE(ReachScene("Scenes/Gameplay", 30)) << "in " << Scene();
        Step(3);
        Hero* hero = Hero::Instance();
        ASSERT_NE(hero, nullptr);
        EXPECT_NEAR(hero->GetTransform().Position2D().x, 30, 0.5) << "back at the pedestal";
        CinematicManager* wakeUp = AppTests::WakeUpCinematic(*world);
        ASSERT_NE(wakeUp, nullptr);
        EXPECT_FALSE(wakeUp->Playing()) << "no wake-up in bed after a respawn";
        ASSERT_TRUE(StepUntil([&] { return hero->Sprite()->Enabled(); }, 5)) << "the respawn shows the hero";
    }
    // The third use in a row gives the respawn up: the run ends in the black hole instead.
    ASSERT_TRUE(ReachScene("Scenes/Ending", 30)) << "in " << Scene();
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsEndingUnlocked(EndingTypes::BreakSpaceTimeContinuum));
    EXPECT_FALSE(Core::Get<ISessionService>()->HasRespawn());
    EXPECT_EQ(LeaveTheEnding(), "Scenes/Galery");

    const std::vector<std::string> changes = SceneChanges();
    EXPECT_EQ(std::count(changes.begin(), changes.end(), "Going to WhistleOfTime scene"), 3);
}

TEST_F(MainRoad, WhenTheOpeningTextWasReadBeforeAKeySkipsTheWholeWakeUp) {
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 20)) << "in " << Scene();
    // Read in an earlier run of this session, before the run's first frame.
    Core::Get<ISessionService>()->SetCinematicTextReaded(EndingTypes::None);
    Step();
    CinematicManager* wakeUp = AppTests::WakeUpCinematic(*world);
    ASSERT_NE(wakeUp, nullptr);
    ASSERT_TRUE(wakeUp->Playing());
    SceneObject* fullBed = world->Find("Bed/Full Bed");
    ASSERT_NE(fullBed, nullptr);
    Step(30);
    Press(KeyCode::Return);
    // The skip closes the screen first; the wake-up plays on behind it until it is shut.
    EXPECT_TRUE(wakeUp->Playing()) << "the screen is closing";
    ASSERT_TRUE(StepUntil([&] { return !wakeUp->Playing(); }, 2)) << "skipped";
    EXPECT_FALSE(fullBed->ActiveSelf());
    EXPECT_TRUE(Hero::Instance()->Sprite()->Enabled());
}

TEST_F(MainRoad, TheFinalJourneyPlaysOverTheLevelAndEndsInTheLastEndingInTheSuperForm) {
    ASSERT_TRUE(ReachScene("Scenes/Gameplay", 20));
    ASSERT_TRUE(AppTests::GetUp(*world, systems.input->State().Script(), [this] { Step(); }));
    Hero* hero = Hero::Instance();
    ASSERT_NE(hero, nullptr);
    hero->TransformIntoSuperViri();
    SceneObject* finale = world->Find("Final Ending");
    ASSERT_NE(finale, nullptr);
    // Parts of the block, hidden ones included.
    auto part = [finale](const std::string& path) -> SceneObject* {
        Transform* t = finale->GetTransform().Find(path);
        return t ? &t->Owner() : nullptr;
    };
    ASSERT_TRUE(part("Path") && part("Final Cinematic") && part("Piano") && part("Canvas/Narration/Text") &&
                part("Places/Yard View/Flag"));
    auto* path = part("Path")->GetComponent<CameraEndingPath>();
    auto* cinematic = part("Final Cinematic")->GetComponent<CinematicManager>();
    auto* piano = part("Piano")->GetComponent<NarrationInteractionBehaviours>();
    SceneObject* canvas = part("Canvas");
    SceneObject* flag = part("Places/Yard View/Flag");
    ASSERT_TRUE(path && cinematic && piano);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(flag->ActiveInHierarchy()) << "the places wait for their steps";

    // The final cinematic prepares the journey; the piano starts it two seconds after the choice.
    cinematic->Play();
    Step();
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_TRUE(GameplayDirector::Instance()->PauseBlocked());
    EXPECT_TRUE(CameraRig::Instance()->Targets().empty());
    piano->StartToPlayPiano();

    LetterboxController* letterbox = LetterboxController::Instance();
    ASSERT_NE(letterbox, nullptr);
    const Vec2 range = letterbox->letterboxRange;
    auto* label = part("Canvas/Narration/Text")->GetComponent<TextLabel>();
    auto* box = part("Canvas/Narration")->GetComponent<CanvasGroup>();
    std::vector<std::string> typed;
    float widestBars = 0;
    bool flagSeen = false, restored = false;
    for (int i = 0; i < 60 * 60; ++i) {
        Step();
        if (Scene() != "Scenes/Gameplay") break;  // the level and its parts are gone
        if (path->running) widestBars = std::max(widestBars, letterbox->amount);
        if (flag->ActiveInHierarchy()) {
            flagSeen = true;
            EXPECT_GT(CameraRig::Instance()->GetTransform().Position().x, 130) << "only while the camera is there";
        }
        const bool shown = label->Owner().ActiveInHierarchy() && box->Alpha() > 0.999f && !label->text.empty() &&
                           label->maxVisibleCharacters >= label->VisibleCharacterCount();
        if (shown && (typed.empty() || typed.back() != label->text)) typed.push_back(label->text);
        if (path->Complete() && !restored) {
            restored = true;
            EXPECT_EQ(letterbox->letterboxRange, range) << "the letterbox gets its range back";
        }
    }
    ASSERT_EQ(Scene(), "Scenes/Ending") << "the journey ends the run";
    EXPECT_TRUE(restored);
    EXPECT_NEAR(widestBars, 0.15f, 1e-4) << "the journey's own letterbox range, not the cinematics'";
    EXPECT_TRUE(flagSeen);
    EXPECT_EQ(typed, (std::vector<std::string>{
                         "The music began, and the world fell quiet.",
                         "It all started in a meadow, with a sword nobody guarded.",
                         "There was water to cross, and spikes nobody warned about.",
                         "And beyond the cliff, the ones who stood in the way.",
                     }));
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsEndingUnlocked(EndingTypes::UltimateEnding));
    EXPECT_EQ(SceneChanges(),
              (std::vector<std::string>{"Going to Title scene", "Going to Loading scene", "Going to Ending scene"}));
}

}  // namespace
