/*
 * Checks how a hero's heart row reacts to health changes, time and facing. SetUp hangs a
 * HealthDisplay with three hearts under the fixture's hero; the tests then change health or a
 * transform, step the world, and read the hearts' active flags, the group's alpha or the display's
 * scale. The times noted beside the steps work out at 0.02 s a frame: 45 frames are 0.9 s.
 */
#include <gtest/gtest.h>

#include "GameplayFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "run/hero/HealthDisplay.hpp"

namespace {

using namespace Brem;

class HealthDisplayTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        BuildScene();
        Engine::SceneObject* o = world->CreateObject("Health", &heroObject->GetTransform());
        // The display is given no list of hearts, only a child row, so the row and its hearts are
        // created before the batch ends and the display wakes.
        world->BeginBatch();
        group = o->AddComponent<Engine::CanvasGroup>();
        display = o->AddComponent<HealthDisplay>();
        display->characterHealth = health;
        Engine::SceneObject* row = world->CreateObject("Hearts", &o->GetTransform());
        for (int i = 0; i < 3; ++i) hearts.push_back(world->CreateObject("Heart", &row->GetTransform()));
        world->EndBatch();
        Step();
    }
    // Counts active flags and ignores alpha, so a row that has faded out still counts its hearts.
    int Shown() const {
        int n = 0;
        for (Engine::SceneObject* h : hearts) n += h->ActiveSelf();
        return n;
    }

    Engine::CanvasGroup* group = nullptr;
    HealthDisplay* display = nullptr;
    std::vector<Engine::SceneObject*> hearts;
};

TEST_F(HealthDisplayTest, AChangeShowsTheHeartsThatFadeAwayAfterASecond) {
    EXPECT_EQ(Shown(), 3) << "shown on the first frame";
    Step(60);
    health->Damage(1);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    Step(45);  // 0.9 s
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    Step(20);  // 1.3 s: fading
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 1);
    Step(15);  // 1.6 s
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(HealthDisplayTest, TwoChangesWithinASecondKeepTheHeartsShown) {
    Step(60);
    health->Damage(1);
    Step(40);
    health->Heal(1);
    EXPECT_EQ(Shown(), 3);
    // This makes 80 frames since the damage, the point at which the previous test finds alpha 0;
    // here the heal has restarted the wait.
    Step(40);  // 1.6 s after the first, 0.8 s after the second
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(HealthDisplayTest, TheSuperFormsHeartsDoNotChange) {
    hero->isSuperViri = true;
    Step(60);
    health->Damage(1);
    EXPECT_EQ(Shown(), 3);
}

TEST_F(HealthDisplayTest, TheRowMirrorsTheFacingOfItsOwner) {
    art->GetTransform().SetLocalScale({-1, 1, 1});
    Step();
    EXPECT_FLOAT_EQ(display->GetTransform().LocalScale().x, -1) << "the hero faces left";
    auto* enemy = world->CreateObject("Enemy")->AddComponent<RunTests::ScriptInput>();
    display->enemy = enemy;
    Step();
    EXPECT_FLOAT_EQ(display->GetTransform().LocalScale().x, 1) << "a display on an enemy follows the enemy";
    // The scale of -2 must come out as -1: the display takes over the side its owner faces, not
    // the size.
    enemy->GetTransform().SetLocalScale({-2, 1, 1});
    Step();
    EXPECT_FLOAT_EQ(display->GetTransform().LocalScale().x, -1);
}

}  // namespace
