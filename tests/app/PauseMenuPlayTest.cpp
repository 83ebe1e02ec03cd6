/*
 * Plays the gameplay scene by key presses and checks that a pause stops the hero and the run time,
 * that the options open over the pause menu, that a chosen palette reaches the ambience, and that
 * the map section marks the hero and the gems. SetUp brings the game to a hero who is up and keeps
 * the menu controller the tests read. Keys act only as frames are stepped, so presses are followed
 * by a wait before the result is looked at. The pizza timer test needs no pause and is driven by
 * events alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "app/GameSystems.hpp"
#include "character/core/Character.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/options/OptionSelectable.hpp"
#include "menus/options/OptionUnlockable.hpp"
#include "menus/pause/HaraKiriButton.hpp"
#include "menus/pause/PauseMenuController.hpp"
#include "menus/ui/UITimer.hpp"
#include "presentation/audio/AmbientManager.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "support/EngineFixture.hpp"

namespace {

// The gameplay level's width in units (its map picture spans it).
constexpr float kLevelWidth = 1700.0f;

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The shipped gameplay scene as the executable runs it, on a new slot, paused and resumed with
// the game's keys at 60 frames a second.
class PauseMenuPlay : public TestSupport::PlayedGameplay {
protected:
    // The order matters: the game is started, the level loaded and stepped once, and only then is
    // the hero got up. GetUp receives a lambda so that it advances this fixture's own frames. The
    // null checks on the menu end a test here, before its body dereferences the pointer.
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        ASSERT_TRUE(LoadGameplay());
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
        SceneObject* o = world->Find("PauseCanvas/PauseMenu");
        ASSERT_NE(o, nullptr);
        menu = o->GetComponent<PauseMenuController>();
        ASSERT_NE(menu, nullptr);
    }
    // Gives null both when no event system is current and when nothing is selected, so a
    // comparison with an expected button fails instead of crashing.
    SceneObject* Selected() const {
        EventSystem* system = EventSystem::Current();
        return system ? system->CurrentSelected() : nullptr;
    }
    // Dereferences the service without a check, so it may be called only once StartGame has run.
    // The shared pointer is a temporary, so the reference relies on another owner keeping the
    // service alive.
    IOptionsService& Options() { return *Core::Get<IOptionsService>(); }

    // Owned by the loaded scene, not by the fixture; valid from the end of SetUp while that scene
    // lives.
    PauseMenuController* menu = nullptr;
};

TEST_F(PauseMenuPlay, APausedRunKeepsStillThroughTheOptionsAndGoesOnWhereItWas) {
    Place({12, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Sword); }, 6));
    Let(KeyCode::RightArrow);
    // A second without keys lets the hero come to rest; his position is later compared to within
    // 0.0001 units, which leftover movement would break.
    StepSeconds(1);

    Press(KeyCode::P);
    StepSeconds(0.7f);
    ASSERT_TRUE(menu->Paused());
    EXPECT_TRUE(menu->pauseMenu->ActiveSelf());
    EXPECT_EQ(Selected(), &menu->continuePlayingButton->Owner());
    EXPECT_TRUE(menu->haraKiriButton->Owner().ActiveSelf()) << "the hero carries the sword";
    EXPECT_FALSE(menu->mapSection->ActiveSelf()) << "no map yet";
    TextLabel* time = world->Find("PauseCanvas/Menu/Popup/Progress/Time")->GetComponent<TextLabel>();
    // Only the length is compared, nine characters, because the digits depend on how long the walk
    // to the sword took.
    EXPECT_EQ(time->text.size(), std::string("000:00:00").size()) << time->text;
    // Both values are taken with the pause already in force. They are the baseline for the checks
    // during the pause and for those after it.
    const Vec2 where = At();
    const float runTime = GameplayDirector::CurrentRunTime();

    // Down to the options and into them; the music one step down.
    Press(KeyCode::DownArrow);
    Step(2);
    ASSERT_EQ(Selected(), &menu->optionsButton->Owner());
    Press(KeyCode::Return);
    StepSeconds(0.7f);
    ASSERT_TRUE(Options().IsDisplayed());
    // The music row is five steps below the row that has the focus when the options open. Ten
    // frames between presses let each move finish; the name check below catches a changed row
    // order.
    for (int i = 0; i < 5; ++i) {
        Press(KeyCode::DownArrow);
        Step(10);
    }
    ASSERT_NE(Selected(), nullptr);
    ASSERT_EQ(Selected()->Name(), "Music");
    auto* row = Selected()->GetComponent<OptionSelectable>();
    ASSERT_NE(row, nullptr);
    // Copied, not referenced, since the row rewrites its own text when the volume changes.
    const std::string music = row->optionSelectedText->text;
    Press(KeyCode::LeftArrow);
    Step(10);
    const std::string lowered = row->optionSelectedText->text;
    EXPECT_NE(lowered, music) << "the music one step down";

    // The pause key closes only the options; the menu waits on its options button.
    Press(KeyCode::P);
    StepSeconds(0.7f);
    EXPECT_FALSE(Options().IsDisplayed());
    EXPECT_TRUE(menu->Paused());
    EXPECT_EQ(Selected(), &menu->optionsButton->Owner());
    // Arrows pressed while paused move no hero.
    Press(KeyCode::RightArrow, 20);
    EXPECT_NEAR(At().x, where.x, 1e-4f);
    EXPECT_NEAR(At().y, where.y, 1e-4f);
    EXPECT_NEAR(GameplayDirector::CurrentRunTime(), runTime, 1e-4f);

    Press(KeyCode::P);
    StepSeconds(0.5f);
    EXPECT_FALSE(menu->Paused());
    EXPECT_FALSE(menu->pauseMenu->ActiveSelf());
    EXPECT_NEAR(At().x, where.x, 1e-4f) << "the hero is where the pause left him";
    EXPECT_GT(GameplayDirector::CurrentRunTime(), runTime);
    // Half a second of walking must carry him more than 1 unit, so a hero left frozen or slowed
    // below 2 units a second by the pause is caught.
    Hold(KeyCode::RightArrow);
    StepSeconds(0.5f);
    Let(KeyCode::RightArrow);
    EXPECT_GT(At().x, where.x + 1) << "and walks on";
    EXPECT_EQ(row->optionSelectedText->text, lowered) << "the volume chosen stays";
}

TEST_F(PauseMenuPlay, APaletteACharactersDeathUnlocksIsOfferedInTheOptionsAndColoursTheRun) {
    Options().LoadData();  // as the first screen does: the rows then pass the player's changes on
    // Unlocked before the options are opened, so the palette is already available when the row
    // builds its list.
    Core::Get<IProgressionService>()->UnlockMilestone(MilestoneTypes::KillOrvel);
    Press(KeyCode::P);
    StepSeconds(0.7f);
    Press(KeyCode::DownArrow);
    Step(2);
    Press(KeyCode::Return);
    StepSeconds(0.7f);
    ASSERT_TRUE(Options().IsDisplayed());
    std::vector<OptionUnlockable*> rows;
    world->FindObjectsOfType(rows, true);
    ASSERT_EQ(rows.size(), 1u) << "the palette row";
    OptionUnlockable* row = rows[0];
    row->Refresh();
    ASSERT_EQ(row->elements.size(), 2u) << "the default and the one unlocked";
    EXPECT_EQ(row->elements[1].localizedText, "ui/options/palette/greenboy");
    EXPECT_EQ(row->elements[1].intValue, static_cast<int>(PaletteTypes::GreenBoy));
    // Index 1 is the unlocked palette, after the default at index 0; setting it must reach the
    // options service at once, as no frame is stepped before the check.
    row->SetElement(1, false);
    EXPECT_EQ(Options().Palette(), PaletteTypes::GreenBoy);
    // The first press closes the options and the second resumes the run. The wait between them is
    // needed because a press while the options are still shown would not reach the pause menu.
    Press(KeyCode::P);
    StepSeconds(0.7f);
    Press(KeyCode::P);
    StepSeconds(1.5f);
    auto* ambience = world->FindObjectOfType<AmbientManager>();
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(ambience->CurrentLutOverride(), PaletteTypes::GreenBoy) << "the run is drawn in it";
}

TEST_F(PauseMenuPlay, WithTheMapThePauseShowsTheLevelsPictureAndTheHerosMarkWhereHeStands) {
    // The map lies on the workshop's ledge: the hero is put down beside it and walks into it.
    Place({217, 4.6f});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Map); }, 3)) << "at " << At().x;
    Let(KeyCode::RightArrow);
    Step(10);
    const float x = At().x;

    Press(KeyCode::P);
    Step(30);
    ASSERT_TRUE(menu->mapSection->ActiveInHierarchy());
    SceneObject* image = world->Find("PauseCanvas/Menu/Popup/MapSection/MapImage");
    ASSERT_NE(image, nullptr);
    const UIImage* picture = image->GetComponent<UIImage>();
    ASSERT_TRUE(picture && picture->sprite) << "the baked picture of the level";
    SceneObject* mark = world->Find("PauseCanvas/Menu/Popup/MapSection/MapImage/HeroMark");
    ASSERT_NE(mark, nullptr);
    const RectTransform* map = image->GetComponent<RectTransform>();
    // Both sides are fractions measured from the left edge. A hero at x = 340 is 340 / 1700 = 0.2
    // along the level, so on a picture 500 wide his mark belongs at 100. The tolerance of 0.01
    // equals 17 units of the level.
    const RectTransform* heroMark = mark->GetComponent<RectTransform>();
    // The mark stands as far along the picture as the hero along the level.
    EXPECT_NEAR(heroMark->AnchoredPosition().x / map->GetRect().width, x / kLevelWidth, 0.01f);
    EXPECT_NE(mark->GetComponent<UIImage>()->sprite, nullptr) << "the hero's own picture";
    Press(KeyCode::P);
}

TEST_F(PauseMenuPlay, TheMapMarksEachGemStillInTheLevelWhereItLies) {
    Place({217, 4.6f});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Map); }, 3)) << "at " << At().x;
    Let(KeyCode::RightArrow);
    Step(10);
    // The level's gems, shown or not.
    SceneObject* level = world->Find("Level World");
    ASSERT_NE(level, nullptr);
    // Searches below the level's transform, turning "Fire" into "Fire Gem", and gives null when
    // there is no such child, which the loop treats like a gem that is gone.
    auto gemNamed = [&](const std::string& kind) -> SceneObject* {
        Transform* t = level->GetTransform().Find(kind + " Gem");
        return t ? &t->Owner() : nullptr;
    };
    // One of the four taken out of the level, as when the hero has picked it.
    SceneObject* taken = gemNamed("Earth");
    ASSERT_NE(taken, nullptr);
    // Switched off before the pause opens, so the loop's second pass is sure to take the branch
    // that expects no mark.
    taken->SetActive(false);
    int marked = 0;
    Press(KeyCode::P);
    Step(30);
    ASSERT_TRUE(menu->mapSection->ActiveInHierarchy());
    const RectTransform* map = world->Find("PauseCanvas/Menu/Popup/MapSection/MapImage")->GetComponent<RectTransform>();
    // The order is part of the check: entry i belongs to the mark numbered i + 1, so "Water" at
    // index 2 must be shown by GemMark3.
    const char* const gems[] = {"Fire", "Earth", "Water", "Wind"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(gems[i]);
        SceneObject* gem = gemNamed(gems[i]);
        Transform* markAt = world->Find("PauseCanvas/Menu/Popup/MapSection/MapImage")
                                ->GetTransform()
                                .Find("GemMark" + std::to_string(i + 1));
        ASSERT_NE(markAt, nullptr);
        SceneObject* mark = &markAt->Owner();
        // Asks for activity in the hierarchy, so a gem below a hidden parent also counts as gone
        // and must have no mark.
        if (!gem || !gem->ActiveInHierarchy()) {
            EXPECT_FALSE(mark->ActiveSelf()) << "a gem picked up has no mark";
            continue;
        }
        // Counted so that the loop cannot pass with every gem absent and no position or picture
        // compared.
        ++marked;
        EXPECT_TRUE(mark->ActiveInHierarchy());
        const RectTransform* at = mark->GetComponent<RectTransform>();
        EXPECT_NEAR(at->AnchoredPosition().x / map->GetRect().width, gem->GetTransform().Position().x / kLevelWidth, 0.01f);
        const UIImage* picture = markAt->Find("Gem")->Owner().GetComponent<UIImage>();
        const auto* sprite = gem->GetComponent<Engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(picture->sprite, sprite->sprite) << "the gem's own picture";
    }
    EXPECT_GE(marked, 1) << "the gems lying in the level are marked";
    Press(KeyCode::P);
}

TEST_F(PauseMenuPlay, ThePizzasSpoilTimeEmptiesItsPieInAMinute) {
    SceneObject* canvas = world->Find("Pizza Timer Canvas");
    ASSERT_NE(canvas, nullptr);
    Transform* timer = canvas->GetTransform().Find("Pizza Timer");
    ASSERT_NE(timer, nullptr);
    SceneObject* o = &timer->Owner();
    EXPECT_FALSE(o->ActiveSelf()) << "hidden until a pizza is picked";
    auto* fill = timer->Find("Fill")->Owner().GetComponent<UIImage>();
    // With -1 the timer runs for a minute: after 30 s the fill is 1 - 30 / 60 = 0.5, and the
    // tolerance of 0.01 allows 0.6 s of drift.
    Events::Trigger<E_UITimer_SetTime>(E_UITimer_SetTime{-1});
    StepSeconds(30);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.01f);
    // 31 s rather than 30 passes the minute by a second, because the fill is then compared with
    // exactly 0.
    StepSeconds(31);
    EXPECT_EQ(fill->FillAmount(), 0);
    // No frame is stepped before the check, so the timer has to hide while the event is being
    // triggered.
    Events::Trigger<E_UITimer_Hide>();
    EXPECT_FALSE(o->ActiveSelf());
}

}  // namespace
