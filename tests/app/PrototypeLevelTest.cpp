/*
 * Plays the shipped prototype scene with simulated keys and counted frames, then checks the hero,
 * its items, the level's objects and the endings they lead to. A base fixture starts the game and
 * finds the hero once; its helpers place that hero, let it take a treasure or measure a jump, and
 * the tests build on them. A second fixture goes on from the level into the ending scene. Times
 * are counted in frames at 60 a second, so many delays are checked twice: shortly before they are
 * over and shortly after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "character/core/Character.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIImage.hpp"
#include "proto/endings/EndTrigger.hpp"
#include "proto/endings/GameManager.hpp"
#include "proto/hero/Hero.hpp"
#include "proto/items/CharacterItem.hpp"
#include "proto/items/CharacterItem_Bag.hpp"
#include "proto/items/CharacterItem_Boomerang.hpp"
#include "proto/items/CharacterItem_Shovel.hpp"
#include "proto/world/Cannon.hpp"
#include "proto/world/Mechanisms.hpp"
#include "proto/world/Breakables.hpp"
#include "proto/world/Rupee.hpp"
#include "proto/world/TreasureItem.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace {

using namespace Engine;
using namespace Brem::Services;
using Proto::EndingTypes;
using Proto::SkillTypes;

// The prototype's shipped level as the game runs it, played through the keyboard at 60 frames a
// second, in the first save slot.
class PrototypeLevel : public TestSupport::PlayedGameplay {
protected:
    // The slot, the scene family and the last ending are set before the scene loads, so that they
    // are in place when its objects start. The hero is looked up after the load, when it exists. A
    // fatal failure in here makes GoogleTest skip the test body, which is why the tests use proto
    // and character without checking them again.
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Brem::Core::Get<ISaveSlotService>()->SetCurrentSlot(0);
        Brem::Core::Get<ISceneService>()->SetSceneFamily(SceneFamilies::Prototype);
        Proto::GameManager::SetLastEnding(EndingTypes::None);
        world->LoadSceneImmediate("Scenes/Prototype/Gameplay");
        proto = Proto::Hero::Current();
        ASSERT_NE(proto, nullptr);
        character = proto->character.Get();
        ASSERT_NE(character, nullptr);
        Step(30);  // the hero lands and the screen opens
    }

    Vec2 Where() const { return proto->GetTransform().Position2D(); }
    SceneObject* Object(const std::string& name) const { return world->Find(name); }
    // A missing object gives the origin, the same answer as an object standing there. A caller
    // that depends on the object has to ask Object as well, as Take does.
    Vec2 PositionOf(const std::string& name) const {
        SceneObject* o = Object(name);
        return o ? o->GetTransform().Position2D() : Vec2{};
    }
    /// Puts the hero on the ground at x and lets it settle.
    void StandAt(float x) { PutAt({x, 0.05f}); }
    // The velocity is cleared so that a fall or a run from before does not go on at the new place.
    // Ten frames pass in here, a sixth of a second, and they count toward a delay that starts on
    // arrival.
    void PutAt(Vec2 where) {
        proto->GetTransform().SetPosition(Vec3(where));
        character->SetVelocity({});
        Step(10);
    }
    /// Takes a treasure of the level the way a player does: by touching it, then waiting the
    /// pick-up out.
    void Take(const std::string& treasure) {
        const Vec2 at = PositionOf(treasure);
        ASSERT_NE(Object(treasure), nullptr) << treasure;
        proto->GetTransform().SetPosition(Vec3(Vec2{at.x, at.y - 1.0f}));
        character->SetVelocity({});
        // A fatal assertion in a helper leaves the helper, not the test that called it, so after a
        // failed Take the test still runs on and later failures may follow from this one. Three
        // seconds are enough for the pick-up to end, since it lasts 2.5 s.
        ASSERT_TRUE(StepUntil([&] { return proto->PickingUp(); }, 0.5f)) << treasure;
        ASSERT_TRUE(StepUntil([&] { return !proto->PickingUp(); }, 3)) << treasure;
    }
    // Gives a number rather than a yes or no, so that a test expecting 1 also fails when one
    // pick-up adds its skill twice.
    int Count(SkillTypes skill) const {
        return static_cast<int>(std::count(proto->currentSkills.begin(), proto->currentSkills.end(), skill));
    }
    /// The highest the feet get on a full jump (the key held) from where the hero stands.
    float FullJumpRise() {
        const float ground = Where().y;
        float top = ground;
        Hold(KeyCode::Z);
        // The key is held for 90 frames, 1.5 s, and the highest point of all frames is kept, so
        // the moment of the peak need not be known. As top starts at the ground height, the result
        // cannot be negative.
        for (int i = 0; i < 90; ++i) {
            Step();
            top = std::max(top, Where().y);
        }
        Let(KeyCode::Z);
        // One more second with the key up lets the hero land before the caller goes on.
        Step(60);
        return top - ground;
    }
    const std::vector<EndingTypes>& Stored() const {
        return Brem::Core::Get<IProgressionService>()->UnlockedProtoEndings();
    }

    Proto::Hero* proto = nullptr;
};

TEST_F(PrototypeLevel, APickedTreasureRisesShowsItsNameAtOneSecondAndIsASkillWhenControlReturnsAt2_5s) {
    StandAt(4);
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return proto->PickingUp(); }, 2)) << "the sword lies in the way";
    Let(KeyCode::RightArrow);
    SceneObject* sword = Object("Sword Treasure");
    ASSERT_NE(sword, nullptr);
    const float heroY = Where().y;
    EXPECT_FALSE(character->InputEnabled());
    // The counts add up from the pick-up: 59 frames are just short of a second, three more make
    // 62, and the 85 further down make 147, which is 2.45 s. The wait of 0.1 s after that covers
    // about six frames, so the skill has to arrive between 2.45 and 2.55 s.
    Step(59);
    EXPECT_NEAR(sword->GetTransform().Position().y, heroY + 1, 0.05f) << "above the hero after a second";
    auto* banner = Object("Canvas/Banner")->GetComponent<TextLabel>();
    Step(3);
    EXPECT_NE(banner->text.find("Sword"), std::string::npos) << banner->text;
    Step(85);  // 2.45 s in
    EXPECT_EQ(Count(SkillTypes::Sword), 0);
    EXPECT_FALSE(character->InputEnabled());
    ASSERT_TRUE(StepUntil([&] { return Count(SkillTypes::Sword) == 1; }, 0.1f));
    EXPECT_TRUE(character->InputEnabled()) << "skill and control come back together";
    Step(2);
    EXPECT_EQ(Object("Sword Treasure"), nullptr) << "the treasure is gone";
}

TEST_F(PrototypeLevel, FourTreasuresMakeTheHeroSlowerAndItsJumpsTwoUnitsLower) {
    auto* ground = proto->groundMovement.Get();
    auto* air = proto->airMovement.Get();
    StandAt(-1);
    const float startSpeed = ground->speed;
    const float startRise = FullJumpRise();
    ASSERT_GT(startRise, 3.5f);
    for (const char* t : {"Sword Treasure", "Bag Treasure", "Boomerang Treasure", "Shovel Treasure"}) Take(t);
    // Each treasure costs 0.2 of speed and 0.5 of jump height. Four of them take 0.8 from the
    // speed and bring the full jump from 4.0 down to 2.0.
    EXPECT_FLOAT_EQ(ground->speed, startSpeed - 0.8f);
    EXPECT_FLOAT_EQ(air->maxJumpHeight, 2.0f);
    EXPECT_FLOAT_EQ(air->minJumpHeight, 0.0f) << "two below the full jump, not below the ground";
    // Both jumps are measured from the same spot, so the difference between them comes from the
    // weight and not from the ground.
    StandAt(-1);
    const float heavyRise = FullJumpRise();
    EXPECT_NEAR(heavyRise, startRise - 2, 0.25f);

    // A walk of one second covers the slower speed.
    StandAt(-2);
    const float from = Where().x;
    // Sixty frames are one second, so the distance walked equals the speed: from 5.0 at the start,
    // 4.2 units with four treasures. The tolerance of 0.3 leaves room for getting up to speed and
    // stopping.
    Press(KeyCode::RightArrow, 60);
    EXPECT_NEAR(Where().x - from, startSpeed - 0.8f, 0.3f);

    // With three treasures left the losses are 0.6 of speed and 1.5 of jump height, so the full
    // jump is 4.0 - 1.5 = 2.5 and the smallest jump, two below it, rises to 0.5.
    proto->RemoveTreasure(SkillTypes::Bag);
    EXPECT_FLOAT_EQ(ground->speed, startSpeed - 0.6f);
    EXPECT_FLOAT_EQ(air->maxJumpHeight, 2.5f);
    EXPECT_FLOAT_EQ(air->minJumpHeight, 0.5f);
}

TEST_F(PrototypeLevel, HoweverManyTreasuresTheHeroNeverWalksBackwards) {
    // Forty gems would take 8 from a speed of 5 and 20 from a jump of 4, giving -3 and -16 without
    // a lower limit. A negative speed would turn the right key into a walk to the left, which the
    // frame loop below watches for.
    for (int i = 0; i < 40; ++i) proto->ActivateSkill(SkillTypes::Gem);
    EXPECT_GE(proto->groundMovement->speed, 0.0f);
    EXPECT_GE(proto->airMovement->maxJumpHeight, 0.0f);
    StandAt(-1);
    const float from = Where().x;
    Hold(KeyCode::RightArrow);
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_GE(Where().x, from - 0.01f) << "frame " << i;
    }
    Let(KeyCode::RightArrow);
    // Taking them all off again gives back exactly what the scene started with.
    for (int i = 0; i < 40; ++i) proto->RemoveTreasure(SkillTypes::Gem);
    // The limit at zero must not lose the weight that went beyond it. If the speed were cut off at
    // 0 and 0.2 then added back forty times, it would end at 8.0 instead of 5.0.
    EXPECT_FLOAT_EQ(proto->groundMovement->speed, 5.0f);
    EXPECT_FLOAT_EQ(proto->airMovement->maxJumpHeight, 4.0f);
}

TEST_F(PrototypeLevel, AnItemThatEndsDuringAPickUpDoesNotHandControlBackEarly) {
    Take("Sword Treasure");
    // The sword swings for a quarter of a second; its end falls inside the pick-up of the bag.
    StandAt(20.5f);
    Press(KeyCode::X);
    ASSERT_TRUE(Object("Hero/Items/Sword")->GetComponent<Proto::CharacterItem>()->inUse);
    // The position is set directly, because StandAt and PutAt would spend ten frames of a swing
    // that lasts only about fifteen.
    proto->GetTransform().SetPosition(Vec3(PositionOf("Bag Treasure") - Vec2{0, 1}));
    ASSERT_TRUE(StepUntil([&] { return proto->PickingUp(); }, 0.3f));
    // These 120 frames are two seconds: long enough for the swing to end, and still within the 2.5
    // s of the pick-up. Control given back by the ending sword would show here as enabled input.
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_FALSE(character->InputEnabled()) << "frame " << i << " of the pick-up";
    }
    EXPECT_FALSE(Object("Hero/Items/Sword")->GetComponent<Proto::CharacterItem>()->inUse) << "the sword is done";
    ASSERT_TRUE(StepUntil([&] { return character->InputEnabled(); }, 1));
    EXPECT_EQ(Count(SkillTypes::Bag), 1) << "control comes back with the skill";
}

TEST_F(PrototypeLevel, TheBushTakesThreeSwordStrokes) {
    Take("Sword Treasure");
    StandAt(8);
    Press(KeyCode::RightArrow, 30);  // up against the bush
    ASSERT_NE(Object("Bush"), nullptr);
    for (int stroke = 1; stroke <= 3; ++stroke) {
        ASSERT_NE(Object("Bush"), nullptr) << "before stroke " << stroke;
        // The health is read before the stroke: 3, 2 and 1 for the three rounds, each stroke
        // taking one point.
        EXPECT_EQ(Object("Bush")->GetComponent<Proto::Slashable>()->health, 4 - stroke);
        Press(KeyCode::X);
        // Half a second outlasts the quarter-second swing, so the next press starts a new stroke
        // instead of falling into the running one.
        Step(30);
    }
    EXPECT_EQ(Object("Bush"), nullptr) << "gone after the third";
    Press(KeyCode::RightArrow, 60);
    EXPECT_GT(Where().x, 10.5f) << "the way is open";
}

TEST_F(PrototypeLevel, TheLeverDeploysTheBridgeOnceAndTheHeroWalksOverTheLava) {
    Take("Sword Treasure");
    StandAt(12);
    auto* lever = Object("Lever")->GetComponent<Proto::Switch>();
    auto* bridge = Object("Bridge")->GetComponent<Proto::Bridge>();
    const float leverWidth = lever->GetTransform().LocalScale().x;
    Press(KeyCode::Z, 15);
    ASSERT_TRUE(StepUntil([&] { return lever->used; }, 1)) << "the jump reaches the lever";
    EXPECT_FLOAT_EQ(lever->GetTransform().LocalScale().x, leverWidth / 2);
    EXPECT_TRUE(bridge->active);
    // A hit later changes nothing more.
    lever->Owner().SendMessage("OnDamage", 1);
    EXPECT_FLOAT_EQ(lever->GetTransform().LocalScale().x, leverWidth / 2);
    StepSeconds(3.2f);
    EXPECT_NEAR(bridge->GetTransform().Position().x, 17, 0.01f);
    StandAt(13);
    // With one treasure carried the speed is 4.8, so 1.5 s of walking covers about 7.2 units and
    // ends near 20.2, just past the limit of 20. A second treasure would bring that to about 19.9,
    // so carrying more here needs a longer walk.
    Press(KeyCode::RightArrow, 90);
    EXPECT_GT(Where().x, 20) << "over the bridge";
    EXPECT_NEAR(Where().y, 0, 0.1f);
}

TEST_F(PrototypeLevel, TheBagStopsAtFiveGemsAndCountsEachWhenItsFlightEnds) {
    Take("Bag Treasure");
    auto* bag = Object("Hero/Items/Bag")->GetComponent<Proto::CharacterItem_Bag>();
    StandAt(22.8f);
    Hold(KeyCode::RightArrow);
    // The gem is looked up anew on each frame and checked for null, as it disappears once it is
    // collected. The wait ends at the touch, when picked is set but the amount has not yet gone
    // up.
    ASSERT_TRUE(StepUntil([&] { return Object("Gem 1") && Object("Gem 1")->GetComponent<Proto::Rupee>() &&
                                       Object("Gem 1")->GetComponent<Proto::Rupee>()->picked; },
                          1));
    EXPECT_EQ(bag->currentAmount, 0) << "not before its flight ends";
    ASSERT_TRUE(StepUntil([&] { return Where().x > 31; }, 3));
    Let(KeyCode::RightArrow);
    // The last gems touched may still be in flight when the hero passes x = 31; this second lets
    // them arrive before they are counted.
    StepSeconds(1);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Object("Gem " + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(bag->currentAmount, 5);
    EXPECT_NE(Object("Gem 6"), nullptr) << "the sixth stays";
}

TEST_F(PrototypeLevel, TheBoomerangFliesOutAndBackAndIsNotThrownAgainBeforeItIsCaught) {
    Take("Boomerang Treasure");
    auto* boomerang = Object("Hero/Items/Boomerang")->GetComponent<Proto::CharacterItem_Boomerang>();
    // The item keeps one projectile object, so the same pointer can be read in flight, during the
    // second press and after the catch.
    SceneObject* projectile = boomerang->boomerangProjectile.Get();
    ASSERT_NE(projectile, nullptr);
    StandAt(30);
    Press(KeyCode::Z, 10);
    Press(KeyCode::X);
    ASSERT_TRUE(boomerang->fired) << "thrown in the air";
    const float thrownFrom = Where().x;
    Step(50);
    const Vec2 out = projectile->GetTransform().Position2D();
    EXPECT_NEAR(out.x, thrownFrom + 4, 0.6f);
    // In the air again while it is still out: nothing new is thrown.
    Press(KeyCode::Z, 10);
    Press(KeyCode::X);
    EXPECT_TRUE(boomerang->inUse);
    // The hero has stayed near the place of the throw, and a new throw would start from there. A
    // projectile more than two units away therefore belongs to the first throw.
    EXPECT_GT(projectile->GetTransform().Position2D().x, thrownFrom + 2) << "still on its way, not thrown anew";
    ASSERT_TRUE(StepUntil([&] { return !boomerang->fired; }, 6)) << "it comes back";
    EXPECT_FALSE(boomerang->inUse);
    EXPECT_LT(Vec2::Distance(projectile->GetTransform().Position2D(), Where()), 0.6f);
}

TEST_F(PrototypeLevel, OnSoftGroundTheShovelDigsElsewhereTheSwordSwingsAndADigAtWorkIsNotRepeated) {
    Take("Sword Treasure");
    Take("Shovel Treasure");
    auto* shovel = Object("Hero/Items/Shovel")->GetComponent<Proto::CharacterItem_Shovel>();
    auto* sword = Object("Hero/Items/Sword")->GetComponent<Proto::CharacterItem>();
    StandAt(35);
    Press(KeyCode::X);
    EXPECT_TRUE(sword->inUse) << "plain ground: the sword";
    EXPECT_FALSE(shovel->digging);
    Step(30);
    StandAt(36.6f);
    ASSERT_NE(Object("Soft Ground 1"), nullptr);
    Press(KeyCode::X);
    EXPECT_TRUE(shovel->digging) << "soft ground: the shovel";
    EXPECT_FALSE(sword->inUse);
    EXPECT_FALSE(character->InputEnabled()) << "the shovel holds the hero";
    // A second use while it digs does nothing: one dig, one piece of ground.
    shovel->Use();
    Step(40);
    EXPECT_FALSE(shovel->digging);
    const bool first = Object("Soft Ground 1") == nullptr;
    const bool second = Object("Soft Ground 2") == nullptr;
    // Which of the two pieces is dug is left open. Both gone would mean that the second Use had
    // its effect, and both left that nothing was dug.
    EXPECT_TRUE(first != second) << "exactly one piece dug";
    EXPECT_TRUE(character->InputEnabled());
}

TEST_F(PrototypeLevel, TheRodEndsTheGameOneSecondAfterItIsGained) {
    StandAt(-5);
    Hold(KeyCode::Z);
    ASSERT_TRUE(StepUntil([&] { return proto->PickingUp(); }, 1));
    Let(KeyCode::Z);
    ASSERT_TRUE(StepUntil([&] { return Count(SkillTypes::Rod) == 1; }, 3));
    // The ending has to come between 55 and about 67 frames after the skill, around the 60 that
    // make a second.
    Step(55);
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::None);
    ASSERT_TRUE(StepUntil([&] { return Proto::GameManager::LastEnding() == EndingTypes::Fishing; }, 0.2f));
    EXPECT_EQ(Stored(), std::vector<EndingTypes>{EndingTypes::Fishing});
}

TEST_F(PrototypeLevel, TheCannonFliesTheHeroToTheChestRoomOnce) {
    auto* cannon = Object("Cannon")->GetComponent<Proto::Cannon>();
    StandAt(54.5f);
    Press(KeyCode::RightArrow, 30);
    ASSERT_TRUE(cannon->fired);
    ASSERT_TRUE(StepUntil([&] { return !cannon->sequence.IsActive(); }, 14)) << "the flight and its trail end";
    EXPECT_GT(Where().x, 62);
    EXPECT_NEAR(Where().y, 4, 0.2f) << "on the chest room's floor";
    // Back in it: it does not fire again.
    StandAt(54.5f);
    // The walk alone covers about 2.5 units and ends near x = 57, while a flight ends beyond 62.
    // The limit of 60 lies between the two and tells them apart.
    Press(KeyCode::RightArrow, 30);
    StepSeconds(4);
    EXPECT_LT(Where().x, 60) << "not flown again";
}

TEST_F(PrototypeLevel, TheStairsEndOnlyAHeroTooHeavyToJumpAndOnlyFiveSecondsLater) {
    StandAt(51);
    // The light hero goes first, and six seconds pass without an ending. The same trigger then has
    // to work for the heavy hero, so a pass without effect must not use it up.
    Press(KeyCode::RightArrow, 40);  // through the stairs' foot, light
    Step(6 * 60);
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::None);
    // Seven gems bring the full jump from 4.0 to 0.5, under the 0.8 asserted below.
    for (int i = 0; i < 7; ++i) proto->ActivateSkill(SkillTypes::Gem);
    ASSERT_LE(proto->airMovement->maxJumpHeight, 0.8f);
    StandAt(51);
    Press(KeyCode::RightArrow, 25);
    // The 25 frames of walking and these 240 make 265, less than the 300 of the five seconds. The
    // last wait reaches about frame 337, late enough even if the hero entered at the end of its
    // walk.
    Step(4 * 60);
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::None);
    ASSERT_TRUE(StepUntil([&] { return Proto::GameManager::LastEnding() == EndingTypes::Stairs; }, 1.2f));
}

TEST_F(PrototypeLevel, ThePrincessDecidesOnTheShieldWhenHerSecondIsOver) {
    StandAt(3);
    PutAt({3, 3.1f});
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::None);
    // The hero came in without the shield and holds it when the delay ends. The ending that
    // follows is the one for a hero with the shield, so the skills must be read at the end and not
    // at the entry.
    proto->ActivateSkill(SkillTypes::Shield);  // gained within the delay
    ASSERT_TRUE(StepUntil([&] { return Proto::GameManager::LastEnding() != EndingTypes::None; }, 1.2f));
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::PrincessNoEquipment);
}

TEST_F(PrototypeLevel, AFullWeightTriggerEndsOnlyWithMoreThanFourSkillsFourSecondsAfterEntry) {
    SceneObject* heavy = Object("Stairs Top Heavy");
    ASSERT_NE(heavy, nullptr);
    for (int i = 0; i < 4; ++i) proto->ActivateSkill(SkillTypes::Gem);
    // It hangs out of reach in the air: the hero is held there.
    auto holdInIt = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Position and velocity are set again before each frame, or the hero would fall out of
            // the trigger.
            proto->GetTransform().SetPosition(heavy->GetTransform().Position());
            character->SetVelocity({});
            Step();
        }
    };
    holdInIt(5 * 60);
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::None) << "four are not enough";
    proto->ActivateSkill(SkillTypes::Gem);
    PutAt({50, 14});  // out, and in again with the fifth
    // This hold is 230 frames and the next one brings it to 250, on either side of the 240 that
    // make four seconds. The delay runs from the entry, which is why the hero was taken out first.
    holdInIt(3 * 60 + 50);
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::None);
    holdInIt(20);
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::Stairs) << "four seconds after the entry";
}

TEST_F(PrototypeLevel, AnEndTriggerKeepsItsOwnEndingWhenAnEquippedHeroTurnsItsPrincessAround) {
    auto* top = Object("Stairs Top")->GetComponent<Proto::EndTrigger>();
    for (int i = 0; i < 3; ++i) proto->ActivateSkill(SkillTypes::Gem);
    proto->GetTransform().SetPosition(top->GetTransform().Position());
    character->SetVelocity({});
    Step(3);
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::PrincessNoEquipment);
    // Three skills turn the ending around for this hero alone. If the trigger wrote the result
    // into its own field, it could no longer give Princess to a hero that carries less.
    EXPECT_EQ(top->endingType, EndingTypes::Princess) << "the trigger's own ending is kept";
    EXPECT_EQ(top->EndingFor(2), EndingTypes::Princess);
}

TEST_F(PrototypeLevel, TheSameEndingTwiceAndTheDragonAreStoredOnceOrNotAtAll) {
    Proto::GameManager::LoadEnding(EndingTypes::Cliff);
    Proto::GameManager::LoadEnding(EndingTypes::Dragon);
    Proto::GameManager::LoadEnding(EndingTypes::Cliff);
    // Of three requests one entry remains: the second Cliff adds nothing and Dragon is not stored
    // at all.
    EXPECT_EQ(Stored(), std::vector<EndingTypes>{EndingTypes::Cliff});
    EXPECT_EQ(Proto::GameManager::LastEnding(), EndingTypes::Cliff) << "the last request wins";
}

}  // namespace

namespace {

// The prototype's ending scene, reached from its level as a player reaches it.
class PrototypeEnding : public PrototypeLevel {
protected:
    /// Asks for the ending in the level and waits until the ending scene shows.
    void ReachEnding(EndingTypes ending) {
        Proto::GameManager::LoadEnding(ending);
        // The wait ends as soon as the ending scene is active, so the frame counts in the tests
        // below start from that moment.
        ASSERT_TRUE(StepUntil([&] { return world->ActiveScene().name == "Scenes/Prototype/Ending"; }, 3));
    }
    /// One of the ending objects, shown or not.
    SceneObject* EndingObject(const std::string& name) const {
        // The search goes through the parent's transform, because the tests also need the endings
        // that are switched off. The result is null if the parent or the child is absent.
        SceneObject* endings = world->Find("Canvas/Endings");
        Transform* t = endings ? endings->GetTransform().Find(name) : nullptr;
        return t ? &t->Owner() : nullptr;
    }
};

TEST_F(PrototypeEnding, TheEndingAskedForInTheLevelIsTheOneTheEndingSceneShows) {
    ReachEnding(EndingTypes::Treasure);
    for (const char* name : {"None", "Anvil", "Cliff", "PrincessNoEquipment"}) {
        ASSERT_NE(EndingObject(name), nullptr) << name;
        EXPECT_FALSE(EndingObject(name)->ActiveSelf()) << name;
    }
    ASSERT_NE(EndingObject("Treasure"), nullptr);
    EXPECT_TRUE(EndingObject("Treasure")->ActiveSelf());
    auto* progression = world->Find("Canvas/Endings/Treasure/Progression")->GetComponent<TextLabel>();
    Step();
    // The 4 is the place of this ending among the eight and not the number reached, since the test
    // has asked for just one.
    EXPECT_EQ(progression->text, "Ending 4 of 8");
}

TEST_F(PrototypeEnding, TheTextIsTypedAtFifteenCharactersASecondAndInputCountsOnlyAfterTwoSeconds) {
    ReachEnding(EndingTypes::Cliff);
    auto* text = world->Find("Canvas/Endings/Cliff/Text")->GetComponent<TextLabel>();
    Step(1);
    const int first = text->maxVisibleCharacters;
    EXPECT_LE(first, 1);
    Step(60);
    // Sixty frames bring 15 characters and ninety bring 22.5, hence 22 with a tolerance of one.
    // The first value is subtracted so that the frame on which typing starts does not matter.
    EXPECT_NEAR(text->maxVisibleCharacters - first, 15, 1) << "a second later";
    Step(30);
    EXPECT_NEAR(text->maxVisibleCharacters - first, 22, 1);
    // A key before two seconds is over stays in the ending scene.
    Press(KeyCode::Return);
    // About 112 frames have passed after this step, less than the 120 of two seconds; the 40 below
    // bring it to about 152, when a key counts.
    Step(20);
    EXPECT_EQ(world->ActiveScene().name, "Scenes/Prototype/Ending");
    Step(40);
    Press(KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return world->ActiveScene().name == "Scenes/Prototype/Title"; }, 3))
        << "after two seconds a key goes back to the prototype's title";
}

TEST_F(PrototypeEnding, StarsOfReachedEndingsPopInOneAfterAnotherAndTheOthersStayAsTheyAre) {
    // Anvil and Cliff reached before; Cliff (the seventh star) is the one shown.
    Proto::GameManager::LoadEnding(EndingTypes::Anvil);
    ReachEnding(EndingTypes::Cliff);
    auto star = [&](int i) { return world->Find("Canvas/Stars/Star " + std::to_string(i)); };
    ASSERT_NE(star(1), nullptr);
    Step(2);
    EXPECT_FLOAT_EQ(star(7)->GetTransform().LocalScale().x, 0) << "the seventh waits 0.6 s";
    // The seventh star's 0.6 s are 36 frames. At frame 14 it must still be at zero, and at frame
    // 50 it must have begun to grow. Its wait goes by its number, although Cliff is only the
    // second ending reached.
    Step(12);
    EXPECT_GT(star(1)->GetTransform().LocalScale().x, 0) << "the first grows at once";
    EXPECT_FLOAT_EQ(star(7)->GetTransform().LocalScale().x, 0);
    Step(36);
    EXPECT_GT(star(7)->GetTransform().LocalScale().x, 0);
    EXPECT_EQ(star(7)->GetComponent<UIImage>()->color.r, 1.0f) << "lit";
    // An ending not reached: its star as the scene made it.
    EXPECT_FLOAT_EQ(star(2)->GetTransform().LocalScale().x, 1);
    EXPECT_LT(star(2)->GetComponent<UIImage>()->color.r, 1.0f);
}

}  // namespace

namespace {

TEST_F(PrototypeLevel, WithoutSkillsTheActionButtonDoesNothing) {
    StandAt(-1);
    Press(KeyCode::X);
    Step();
    std::vector<Proto::CharacterItem*> items;
    proto->Owner().GetComponentsInChildren<Proto::CharacterItem>(items, true);
    // The count guards the loop below, which would pass without checking anything if no item were
    // found.
    ASSERT_EQ(items.size(), 8u);
    for (Proto::CharacterItem* item : items) {
        EXPECT_FALSE(item->inUse) << item->Owner().Name();
        EXPECT_FALSE(item->available) << item->Owner().Name();
    }
    EXPECT_TRUE(character->InputEnabled());
}

TEST_F(PrototypeLevel, AShieldPressWhileItIsUpLowersItAndRaisesItForAFreshFifthOfASecond) {
    Take("Shield Treasure");
    auto* shield = Object("Hero/Items/Shield")->GetComponent<Proto::CharacterItem>();
    StandAt(-1);
    Press(KeyCode::X);
    EXPECT_TRUE(shield->inUse);
    Step(5);
    Press(KeyCode::X);  // 0.1 s after the first
    EXPECT_TRUE(shield->inUse);
    // From the second press, seven and then thirteen frames are counted, on either side of the
    // twelve that 0.2 s take. A shield that ignored the second press would already be down at the
    // first check.
    Step(7);  // 0.25 s after the first: the first spell would be over
    EXPECT_TRUE(shield->inUse) << "raised again for a fresh spell";
    Step(6);
    EXPECT_FALSE(shield->inUse) << "0.2 s after the second press";
}

TEST_F(PrototypeLevel, InTheAirUnderTheHookBarTheHookWinsAndElsewhereTheBoomerangFlies) {
    Take("Boomerang Treasure");
    Take("Hook Treasure");
    auto* hook = Object("Hero/Items/Hook")->GetComponent<Proto::CharacterItem>();
    auto* boomerang = Object("Hero/Items/Boomerang")->GetComponent<Proto::CharacterItem_Boomerang>();
    StandAt(42);
    Press(KeyCode::Z, 8);
    Press(KeyCode::X);
    EXPECT_TRUE(hook->inUse) << "under the bar";
    EXPECT_FALSE(boomerang->fired);
    ASSERT_TRUE(StepUntil([&] { return !hook->inUse; }, 2));
    // Two treasures lower the full jump to 3.0, so a height above 4 cannot come from the jump and
    // shows the pull of the hook.
    EXPECT_GT(Where().y, 4) << "pulled up under the bar";
    StepSeconds(2);
    StandAt(46);
    Press(KeyCode::Z, 8);
    Press(KeyCode::X);
    EXPECT_TRUE(boomerang->fired) << "no surface within reach above";
    EXPECT_FALSE(hook->inUse);
}

}  // namespace

namespace {

TEST_F(PrototypeLevel, FallingOutOfTheWorldTakesTheHeroBackToItsCheckpoint) {
    StandAt(5);
    proto->SaveCheckPoint();
    const Vec3 checkpoint = proto->GetTransform().Position();
    proto->GetTransform().SetPosition(Vec3(Vec2{30, -19.5f}));  // in the volume under the level
    character->SetVelocity({0, -16});
    Step();
    EXPECT_NEAR(Where().x, checkpoint.x, 0.01f);
    EXPECT_NEAR(Where().y, checkpoint.y, 0.3f);
    // At -16 the hero would sink about 0.27 in one frame, which the tolerance of 0.3 above lets
    // through. The velocity is therefore checked by itself.
    EXPECT_GT(character->Velocity().y, -16.0f) << "the character's own respawn stops the fall";
    StepSeconds(1);
    EXPECT_NEAR(Where().x, checkpoint.x, 0.01f);
    EXPECT_NEAR(Where().y, checkpoint.y, 0.05f) << "standing where it was saved";
}

TEST_F(PrototypeLevel, ATreasureTouchedByTheSwordAloneStaysWhereItIs) {
    Take("Sword Treasure");
    StandAt(21);
    Press(KeyCode::X);  // the blade reaches the bag's treasure, the hero does not
    // Without a swing the treasure would stay untouched for the wrong reason, so the swing is
    // asserted first. The 20 frames after it outlast the quarter second of the stroke.
    ASSERT_TRUE(Object("Hero/Items/Sword")->GetComponent<Proto::CharacterItem>()->inUse);
    Step(20);
    EXPECT_FALSE(proto->PickingUp());
    ASSERT_NE(Object("Bag Treasure"), nullptr);
    EXPECT_FALSE(Object("Bag Treasure")->GetComponent<Proto::TreasureItem>()->picked);
}

TEST_F(PrototypeLevel, TheTrapDoorFallsOpenOnceWhenHit) {
    SceneObject* joint = Object("Trap Door Joint");
    SceneObject* door = Object("Trap Door Joint/Trap Door");
    ASSERT_TRUE(joint && door);
    const float folded = joint->GetTransform().Rotation();
    ASSERT_NE(folded, 0.0f);
    door->SendMessage("OnDamage", 1);
    // The hit goes to the door, but it is the joint that turns. After 45 frames, 0.75 s, it is
    // partway; after 105, 1.75 s, the movement of 1.5 s is over.
    Step(45);
    EXPECT_NE(joint->GetTransform().Rotation(), folded) << "on its way down";
    Step(60);
    EXPECT_NEAR(joint->GetTransform().Rotation(), 0, 0.01f) << "open after its 1.5 s";
    EXPECT_FALSE(door->GetComponent<Proto::TrapDoor>()->folded);
}

TEST_F(PrototypeLevel, WaterSplashesWhereTheHeroFallsIn) {
    PutAt({66, 6});
    ASSERT_TRUE(StepUntil([&] { return Object("Splash(Clone)") != nullptr; }, 1)) << "a splash as it comes in";
    const Vec2 splash = PositionOf("Splash(Clone)");
    EXPECT_NEAR(splash.x, 66, 0.3f);
    // The height is taken from the pool and not from the hero, who may already be deeper when the
    // splash is found.
    EXPECT_NEAR(splash.y, PositionOf("Pool").y + 0.25f, 0.01f);
    Step(5);
    EXPECT_NE(Object("Splish(Clone)"), nullptr) << "and splishes while it stays";
}

}  // namespace
