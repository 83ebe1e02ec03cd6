#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "app/testlevel/Bob.hpp"
#include "app/testlevel/TreasurePickup.hpp"
#include "engine/EnumNames.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "support/EngineFixture.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/characters/DarkLord.hpp"
#include "world/setpieces/UltimateDoor.hpp"

namespace {

using namespace Engine;

std::string EnumName(Brem::ItemTypes kind) { return EnumUtils<Brem::ItemTypes>::ToString(kind); }
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The dark lord's fortress of the shipped gameplay scene, played through the keyboard: the hero is
// put down inside it, the loose items he is to carry laid in his way, and he walks.
class GameplayFortress : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
    }
    /// Loads the level with the slot holding the endings given, and gets the hero up.
    void Play(const std::vector<EndingTypes>& unlocked = {}) {
        auto progression = Core::Get<IProgressionService>();
        ASSERT_TRUE(progression);
        for (EndingTypes e : unlocked) progression->UnlockEnding(e);
        ASSERT_TRUE(LoadGameplay());
        if (Camera* camera = Camera::Main()) camera->SetEnabled(false);
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }
    /// Lays the level's loose item of `kind` at x on the floor; the princess, who waits in the
    /// castle's chamber, takes the place of the whistle; the chicken is the field's own.
    void Lay(ItemTypes kind, float x) {
        const bool princess = kind == ItemTypes::Princess;
        SceneObject* item = world->Find(princess                      ? "Items/Whistle"
                                        : kind == ItemTypes::Chicken ? "Item Uses/Chicken"
                                                                     : "Items/" + EnumName(kind));
        ASSERT_TRUE(item) << EnumName(kind);
        if (princess) item->GetComponent<App::TreasurePickup>()->item = ItemTypes::Princess;
        // It bobs around where it lay; laid here, it stays.
        if (App::Bob* bob = item->GetComponent<App::Bob>()) bob->SetEnabled(false);
        item->GetTransform().SetPosition({x, 0.6f, 0});
    }
    /// Walks in the key's direction, picking up what lies there, until an ending is asked for or
    /// `seconds` have passed.
    void WalkUntilAnEnding(KeyCode key, float seconds) {
        Hold(key);
        StepUntil([&] { return !endings->finalized.empty(); }, seconds);
        Let(key);
        // The director settles a requested ending half a second later.
        StepSeconds(1);
    }
    EndingTypes Ending() const { return endings->finalized.empty() ? EndingTypes::None : endings->finalized.front(); }

    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
};

struct Carried {
    std::vector<ItemTypes> items;
    EndingTypes ending;
};

std::string Names(const std::vector<ItemTypes>& items) {
    std::string out;
    for (ItemTypes i : items) out += (out.empty() ? "" : "+") + EnumName(i);
    return out.empty() ? "nothing" : out;
}

void PrintTo(const Carried& c, std::ostream* os) { *os << Names(c.items); }

class DarkAltar : public GameplayFortress, public ::testing::WithParamInterface<Carried> {};

// Walking left from the minions onto the altar by the entrance: what he carries decides.
TEST_P(DarkAltar, TakesWhatTheHeroCarriesOntoIt) {
    Play();
    const Carried& c = GetParam();
    Place({1277, 0});
    float x = 1276;
    for (ItemTypes kind : c.items) Lay(kind, x -= 1.2f);
    WalkUntilAnEnding(KeyCode::LeftArrow, 8);
    for (ItemTypes kind : c.items) EXPECT_TRUE(hero->HasItem(kind)) << EnumName(kind) << " picked on the way";
    EXPECT_LT(At().x, 1272.5) << "the hero reached the altar";
    EXPECT_EQ(Ending(), c.ending) << Names(c.items);
}

INSTANTIATE_TEST_SUITE_P(
    Fortress, DarkAltar,
    ::testing::Values(Carried{{ItemTypes::Chicken}, EndingTypes::TakeChickenToDarkAltar},
                      Carried{{ItemTypes::Princess}, EndingTypes::TakePrincessToDarkAltar},
                      Carried{{ItemTypes::DarkStone}, EndingTypes::DarkStoneToAltar},
                      Carried{{ItemTypes::DarkStone, ItemTypes::Princess}, EndingTypes::TakePrincessToDarkAltar},
                      Carried{{ItemTypes::DarkStone, ItemTypes::Chicken}, EndingTypes::TakeChickenToDarkAltar},
                      Carried{{ItemTypes::Sword}, EndingTypes::None}));

class DarkLordReach : public GameplayFortress, public ::testing::WithParamInterface<Carried> {};

// Walking right from his bed up to the dark lord and on.
TEST_P(DarkLordReach, DecidesTheHerosFateByWhatHeCarries) {
    Play();
    const Carried& c = GetParam();
    Place({1343, 0});
    float x = 1343.5f;
    for (ItemTypes kind : c.items) Lay(kind, x += 1.2f);
    WalkUntilAnEnding(KeyCode::RightArrow, 8);
    for (ItemTypes kind : c.items) EXPECT_TRUE(hero->HasItem(kind)) << EnumName(kind) << " picked on the way";
    EXPECT_GT(At().x, 1347) << "the hero reached the dark lord";
    EXPECT_EQ(Ending(), c.ending) << Names(c.items);
}

INSTANTIATE_TEST_SUITE_P(
    Fortress, DarkLordReach,
    ::testing::Values(Carried{{}, EndingTypes::KilledByDarkLord},
                      Carried{{ItemTypes::Shield}, EndingTypes::FaceDarkLordWithShield},
                      Carried{{ItemTypes::DarkStone}, EndingTypes::GiveDarkStoneToDarkLord},
                      Carried{{ItemTypes::Shield, ItemTypes::DarkStone}, EndingTypes::GiveDarkStoneToDarkLord},
                      // With the sword he may walk up and strike; with the shield too he is no coward.
                      Carried{{ItemTypes::Sword}, EndingTypes::None},
                      Carried{{ItemTypes::Sword, ItemTypes::Shield}, EndingTypes::None}));

// A slot with many endings raises the door high enough to walk under; walking in lets it fall.
TEST_F(GameplayFortress, TheUltimateDoorRaisedByTheEndingsFallsOnAHeroWalkingUnderIt) {
    std::vector<EndingTypes> unlocked;
    for (int e = 1; e <= 30; ++e) unlocked.push_back(static_cast<EndingTypes>(e));
    Play(unlocked);
    SceneObject* door = world->Find("Level World/Ultimate Door");
    ASSERT_TRUE(door);
    UltimateDoor* ultimate = door->GetComponent<UltimateDoor>();
    ASSERT_TRUE(ultimate);
    const float closed = door->GetTransform().Position().y;
    // Past the dark lord, he stands on the plate until the door stops rising.
    Place({1371, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 1374.2f; }, 3));
    Let(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return ultimate->openAmount == 30 && !ultimate->raising; }, 30))
        << "the door rose a step for each ending: " << ultimate->openAmount;
    EXPECT_NEAR(door->GetTransform().Position().y - closed, UltimateDoor::Travel * 30 / 99, 0.01);
    EXPECT_TRUE(endings->finalized.empty());
    // Into the doorway, and he stops there.
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 1379.6f; }, 3));
    Let(KeyCode::RightArrow);
    StepSeconds(2);
    EXPECT_EQ(Ending(), EndingTypes::CrushedAtUltimateDoor);
}

// All the way up, the door stays up: the hero walks through into the room behind it.
TEST_F(GameplayFortress, TheUltimateDoorFullyRaisedLetsTheHeroThrough) {
    std::vector<EndingTypes> unlocked;
    for (int e = 1; e <= 99; ++e) unlocked.push_back(static_cast<EndingTypes>(e));
    Play(unlocked);
    UltimateDoor* ultimate = world->Find("Level World/Ultimate Door")->GetComponent<UltimateDoor>();
    ASSERT_TRUE(ultimate);
    // Raised at once: the plate is held as long as it takes.
    ultimate->raisingStepTime = 0.01f;
    Place({1371, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 1374.2f; }, 3));
    Let(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return ultimate->fullyRaised && !ultimate->raising; }, 30));
    WalkUntilAnEnding(KeyCode::RightArrow, 3);
    EXPECT_EQ(Ending(), EndingTypes::None);
    EXPECT_GT(At().x, 1382) << "through the doorway";
}

TEST_F(GameplayFortress, AHeroBehindTheThroneWakesTheDarkLordWhoseEveryStepShakesTheCamera) {
    Play();
    SceneObject* lord = world->Find("Level World/Dark Lord");
    ASSERT_NE(lord, nullptr);
    auto* state = world->Find("Level World/Dark Lord/Picture")->GetComponent<DarkLord>();
    ASSERT_NE(state, nullptr);
    int shakes = 0;
    SceneObject* listener = world->CreateObject("Listener");
    Events::Subscribe<E_CameraShake>(listener, std::function<void()>([&] { ++shakes; }));
    Place({1362, 0});
    StepSeconds(1);
    EXPECT_FALSE(state->isWalking) << "idle until a hero comes round the throne";
    const float x0 = lord->GetTransform().Position().x;
    Hold(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([&] { return state->isWalking; }, 2)) << "at " << At().x;
    Let(KeyCode::LeftArrow);
    shakes = 0;
    // Four steps a second, a pixel each, a footfall each.
    StepSeconds(2);
    const float walked = lord->GetTransform().Position().x - x0;
    EXPECT_NEAR(walked, 8 * 0.125f, 2 * 0.125f + 0.001f);
    EXPECT_NEAR(shakes, 8, 2);
    EXPECT_NEAR(walked / 0.125f, static_cast<float>(shakes), 1.01f) << "a shake for every step";
    EXPECT_EQ(Ending(), EndingTypes::None);
}

}  // namespace
