/*
 * Runs each HUD widget in a small scene: a source such as health, lives, score, timer, attack or
 * inventory is set up, the widget is added beside a label or image, and Step lets frames pass
 * before the result is read. Widget fields are mostly assigned between BeginBatch and EndBatch,
 * ahead of the first Step. Several checks then change the source and read the label with no Step
 * between, so those widgets must react inside the call that changes the source. The timer, the
 * cool-down icon and the counting score are read after further frames instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "KitUIFakes.hpp"
#include "character/attacks/BasicAttacks.hpp"
#include "character/common/TimeManager.hpp"
#include "character/movements/special/Breath.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/hud/UIBreath_PercentageBar.hpp"
#include "kit/hud/UICoolDownIcon.hpp"
#include "kit/hud/UIHealth_Icons.hpp"
#include "kit/hud/UIHealth_PercentageBar.hpp"
#include "kit/hud/UILivesCounter.hpp"
#include "kit/hud/UIScore.hpp"
#include "kit/hud/UIStackableItemCounter.hpp"
#include "kit/hud/UIStackable_PercentageBar.hpp"
#include "kit/hud/UITimer.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"
#include "kit/scores/ScoreManager.hpp"

using namespace Stridekit;
using namespace Stridekit::Extras;

namespace {

/// Attacks whose cool-down the test sets.
class CoolingAttacks : public BasicAttacks {
public:
    float coolDown = 0;
    float remaining = 0;
    float GetAttackCoolDown(int) const override { return coolDown; }
    float GetAttackCoolDownRemaining(int) const override { return remaining; }

protected:
    // Empty overrides replace the base class's start-up and per-frame work, so the component can
    // sit on an object without a character and the two fields above alone decide its answers.
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

class HudWidgets : public KitTests::KitFixture {
protected:
    HudWidgets() {
        full = Engine::Sprites::Solid(4, 4, Engine::Color32{255, 0, 0, 255}, {0.5f, 0.5f}, "Full");
        half = Engine::Sprites::Solid(4, 4, Engine::Color32{128, 0, 0, 255}, {0.5f, 0.5f}, "Half");
        empty = Engine::Sprites::Solid(4, 4, Engine::Color32{0, 0, 0, 255}, {0.5f, 0.5f}, "Empty");
    }

    /// A row of `icons` icons for a hero of 6 health points.
    UIHealth_Icons* Icons(KitTests::Hero& hero, int icons, bool withEmpty) {
        // Both limits are set before Init, so the current health starts from 6 and a test reaches
        // the health it wants with Damage(6 - health).
        hero.health->startingHealth = 6;
        hero.health->maxHealth = 6;
        hero.health->Init();
        Engine::SceneObject* row = Object("Hearts");
        for (int i = 0; i < icons; ++i) {
            Engine::SceneObject* icon = Object("Heart" + std::to_string(i));
            // The icons become children of the row before the widget is added; the tests rely on
            // Images() listing them in creation order.
            icon->GetTransform().SetParent(&row->GetTransform());
            icon->AddComponent<Engine::UIImage>();
        }
        world->BeginBatch();
        auto* widget = row->AddComponent<UIHealth_Icons>();
        widget->characterHealth = hero.health;
        // Sprites run from the fewest points to the most, and their number is what one icon is
        // worth: with two sprites an icon holds two points, so three icons cover 6 health.
        widget->sprites = {half, full};
        // Without an empty sprite, an icon that has no points left is disabled rather than
        // redrawn.
        if (withEmpty) widget->emptySprite = empty;
        world->EndBatch();
        Step();
        return widget;
    }

    Engine::SpriteRef full, half, empty;
};

struct IconCase {
    int health;
    bool withEmpty;
    std::vector<std::string> shown;  // sprite name per icon, "" for a hidden icon
};

TEST_F(HudWidgets, HealthIconsShowThePointsOfEachIconAndEmptyOrHiddenIconsBeyond) {
    // Points fill the icons from the left, two each: 5 splits into 2, 2 and 1, giving Full, Full,
    // Half, while 2 fills the first icon and leaves nothing for the others.
    const IconCase cases[] = {
        {5, true, {"Full", "Full", "Half"}},
        {2, true, {"Full", "Empty", "Empty"}},
        {2, false, {"Full", "", ""}},
        {6, false, {"Full", "Full", "Full"}},
    };
    for (const IconCase& c : cases) {
        // Nothing is destroyed between cases, so heroes and rows pile up in the scene; each widget
        // is therefore tied to its own hero's health.
        KitTests::Hero hero = MakeHero();
        UIHealth_Icons* widget = Icons(hero, 3, c.withEmpty);
        // The case with 6 health deals 0 damage, so it checks the row as it first came up.
        hero.health->Damage(6 - c.health);
        ASSERT_EQ(hero.health->CurrentHealth(), c.health);
        for (size_t i = 0; i < 3; ++i) {
            Engine::UIImage* image = widget->Images()[i].Get();
            // Enabled is tested first, so the sprite of a hidden icon is never read.
            const std::string shown = image->Enabled() ? image->sprite->name : "";
            EXPECT_EQ(shown, c.shown[i]) << "health " << c.health << ", icon " << i;
        }
    }
}

TEST_F(HudWidgets, HealthIconsFollowHealingAndWarnWhenTheIconsDoNotCoverTheMaximum) {
    KitTests::Hero hero = MakeHero();
    UIHealth_Icons* widget = Icons(hero, 2, true);
    // Two icons of two sprites cover only 4 of the 6 points, which raises the warning; the widget
    // still works with what it has.
    EXPECT_NE(std::find(Warnings().begin(), Warnings().end(),
                        "Number of images times number of sprites should match the MaxHealth"),
              Warnings().end());
    // 6 - 5 leaves 1 point: half of the first icon and none for the second. Healing 3 makes 4,
    // exactly what the two icons can show.
    hero.health->Damage(5);
    EXPECT_EQ(widget->Images()[0]->sprite->name, "Half");
    EXPECT_EQ(widget->Images()[1]->sprite->name, "Empty");
    hero.health->Heal(3);
    EXPECT_EQ(widget->Images()[0]->sprite->name, "Full");
    EXPECT_EQ(widget->Images()[1]->sprite->name, "Full");
}

TEST_F(HudWidgets, LivesCounterShowsTheLivesBesideTheOneBeingPlayedThroughItsFormat) {
    struct Case {
        int lives;
        std::string format;
        std::string shown;
    };
    // The life in play is not counted, so 1 life shows 0 and 3 lives show 2, which the format
    // "x{0}" turns into "x2".
    for (const Case& c : {Case{1, "", "0"}, Case{3, "x{0}", "x2"}, Case{3, "", "2"}}) {
        KitTests::Hero hero = MakeHero({0, 0}, c.lives);
        Engine::SceneObject* o = Object("Lives");
        auto* text = o->AddComponent<Engine::TextLabel>();
        world->BeginBatch();
        auto* counter = o->AddComponent<UILivesCounter>();
        counter->formatString = c.format;
        counter->characterHealth = hero.health;
        world->EndBatch();
        Step();
        EXPECT_EQ(text->text, c.shown) << c.lives << " lives, format '" << c.format << "'";
    }
}

TEST_F(HudWidgets, LivesCounterCountsALifeGained) {
    KitTests::Hero hero = MakeHero({0, 0}, 2);
    Engine::SceneObject* o = Object("Lives");
    auto* text = o->AddComponent<Engine::TextLabel>();
    // No health is assigned here, so the counter has to find the hero in the scene by itself.
    o->AddComponent<UILivesCounter>();
    Step();
    EXPECT_EQ(text->text, "1");
    // The label is read without another frame: the counter must hear of the change at once and
    // show 4 - 1.
    hero.health->SetCurrentLives(4);
    EXPECT_EQ(text->text, "3");
}

TEST_F(HudWidgets, ScoreCountsUpInItsStepsOneStepPerDelayAndAChangeToZeroShowsAtOnce) {
    // The manager is looked up by type instead of being built here, so it is reset first in case
    // it already holds points. Each score test uses a type of its own to stay independent of the
    // other.
    ScoreManager* score = ScoreManager::GetInstanceForType("HudTest");
    score->ResetScore();
    Engine::SceneObject* o = Object("Score");
    auto* text = o->AddComponent<Engine::TextLabel>();
    world->BeginBatch();
    auto* widget = o->AddComponent<UIScore>();
    widget->scoreType = "HudTest";
    world->EndBatch();
    Step();
    EXPECT_EQ(text->text, "0");

    score->AddScore(2500);
    // Read before any frame passes: the first step of 1000 is shown within AddScore itself.
    std::vector<int> shown{std::stoi(text->text)};
    int framesBetween = 0;
    // The frame limit ends the loop if the count stalls, and the assertion after it then reports
    // the failure.
    for (int frame = 0; frame < 60 * 20 && shown.back() != 2500; ++frame) {
        Step();
        const int now = std::stoi(text->text);
        if (now != shown.back()) {
            shown.push_back(now);
        } else if (shown.size() == 2) {
            // Counts the unchanged frames between the second and third values only. The frame that
            // brings the change is not counted, hence the - 1 in the check below.
            ++framesBetween;
        }
    }
    ASSERT_EQ(shown.back(), 2500);
    EXPECT_EQ(shown[0], 1000);
    EXPECT_EQ(shown[1], 1100);
    EXPECT_EQ(framesBetween, Frames(0.1f) - 1) << "one step every 0.1 s of game time";
    std::vector<int> steps;
    for (size_t i = 1; i < shown.size(); ++i) steps.push_back(shown[i] - shown[i - 1]);
    // 1000 once, then 100 while more than 200 remain, 10 while more than 20, then 1.
    std::vector<int> expected;
    // From 1000, 13 steps of 100 reach 2300 with 200 left, 18 steps of 10 reach 2480 with 20 left,
    // and 20 steps of 1 reach 2500.
    for (int i = 0; i < 13; ++i) expected.push_back(100);
    for (int i = 0; i < 18; ++i) expected.push_back(10);
    for (int i = 0; i < 20; ++i) expected.push_back(1);
    EXPECT_EQ(steps, expected);

    score->ResetScore();
    EXPECT_EQ(text->text, "0");
    EXPECT_EQ(widget->currentValue, 0);
}

TEST_F(HudWidgets, ScoreCountsDownInTheSameStepsWhenItFalls) {
    ScoreManager* score = ScoreManager::GetInstanceForType("HudFall");
    score->ResetScore();
    // The points are added before the widget exists, so its first display is 2500 with no counting
    // up.
    score->AddScore(2500);
    Engine::SceneObject* o = Object("Score");
    auto* text = o->AddComponent<Engine::TextLabel>();
    world->BeginBatch();
    o->AddComponent<UIScore>()->scoreType = "HudFall";
    world->EndBatch();
    Step();
    ASSERT_EQ(text->text, "2500") << "the score at the start shows at once";

    score->AddScore(-2475);  // spent down to 25
    std::vector<int> shown{std::stoi(text->text)};
    for (int frame = 0; frame < 60 * 20 && shown.back() != 25; ++frame) {
        Step();
        const int now = std::stoi(text->text);
        if (now != shown.back()) shown.push_back(now);
    }
    ASSERT_EQ(shown.back(), 25);
    std::vector<int> steps;
    for (size_t i = 1; i < shown.size(); ++i) steps.push_back(shown[i] - shown[i - 1]);
    // 2500 - 1000 = 1500 shows with the change; then -100 while more than 200 remain above the
    // target, -10 while more than 20, then -1.
    EXPECT_EQ(shown[0], 1500);
    std::vector<int> expected;
    // From 1500, 13 steps of 100 reach 200, which is 175 above the target; 16 steps of 10 reach
    // 40, and 15 steps of 1 reach 25.
    for (int i = 0; i < 13; ++i) expected.push_back(-100);
    for (int i = 0; i < 16; ++i) expected.push_back(-10);
    for (int i = 0; i < 15; ++i) expected.push_back(-1);
    EXPECT_EQ(steps, expected);
}

TEST_F(HudWidgets, TimerShowsTheTimeLeftRoundedUpThroughItsFormat) {
    Engine::SceneObject* clock = Object("Clock");
    world->BeginBatch();
    auto* timer = clock->AddComponent<TimeManagerWithTimer>();
    timer->timeLimit = 9.2f;
    // The maximum lies far above every time used here, so it does not limit the AddTime call
    // below.
    timer->maxTime = 100;
    world->EndBatch();
    Engine::SceneObject* o = Object("Timer");
    auto* text = o->AddComponent<Engine::TextLabel>();
    o->AddComponent<UITimer>();
    Step();
    EXPECT_EQ(text->text, "10");
    // AddTime takes a difference, so the time still on the clock is subtracted to land on exactly
    // 4.
    timer->AddTime(4.0f - timer->CurrentTime());
    Step();
    // A frame passed after setting 4.0: still above 3, rounded up.
    EXPECT_EQ(text->text, "04");
}

TEST_F(HudWidgets, TimerWithoutALevelTimerWarnsAndGoes) {
    Engine::SceneObject* o = Object("Timer");
    o->AddComponent<Engine::TextLabel>();
    o->AddComponent<UITimer>();
    Step(2);
    // The widget removes the whole object it sits on, not just itself.
    EXPECT_EQ(world->Find("Timer"), nullptr);
    EXPECT_NE(std::find(Warnings().begin(), Warnings().end(),
                        "UITimer cannot work unless the Manager is a TimeManagerWithTimer. Destroying."),
              Warnings().end());
}

TEST_F(HudWidgets, CoolDownIconFillsAsTheCoolDownPassesAndIsWhiteWhenReady) {
    Engine::SceneObject* o = Object("Attacks");
    auto* attacks = o->AddComponent<CoolingAttacks>();
    attacks->coolDown = 2;
    attacks->remaining = 0.5f;
    Engine::SceneObject* icon = Object("Icon");
    auto* main = icon->AddComponent<Engine::UIImage>();
    Engine::SceneObject* fillObject = Object("Fill");
    auto* fill = fillObject->AddComponent<Engine::UIImage>();
    world->BeginBatch();
    auto* widget = icon->AddComponent<UICoolDownIcon>();
    widget->mainImage = main;
    widget->fillImage = fill;
    widget->attackMovement = attacks;
    world->EndBatch();
    Step();
    // The fill is the share of the cool-down already passed: 1 - 0.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
    EXPECT_EQ(main->color, UICoolDownIcon::clearColor);
    attacks->remaining = 0;
    Step();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_EQ(main->color, Engine::Color::White());
}

TEST_F(HudWidgets, BarsShowTheirShareAsWidthOrFill) {
    KitTests::Hero hero = MakeHero();
    Step();
    hero.health->Damage(3);  // 7 of 10
    Engine::SceneObject* healthBar = Object("HealthBar");
    // The width of 50 is replaced by the bar, while the height of 6 must survive.
    Engine::RectTransform::Require(*healthBar).SetSizeDelta({50, 6});
    healthBar->AddComponent<Engine::UIImage>();
    healthBar->AddComponent<UIHealth_PercentageBar>();

    auto* inventory = Object("Inventory")->AddComponent<KitTests::FakeInventory>();
    inventory->counts["coin"] = 3;
    inventory->maxima["coin"] = 4;
    Engine::SceneObject* coinBar = Object("CoinBar");
    auto* coinImage = coinBar->AddComponent<Engine::UIImage>();
    world->BeginBatch();
    auto* stack = coinBar->AddComponent<UIStackable_PercentageBar>();
    stack->itemType = "coin";
    // With useFill the share goes into the image's fill amount, 3 / 4 = 0.75; the health bar
    // leaves it unset and changes its width.
    stack->useFill = true;
    world->EndBatch();
    Step();
    // 7 of 10 points give 70, so a full bar is 100 wide whatever width the object started with.
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(*healthBar)->SizeDelta().x, 70.0f);
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(*healthBar)->SizeDelta().y, 6.0f);
    EXPECT_FLOAT_EQ(coinImage->FillAmount(), 0.75f);
    EXPECT_NE(std::find(Warnings().begin(), Warnings().end(), "No ItemManager assigned, using the first one found."),
              Warnings().end());
}

TEST_F(HudWidgets, ItemCounterFollowsCollectionAndConsumption) {
    auto* inventory = Object("Inventory")->AddComponent<KitTests::FakeInventory>();
    inventory->counts["coin"] = 2;
    Engine::SceneObject* o = Object("Coins");
    auto* text = o->AddComponent<Engine::TextLabel>();
    world->BeginBatch();
    auto* counter = o->AddComponent<UIStackableItemCounter>();
    counter->itemType = "coin";
    counter->formatString = "C{0}";
    world->EndBatch();
    Step();
    EXPECT_EQ(text->text, "C2");
    // Collecting and consuming are both shown without a frame between: 2 + 5 = 7, then 7 - 3 = 4.
    inventory->Collect("coin", 5);
    EXPECT_EQ(text->text, "C7");
    inventory->ConsumeItem("coin", 3);
    EXPECT_EQ(text->text, "C4");
    world->Destroy(o);
    // The frame lets the destruction finish before the listeners are counted.
    Step();
    EXPECT_EQ(inventory->Listeners(), 0u) << "a destroyed counter stops listening";
}

TEST_F(HudWidgets, WidgetsWithoutASourceSayWhatIsMissingAndStayBlank) {
    Engine::SceneObject* o = Object("Lives");
    auto* text = o->AddComponent<Engine::TextLabel>();
    o->AddComponent<UILivesCounter>();
    Object("Coins")->AddComponent<UIStackableItemCounter>();
    Object("Breath")->AddComponent<UIBreath_PercentageBar>();
    Step(2);
    const std::vector<std::string> w = Warnings();
    // Warnings are matched by their whole text, in any order, so rewording one in a widget means
    // changing it here too.
    for (const char* expected :
         {"Couldn't find a character health or a character loader",
          "UIStackable_ItemCounter could not find an ItemManager or Character Loader.", "Couldn't find a Breath!"})
        EXPECT_NE(std::find(w.begin(), w.end(), expected), w.end()) << expected;
    EXPECT_EQ(text->text, "");
}

}  // namespace
