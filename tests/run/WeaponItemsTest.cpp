/*
 * Checks what the hero's weapons deliver and when they stop being active. Targets with a hit
 * recorder are placed relative to the hero, the weapon is used or slashed, and the recorded damage
 * is compared by id, position, amount and item. The boomerang and the bomb are judged by their
 * state flags over time instead. A frame is 1/60 s here, so 30 steps are half a second and 300 are
 * five seconds.
 */
#include <gtest/gtest.h>

#include "ItemTestSupport.hpp"
#include "engine/render/Tilemap.hpp"
#include "run/items/CharacterItem_Bomb.hpp"
#include "run/items/CharacterItem_Boomerang.hpp"
#include "run/items/CharacterItem_Shotgun.hpp"
#include "run/items/CharacterItem_SuperSword.hpp"
#include "run/items/CharacterItem_Sword.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using RunTests::HitRecorder;
using RunTests::MakeTarget;

class WeaponItemsTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        // Set before the scene is built, so its first steps already use this length. The frame
        // counts in the tests below depend on it.
        dt = 1.0f / 60;  // the game's own frame step
        BuildScene();
        Step(5);
    }
    Engine::Vec2 HeroAt() const { return hero->GetTransform().Position2D(); }
};

// The super sword is not a held weapon despite its name, which the tilemap test below confirms on
// real hits.
TEST(DamageRecord, OnlyTheSwordAndTheShotgunAreHeldWeapons) {
    const std::pair<ItemTypes, bool> cases[] = {{ItemTypes::Sword, true},       {ItemTypes::Shotgun, true},
                                                {ItemTypes::SuperSword, false}, {ItemTypes::Boomerang, false},
                                                {ItemTypes::Bomb, false},       {ItemTypes::None, false}};
    for (const auto& [kind, held] : cases) {
        Damage d;
        d.item = kind;
        EXPECT_EQ(d.WithWeapon(), held) << EnumUtils<ItemTypes>::ToString(kind);
    }
}

// The id belongs to the swing and not to the target: pots on either side of the hero receive the
// same one. The record also carries the hero as its source and the sword as its item object.
TEST_F(WeaponItemsTest, OneSwordSwingHitsTwoTargetsWithOneId) {
    auto* sword = static_cast<CharacterItem_Sword*>(Give(ItemTypes::Sword));
    HitRecorder* a = MakeTarget(*world, "Pot A", HeroAt() + Engine::Vec2{0.6f, 0.9f});
    HitRecorder* b = MakeTarget(*world, "Pot B", HeroAt() + Engine::Vec2{-0.6f, 0.9f});
    Step();
    sword->Use();
    Step(2);
    ASSERT_EQ(a->hits.size(), 1u);
    ASSERT_EQ(b->hits.size(), 1u);
    EXPECT_EQ(a->hits[0].ID, b->hits[0].ID);
    EXPECT_EQ(a->hits[0].amount, 1);
    EXPECT_EQ(a->hits[0].item, ItemTypes::Sword);
    EXPECT_EQ(a->hits[0].Source(), &hero->GetTransform());
    EXPECT_EQ(a->hits[0].itemObject.Get(), sword);
    EXPECT_TRUE(a->hits[0].WithWeapon());
    Step(30);
    EXPECT_FALSE(sword->InUse()) << "the swing's own duration withdraws it";
    EXPECT_EQ(a->hits.size(), 1u) << "no hit between swings";
}

TEST_F(WeaponItemsTest, EachShotgunPelletIsAHitOfItsOwn) {
    int picked = 0;
    // Subscribed before the item is given, because the event comes on the item's first frame and a
    // later listener would miss it.
    Events::Subscribe<E_ShotgunPicked>(heroObject, std::function<void()>([&picked] { ++picked; }));
    auto* gun = static_cast<CharacterItem_Shotgun*>(Give(ItemTypes::Shotgun));
    Step();
    EXPECT_EQ(picked, 1) << "gaining the shotgun is announced on its first frame";
    HitRecorder* a = MakeTarget(*world, "A", HeroAt() + Engine::Vec2{1.5f, 0.7f});
    HitRecorder* b = MakeTarget(*world, "B", HeroAt() + Engine::Vec2{2.5f, 0.7f});
    Step();
    // The resting position is read before the shot, since recoil moves the active object.
    const Engine::Vec3 rest = gun->ActiveObject()->GetTransform().LocalPosition();
    gun->Use();
    EXPECT_TRUE(gun->shooting);
    Step(2);
    ASSERT_EQ(a->hits.size(), 1u);
    ASSERT_EQ(b->hits.size(), 1u);
    // Two hits from a single use carry different ids, the opposite of a sword swing.
    EXPECT_NE(a->hits[0].ID, b->hits[0].ID);
    EXPECT_EQ(a->hits[0].item, ItemTypes::Shotgun);
    Step(40);
    EXPECT_FALSE(gun->shooting);
    // Compared exactly, so the recoil has to restore the stored position; a small leftover would
    // add up over many shots.
    EXPECT_EQ(gun->ActiveObject()->GetTransform().LocalPosition().x, rest.x) << "the recoil ends where it began";
}

// A tilemap is one collider for many tiles, so one slash sends it six records, each aimed at its
// own position. The parent receives the same six because the message travels up the hierarchy.
TEST_F(WeaponItemsTest, TheSuperSwordBreaksABlockTwoWideAndThreeHighOfATilemap) {
    CharacterItem_SuperSword* blade = hero->SuperSword();
    ASSERT_EQ(blade, nullptr) << "the test hero has no blade of its own";
    Engine::SceneObject* o = world->CreateObject("Blade", &heroObject->GetTransform());
    o->GetTransform().SetLocalPosition({1, 0, 0});
    o->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 2});
    blade = o->AddComponent<CharacterItem_SuperSword>();
    o->GetComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    // A wall of tiles, a parent that hears what its tiles are told, and a plain breakable.
    HitRecorder* level = world->CreateObject("Level")->AddComponent<HitRecorder>();
    HitRecorder::RegisterMessages();
    Engine::SceneObject* wall = world->CreateObject("Wall", &level->GetTransform());
    wall->GetTransform().SetPosition(hero->GetTransform().Position() + Engine::Vec3{1.5f, 0, 0});
    wall->AddComponent<Engine::Tilemap>();
    wall->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
    HitRecorder* tiles = wall->AddComponent<HitRecorder>();
    Step();
    blade->Slash();
    Step(2);
    ASSERT_EQ(tiles->hits.size(), 6u);
    EXPECT_EQ(level->hits.size(), 6u) << "sent upwards, to each parent too";
    // The first position lies 0.25 to the right of the blade. The rest go across and then up, so
    // index 3 is one right and one up: with the blade at (0, 0) it is (1.25, 1).
    const Engine::Vec2 a = blade->GetTransform().Position2D() + Engine::Vec2{0.25f, 0};
    const Engine::Vec2 expected[] = {a,
                                     a + Engine::Vec2{1, 0},
                                     a + Engine::Vec2{0, 1},
                                     a + Engine::Vec2{1, 1},
                                     a + Engine::Vec2{0, 2},
                                     a + Engine::Vec2{1, 2}};
    // The order is checked as well as the positions, since each record is compared with the entry
    // of the same index.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(tiles->hits[i].position.x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(tiles->hits[i].position.y, expected[i].y, 1e-4) << i;
        EXPECT_EQ(tiles->hits[i].amount, 10);
        EXPECT_FALSE(tiles->hits[i].WithWeapon());
    }
    EXPECT_EQ(blade->damage.ID, tiles->hits[5].ID) << "the last record sent is kept";
    Step(10);
    EXPECT_FALSE(blade->SwordCollider()->Enabled()) << "the blade is live for the slash only";
}

// Without a tilemap the slash sends a single record, and its position is that of the blade, not of
// the pot 0.3 to its right.
TEST_F(WeaponItemsTest, TheSuperSwordHitsAnythingElseOnceAtItsPosition) {
    Engine::SceneObject* o = world->CreateObject("Blade", &heroObject->GetTransform());
    o->GetTransform().SetLocalPosition({1, 1, 0});
    o->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 2});
    o->GetComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* blade = o->AddComponent<CharacterItem_SuperSword>();
    HitRecorder* pot = MakeTarget(*world, "Pot", blade->GetTransform().Position2D() + Engine::Vec2{0.3f, 0});
    Step();
    blade->Slash();
    Step(2);
    ASSERT_EQ(pot->hits.size(), 1u);
    EXPECT_EQ(pot->hits[0].position.x, blade->GetTransform().Position2D().x);
    EXPECT_EQ(pot->hits[0].item, ItemTypes::SuperSword);
}

TEST_F(WeaponItemsTest, ABoomerangThrownFacingLeftFliesLeftAndComesBackToTheHero) {
    auto* boomerang = static_cast<CharacterItem_Boomerang*>(Give(ItemTypes::Boomerang));
    Step();
    // Mirroring the art is what makes the hero face left; the direction of the throw is taken from
    // it.
    Engine::Vec3 scale = art->GetTransform().LocalScale();
    scale.x = -1;
    art->GetTransform().SetLocalScale(scale);
    const float startX = HeroAt().x;
    boomerang->Use();
    Step(30);
    ASSERT_NE(boomerang->Projectile(), nullptr);
    EXPECT_LT(boomerang->Projectile()->GetTransform().Position().x, startX - 1);
    EXPECT_TRUE(boomerang->fired);
    // The hero moves 2 units during the flight, so the return has to follow where the hero is now
    // and not the point of the throw.
    hero->GetTransform().SetPosition(hero->GetTransform().Position() + Engine::Vec3{2, 0, 0});
    Step(200);
    EXPECT_FALSE(boomerang->fired);
    EXPECT_FALSE(boomerang->InUse()) << "back at the hero it is withdrawn";
    // The projectile object still exists after the return and is only switched off.
    EXPECT_FALSE(boomerang->Projectile()->ActiveSelf());
}

TEST_F(WeaponItemsTest, ASecondBombWithinFiveSecondsIsNotPlaced) {
    auto* bomb = static_cast<CharacterItem_Bomb*>(Give(ItemTypes::Bomb));
    bomb->bombTemplate.reset();
    bomb->Use();
    EXPECT_FALSE(bomb->bombPlaced) << "no boulder in reach";
    bomb->Withdraw();
    // A boulder in reach is what allows the bomb to be placed, as the failed use above shows.
    hero->currentBomb = world->CreateObject("Boulder");
    bomb->Use();
    EXPECT_TRUE(bomb->bombPlaced);
    bomb->Withdraw();
    Step(60);
    // The second use comes one second into the wait and must not restart it. If it did, the flag
    // would clear near frame 360 and not near 300.
    bomb->Use();
    bomb->Withdraw();
    int frames = 60;
    // The count starts at 60 for the frames already run, and the limit of 400 ends the loop if the
    // flag never clears.
    while (bomb->bombPlaced && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 300, 1) << "five seconds from the first bomb";
    // Ten more frames show that the refused second use was not merely postponed.
    Step(10);
    EXPECT_FALSE(bomb->bombPlaced);
}

}  // namespace
