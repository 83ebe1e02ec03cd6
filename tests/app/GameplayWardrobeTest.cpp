/*
 * Dresses the hero in another skin and checks that what is drawn comes from that skin. Three ways
 * are played: choosing at the wardrobe with the keyboard, the body thrown by a hit, and a skin set
 * straight through the skins service in the test level. The comparison is the same throughout: the
 * drawn sprite's name is looked up in the current skin's sprite map, and the same sprite must come
 * back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameStart.hpp"
#include "PlayedLevel.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "skins/skins/SkinWardrobe.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The wardrobe at the start of the shipped gameplay scene, played through the keyboard at 60
// frames a second, with the bald skin unlocked besides the normal one.
class GameplayWardrobe : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        // Unlocked before the scene loads. The first test counts on exactly two available skins,
        // so that one press of the arrow goes from the normal one to the bald one.
        Core::Get<IProgressionService>()->UnlockEnding(EndingTypes::CaughtByOwnBomb);
        ASSERT_TRUE(LoadGameplay());
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }
    IHeroSkinsService& Skins() { return *Core::Get<IHeroSkinsService>(); }
    SpriteRef Shown() {
        return world->Find("Hero")->GetComponentInChildren<SpriteRenderer>()->sprite;
    }
};

TEST_F(GameplayWardrobe, TheHeroWalksUpOpensItPutsOnTheNextSkinAndClosesIt) {
    ASSERT_EQ(Skins().AllAvailable().Count(), 2u);
    auto* wardrobe = world->Find("Wardrobe")->GetComponent<SkinWardrobe>();
    ASSERT_NE(wardrobe, nullptr);
    // Left of the wardrobe, so that walking right brings it into reach; the key is let go as soon
    // as the wardrobe is what the hero would act on.
    Place({24.5f, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->Interactable() == wardrobe; }, 3)) << "at x " << At().x;
    Let(KeyCode::RightArrow);
    Step(5);
    Press(KeyCode::X);  // the action button
    StepSeconds(0.5f);
    ASSERT_TRUE(wardrobe->InUse);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "Wardrove opened"));
    // Taken with the wardrobe open: choosing a skin must leave the hero within 0.01 of this x, and
    // walking after it is closed must take him more than 1 beyond it.
    const Vec2 standing = At();

    Press(KeyCode::RightArrow);
    Step(2);
    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Bald);
    EXPECT_EQ(Shown(), Skins().Current().Sprites()->at(Shown()->name)) << "the hero is drawn in it";
    EXPECT_NEAR(At().x, standing.x, 0.01f) << "the arrow does not walk the hero while it is in use";

    Press(KeyCode::X);
    StepSeconds(0.5f);
    EXPECT_FALSE(wardrobe->InUse);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "Wardrove closed"));
    Hold(KeyCode::RightArrow);
    StepSeconds(0.5f);
    Let(KeyCode::RightArrow);
    EXPECT_GT(At().x, standing.x + 1) << "the hero walks on";
    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Bald) << "in the skin he chose";
}

TEST_F(GameplayWardrobe, TheBodyAHitThrowsWearsTheHerosSkin) {
    Skins().Set(HeroSkinTypes::Bald);
    Step(2);
    ASSERT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Bald);
    // Into the yard's walker, on the floor, walking at it.
    Place({127, 0});
    Hold(KeyCode::RightArrow);
    SceneObject* dummy = nullptr;
    // The assignment inside the condition keeps the body from the very frame in which it is first
    // found.
    ASSERT_TRUE(StepUntil([&] { return (dummy = world->Find("Bounce Dummy(Clone)")) != nullptr; }, 5)) << "at x " << At().x;
    Let(KeyCode::RightArrow);
    Step();
    const SpriteRef worn = dummy->GetComponent<SpriteRenderer>()->sprite;
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn, Skins().Current().Sprites()->at(worn->name)) << "the hurt frame of the bald skin";
}

// The test level's hero is dressed the same way.
class TestLevelSkin : public TestSupport::PlayedLevel {};

TEST_F(TestLevelSkin, TheTestLevelsHeroWearsTheSkinPutOn) {
    auto skins = Core::Get<IHeroSkinsService>();
    SpriteRenderer* art = world->Find("Hero")->GetComponentInChildren<SpriteRenderer>();
    Step();
    const SpriteRef normal = art->sprite;
    ASSERT_TRUE(normal);
    skins->Set(HeroSkinTypes::Plumber);
    Step();
    EXPECT_NE(art->sprite, normal);
    EXPECT_EQ(art->sprite, skins->Current().Sprites()->at(art->sprite->name));
    // Twenty frames of walking should bring up another frame of the animation; the name check at
    // the end makes sure that the comparison was not made on the standing frame again.
    Press(KeyCode::RightArrow, 20);
    EXPECT_EQ(art->sprite, skins->Current().Sprites()->at(art->sprite->name)) << "walking frames too";
    EXPECT_NE(art->sprite->name, "Viri_Stand");
}

}  // namespace
