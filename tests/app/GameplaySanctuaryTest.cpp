/*
 * Checks the level's characters against a table of expected endings and texts, then plays the dark
 * region and the dragon's fire with a hero who is out of bed. The fixture swaps in a recorder for
 * the ending service, so a test can read which ending a run reached. The table test looks at
 * component data after a single frame, while the others call GetUp before they move the hero. The
 * fire test builds on the same fixture and runs once for each set of carried items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/util/EnumUtils.hpp"
#include "services/util/IResourceService.hpp"
#include "support/EngineFixture.hpp"
#include "world/characters/Fairy.hpp"
#include "world/characters/NPC.hpp"
#include "world/setpieces/DarkBgController.hpp"
#include "world/setpieces/SacrificeAltar.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The sanctuary of the shipped gameplay scene, east of the lever hall.
class GameplaySanctuary : public TestSupport::PlayedGameplay {
protected:
    // The recorder is provided after StartGame has set up the services and before the level loads,
    // so objects that ask for the ending service while the scene runs get this one. The lambda
    // copies the shared pointer, so the service and the test read the same list. The one step runs
    // the scene's first frame; the hero is left in bed.
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        Step();
    }
    /// A child of the level world by name, also when it is inactive.
    SceneObject* LevelObject(const std::string& name) const {
        SceneObject* level = world->Find("Level World");
        if (!level) return nullptr;
        // Only direct children are compared, so an object nested deeper is not found, and of two
        // with the same name the first wins.
        for (Transform* child : level->GetTransform().Children())
            if (child->Owner().Name() == name) return &child->Owner();
        return nullptr;
    }
    // Looks objects up by full path through world->Find; the mimic, inactive by the time the tests
    // look, is fetched with LevelObject instead.
    template <class T> T* Get(const std::string& path) const {
        SceneObject* o = world->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
};

// One row of expected values. None is a checked value too: the NPC's field must then hold None.
// The path has to start with "Level World/", because the test cuts that many characters off to get
// the child's name, so "Level World/Elder" becomes "Elder".
struct Character {
    const char* path;
    NPCTypes kind;
    EndingTypes hug;
    EndingTypes stab;
    EndingTypes shotgun;
};

TEST_F(GameplaySanctuary, EveryCharacterHasItsEndingsAndTalksInBothLanguages) {
    const std::vector<Character> table = {
        {"Level World/Elder", NPCTypes::Elder, EndingTypes::HugElder, EndingTypes::StabElder, EndingTypes::None},
        {"Level World/King", NPCTypes::King, EndingTypes::HugTheKing, EndingTypes::KillTheKing, EndingTypes::None},
        {"Level World/Guard", NPCTypes::Guard, EndingTypes::HugGuard, EndingTypes::StabGuard, EndingTypes::None},
        {"Level World/Shopkeeper", NPCTypes::Shopkeeper, EndingTypes::HugShopkeeper, EndingTypes::StabShopKeeper,
         EndingTypes::None},
        {"Level World/Janitor", NPCTypes::JanitorMinion, EndingTypes::None, EndingTypes::None, EndingTypes::None},
        {"Level World/Orvel", NPCTypes::Orvel, EndingTypes::None, EndingTypes::None, EndingTypes::None},
        {"Level World/Bridge Minion", NPCTypes::BridgeMinion, EndingTypes::None, EndingTypes::None,
         EndingTypes::None},
        {"Level World/Dragon", NPCTypes::Dragon, EndingTypes::HugDragon, EndingTypes::StabDragon, EndingTypes::None},
        {"Level World/Fake Princess", NPCTypes::Mimic, EndingTypes::None, EndingTypes::None,
         EndingTypes::ShotgunFakePrincess},
    };
    auto localization = Core::Get<ILocalizationService>();
    for (const Character& c : table) {
        // Puts the row's path into failure messages, since all rows share the same assertions.
        SCOPED_TRACE(c.path);
        // The mimic hides itself on its first frame; it is looked for among the inactive too.
        SceneObject* o = LevelObject(std::string(c.path).substr(std::string("Level World/").size()));
        ASSERT_NE(o, nullptr);
        const NPC* npc = o->GetComponent<NPC>();
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->npcType, c.kind);
        EXPECT_EQ(npc->hugEndingType, c.hug);
        EXPECT_EQ(npc->stabEndingType, c.stab);
        EXPECT_EQ(npc->shotgunEndingType, c.shotgun);
        // For these two the check ends with the kind and the endings; no chat or credits text is
        // asked of them.
        if (c.kind == NPCTypes::Dragon || c.kind == NPCTypes::Mimic) continue;
        auto* talk = o->GetComponentInChildren<DisplayChat>(true);
        ASSERT_NE(talk, nullptr);
        // Seven of the nine rows get here, each with a chat key and a credits key in two
        // languages, which makes 28 lookups. An empty string counts as a missing text.
        for (const char* language : {"en", "es"}) {
            EXPECT_FALSE(localization->GetLocalizedString(talk->localizedString, language).empty())
                << talk->localizedString << " in " << language;
            EXPECT_FALSE(localization->GetLocalizedString(npc->creditsText, language).empty())
                << npc->creditsText << " in " << language;
        }
    }
    EXPECT_EQ(Get<NPC>("Level World/Orvel")->onKillMilestone, MilestoneTypes::KillOrvel);
    SceneObject* mimic = LevelObject("Fake Princess");
    ASSERT_NE(mimic, nullptr);
    EXPECT_FALSE(mimic->ActiveSelf()) << "hidden until the shotgun";
    EXPECT_EQ(mimic->GetComponent<EndLauncher>()->ending, EndingTypes::EatenByFakePrincess);
    int fairies = 0;
    // A path without a Fairy adds 0, so a total of 4 would mean that one of the five is gone or
    // renamed.
    for (int i = 1; i <= 5; ++i) fairies += Get<Fairy>("Level World/Fairy " + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(fairies, 5);
    EXPECT_EQ(Get<EndLauncher>("Level World/Sacrifice Altar")->ending, EndingTypes::SacrificeEveryItem);
}

TEST_F(GameplaySanctuary, TheDarkRegionDarkensAroundTheHeroAndLightensBehindHim) {
    ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    Hero* hero = Hero::Instance();
    ASSERT_NE(hero, nullptr);
    auto* dark = Get<DarkBgController>("Dark Region");
    ASSERT_NE(dark, nullptr);
    EXPECT_FALSE(dark->isOnDarkSide);
    hero->GetTransform().SetPosition({694, 0.5f, 0});
    // The result of the wait is dropped on purpose, as the EXPECT after it reads the same flag and
    // fails if the time ran out. The hero is moved straight to x 694 and later back to 660,
    // without walking.
    StepUntil([&] { return dark->isOnDarkSide; }, 2);
    EXPECT_TRUE(dark->isOnDarkSide);
    hero->GetTransform().SetPosition({660, 0.5f, 0});
    StepUntil([&] { return !dark->isOnDarkSide; }, 2);
    EXPECT_FALSE(dark->isOnDarkSide);
}

// The dragon's fire before its snout, met by a hero walking on past it with what he carries: the
// princess takes the roast's place whatever else he has.
struct FireCase {
    std::vector<ItemTypes> carried;
    EndingTypes ending;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the fixture's own.
class GameplayDragonFire : public GameplaySanctuary, public ::testing::WithParamInterface<FireCase> {};

TEST_P(GameplayDragonFire, WalkingPastItsSnoutEndsTheRunByWhatTheHeroCarries) {
    ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    auto resources = Core::Get<IResourceService>();
    // A null here fails the test at the item that could not be given, not later as a puzzling
    // wrong ending. With an empty list the loop does nothing and he walks on with no added items.
    for (ItemTypes item : GetParam().carried) ASSERT_NE(hero->ActivateSkill(*resources->GetItem(item)), nullptr);
    // West of the dragon, on the floor; on past its snout.
    Place({648, 0.5f});
    Hold(KeyCode::RightArrow);
    // An EXPECT lets the test go on after a timeout, so the arrow key is still released below.
    EXPECT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 12));
    Let(KeyCode::RightArrow);
    // Stops the test before front() is called on an empty list, and also fails if a second ending
    // was recorded.
    ASSERT_EQ(endings->finalized.size(), 1u);
    EXPECT_EQ(endings->finalized.front(), GetParam().ending);
}

INSTANTIATE_TEST_SUITE_P(
    Carried, GameplayDragonFire,
    ::testing::Values(FireCase{{}, EndingTypes::RoastedByDragon},
                      FireCase{{ItemTypes::Shield}, EndingTypes::DragonWithShield},
                      FireCase{{ItemTypes::LavaTrinket}, EndingTypes::DragonWithFireTrinket},
                      FireCase{{ItemTypes::Shield, ItemTypes::LavaTrinket}, EndingTypes::DragonWithShieldAndFireTrinket},
                      FireCase{{ItemTypes::Princess}, EndingTypes::DatePrincessAndDragon},
                      FireCase{{ItemTypes::Princess, ItemTypes::Shield}, EndingTypes::DatePrincessAndDragon}),
    [](const ::testing::TestParamInfo<FireCase>& info) {
        // GoogleTest needs unique names within a suite, and the last two cases share an ending.
        // The index keeps them apart, as _4 and _5.
        return std::string(EnumUtils<EndingTypes>::ToString(info.param.ending)) + "_" + std::to_string(info.index);
    });

}  // namespace
