/*
 * Runs gameplay tests of level objects against a small simulated world with a hero in it:
 * removable tiles, boulders and bombs, whistle pedestals, cannons and a huggable minion. The
 * fixture's helpers create the objects, the world is advanced in fixed steps so that components
 * and triggers react, and the checks then read the objects, the hero, the stored respawn and the
 * finalized endings. Several checks hang on timing, so the number of steps between an action and
 * its check matters. Tests that loop over cases rebuild the scene or destroy their objects, so
 * that one case leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/tween/TweenPath.hpp"
#include "run/GameplayFixture.hpp"
#include "run/hero/HeroLaunchable.hpp"
#include "run/items/Bomb.hpp"
#include "run/items/Damage.hpp"
#include "services/events/EventRecords.hpp"
#include "world/WorldTypes.hpp"
#include "world/hazards/Boulder.hpp"
#include "world/hazards/BoulderManager.hpp"
#include "world/cannons/Cannon.hpp"
#include "world/characters/HuggableMinion.hpp"
#include "world/interactables/PedestalManager.hpp"
#include "world/interactables/WhistlePedestal.hpp"
#include "world/setpieces/TilemapManager.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;

/// A requirement whose answer the test sets.
class FixedRequirement : public ITriggerRequirement {
public:
    explicit FixedRequirement(bool a) : answer(a) {}
    bool answer;
    bool CheckRequirement() override { return answer; }
};

/// The run's small scene with the hero's body volume (what level objects feel the hero by).
class LevelObjects : public RunTests::GameplayFixture {
protected:
    // The hero callback is assigned before BuildScene, which builds the hero. FreshScene does not
    // assign it again but relies on the one set here.
    void SetUp() override {
        // One step is a sixtieth of a second; StepSeconds has the same 60 written into it, so the
        // two must change together.
        dt = 1.0f / 60;
        RegisterWorldTypes();
        addToHero = [](SceneObject& o) {
            auto* body = o.AddComponent<Engine::BoxCollider2D>();
            body->SetIsTrigger(true);
            // With the offset as its centre the body reaches 0.35 to either side of the hero's
            // position and from 0.05 to 1.75 in height. The trigger distances in the tests below
            // follow from these numbers.
            body->SetSize({0.7f, 1.7f});
            body->SetOffset({0, 0.9f});
            o.AddComponent<HeroLaunchable>();
        };
        BuildScene();
        Step(5);
    }
    /// A new world with the gameplay services and the scene built again, as after SetUp.
    void FreshScene() {
        // Services and types come before BuildScene, in the order a first setup needs. Pointers
        // taken from the earlier world must not be used after this call, and tests that count
        // endings clear the recorded list themselves beforehand.
        Restart();
        ProvideGameplayServices();
        RegisterWorldTypes();
        BuildScene();
        Step(5);
    }
    // Adding 0.5 before the cast rounds to the nearest step: 1.6 s gives about 96, and a float
    // product a hair below 96 still becomes 96 and not 95. This holds for durations that are not
    // negative.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Moves the hero without walking. The velocity is cleared so that earlier motion does not
    // carry it off the spot, and the two steps let triggers notice that it has left one place and
    // entered another.
    void PlaceHero(float x) {
        hero->GetTransform().SetPosition({x, 0, 0});
        character->SetVelocity({});
        Step(2);
    }
    // Reduces the finalized calls to their endings, in the order they came in, so that a test can
    // compare the whole list and also catch an ending too many.
    std::vector<EndingTypes> Endings() const {
        std::vector<EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }

    // --- tiles ---
    struct Tiles {
        // These pointers refer to objects held by the world, so they are good only until a test
        // destroys those objects or rebuilds the scene.
        TilemapManager* manager;
        Engine::Tilemap* removable;
        Engine::ParticleSystem* dig;
    };
    /// A removable tilemap of 4 x 2 cells from (10, 3), above the floor: "Dirt0" in row 0,
    /// "Leaves0" in row 1 but its last cell "Stone0"; solid, with the dig particles of the manager.
    Tiles MakeTiles() {
        SceneObject* o = world->CreateObject("Removable");
        o->SetLayer(GroundLayer);
        // Cell (x, y) covers the unit square whose lower left corner is (10 + x, 3 + y). Cell (1,
        // 0) therefore has its centre at (11.5, 3.5), the kind of point the tests probe.
        o->GetTransform().SetPosition({10, 3, 0});
        auto* map = o->AddComponent<Engine::Tilemap>();
        map->Resize(4, 2);
        // The last argument of Fill and SetTile is an index into this list: 0 for dirt, 1 for
        // leaves, 2 for stone. Reordering the sprites would change which cells can be cut.
        map->tileSet = {Engine::Sprites::Solid(8, 8, {120, 80, 40, 255}, {0.5f, 0.5f}, "Dirt0"),
                        Engine::Sprites::Solid(8, 8, {40, 160, 40, 255}, {0.5f, 0.5f}, "Leaves0"),
                        Engine::Sprites::Solid(8, 8, {90, 90, 90, 255}, {0.5f, 0.5f}, "Stone0")};
        map->Fill(0, 0, 4, 1, 0);
        // Starts at column 0 of row 1 and covers three cells, which leaves column 3 for the stone
        // tile.
        map->Fill(0, 1, 3, 1, 1);
        map->SetTile(3, 1, 2);
        o->AddComponent<Engine::TilemapCollider2D>();
        SceneObject* m = world->CreateObject("TilemapManager");
        auto* manager = m->AddComponent<TilemapManager>();
        manager->removableTilemap = map;
        SceneObject* digObject = world->CreateObject("Dig");
        world->BeginBatch();
        auto* dig = digObject->AddComponent<Engine::ParticleSystem>();
        // Tests read IsPlaying to learn whether a removal showed the dig, so the particles must
        // not start by themselves.
        dig->playOnAwake = false;
        world->EndBatch();
        manager->digParticles = dig;
        Step();
        return {manager, map, dig};
    }

    // --- boulders ---
    /// A boulder under the manager at x: its own collider, two rock pieces and its trigger.
    Boulder* MakeBoulder(BoulderManager& manager, float x, EndingTypes ending = EndingTypes::None) {
        // The rock hangs directly under the manager, and its place among the manager's children is
        // the id the tests use: the first boulder made is 0, the next 1.
        SceneObject* rock = world->CreateObject("Boulder", &manager.GetTransform());
        rock->GetTransform().SetPosition({x, 0.5f, 0});
        rock->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
        for (const char* name : {"Piece A", "Piece B"})
            world->CreateObject(name, &rock->GetTransform())->AddComponent<Engine::BoxCollider2D>();
        SceneObject* trigger = world->CreateObject("Trigger", &rock->GetTransform());
        // Centres the trigger on the rock. At 2.5 wide it reaches 1.25 to either side, so a
        // boulder at x = 4 is felt from 2.75 to 5.25, well outside the rock's own collider.
        trigger->GetTransform().SetLocalPosition({0, 0, 0});
        auto* volume = trigger->AddComponent<Engine::BoxCollider2D>();
        volume->SetIsTrigger(true);
        volume->SetSize({2.5f, 1.5f});
        // The component sits on the trigger object and not on the rock, so a test that wants the
        // rock itself has to go through the parent of the returned boulder.
        auto* boulder = trigger->AddComponent<Boulder>();
        boulder->endingOnExplode = ending;
        return boulder;
    }
    // The manager exists before its boulders. Tests add the boulders beneath it and then step once
    // before they use ids or place a bomb.
    BoulderManager* MakeBoulderManager() { return world->CreateObject("Boulders")->AddComponent<BoulderManager>(); }
    // Puts a bomb straight into the world instead of having the hero place one. It still counts as
    // placed, and its fuse runs from here.
    Bomb* MakeBomb(float x) {
        SceneObject* o = world->CreateObject("Bomb");
        o->GetTransform().SetPosition({x, 0, 0});
        return o->AddComponent<Bomb>();
    }

    // --- pedestals ---
    struct Pedestals {
        // The index in the list is also the pedestal's id, since the pedestals are created in
        // order under the manager.
        PedestalManager* manager;
        std::vector<WhistlePedestal*> pedestals;
        Engine::AudioSource* sound;
    };
    /// Three pedestals at x = 20, 30, 40, each with its particles and a respawn point beside it.
    Pedestals MakePedestals() {
        SceneObject* m = world->CreateObject("Pedestals");
        auto* sound = m->AddComponent<Engine::AudioSource>();
        sound->playOnAwake = false;
        sound->SetClip(Engine::AudioClip::Tone("Pedestal", 440, 3));
        // The batch stays open until each pedestal has its respawn point and particles, so the
        // group is wired up completely before EndBatch.
        world->BeginBatch();
        auto* manager = m->AddComponent<PedestalManager>();
        std::vector<WhistlePedestal*> list;
        for (int i = 0; i < 3; ++i) {
            SceneObject* p = world->CreateObject("Pedestal " + std::to_string(i), &m->GetTransform());
            p->GetTransform().SetPosition({20.0f + 10 * i, 0, 0});
            auto* volume = p->AddComponent<Engine::BoxCollider2D>();
            volume->SetIsTrigger(true);
            volume->SetSize({1.5f, 2});
            volume->SetOffset({0, 1});
            auto* pedestal = p->AddComponent<WhistlePedestal>();
            SceneObject* point = world->CreateObject("Respawn", &p->GetTransform());
            // This is a world position, one unit to the right of the pedestal: pedestal 0 stands
            // at 20 and respawns at 21, pedestal 2 stands at 40 and respawns at 41. Tests can thus
            // tell the point from the pedestal.
            point->GetTransform().SetPosition({21.0f + 10 * i, 0, 0});
            pedestal->respawnPoint = point;
            auto* ps = p->AddComponent<Engine::ParticleSystem>();
            ps->playOnAwake = false;
            pedestal->particles = ps;
            list.push_back(pedestal);
        }
        world->EndBatch();
        Step();
        return {manager, list, sound};
    }
    // Lights a pedestal by its event alone, without the hero, a whistle or the wait for the tune.
    // The event is handled within the call, so tests check the result without stepping.
    void Light(int id, bool playSound = true) {
        auto e = std::make_shared<E_WhistlePedestalActivated>();
        e->id = id;
        e->playSound = playSound;
        Events::Trigger<E_WhistlePedestalActivated>(e);
    }

    // --- cannons ---
    /// A cannon at x = 8 whose path flies to (20, 1) in a second; its trigger waits at x = 8.
    Cannon* MakeCannon() {
        SceneObject* o = world->CreateObject("Cannon");
        o->GetTransform().SetPosition({8, 0, 0});
        auto* volume = o->AddComponent<Engine::BoxCollider2D>();
        volume->SetIsTrigger(true);
        // The volume spans x from 7.5 to 8.5. With the hero's half width of 0.35, a hero walking
        // in from the left touches it at about x = 7.15.
        volume->SetSize({1, 2});
        volume->SetOffset({0, 1});
        world->BeginBatch();
        auto* path = o->AddComponent<Engine::TweenPath>();
        // The path has to wait for a shot; if it played by itself, the flight times checked below
        // would mean nothing.
        path->autoPlay = false;
        path->waypoints = {{8, 2, 0}, {14, 6, 0}, {20, 1, 0}};
        path->duration = 1;
        auto* cannon = o->AddComponent<Cannon>();
        cannon->path = path;
        SceneObject* trail = world->CreateObject("Trail", &o->GetTransform());
        trail->SetActive(false);
        cannon->trail = trail;
        world->EndBatch();
        Step();
        return cannon;
    }
};

// --- tiles ---

TEST_F(LevelObjects, DiggingClearsTheCellSoTheHeroFallsThroughAndRecordsIt) {
    Tiles t = MakeTiles();
    EXPECT_NE(Engine::Physics2D::OverlapPoint({11.5f, 3.5f}, 1 << GroundLayer), nullptr) << "dirt is ground";
    // The cell is given in map coordinates while the probes use world points: column 1 of row 0 is
    // the square around (11.5, 3.5). The collider has to follow at once, as no step runs before
    // the next probe.
    t.manager->RemoveTile({1, 0, 0});
    EXPECT_FALSE(t.removable->HasTile(1, 0));
    EXPECT_TRUE(t.dig->IsPlaying()) << "dirt shows the dig";
    EXPECT_NEAR(t.dig->GetTransform().Position().x, 11.5f, 1e-4f);
    // The dig appears at the middle of the cell's top edge, not at its centre: the cell spans y
    // from 3 to 4.
    EXPECT_NEAR(t.dig->GetTransform().Position().y, 4, 1e-4f);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({11.5f, 3.5f}, 1 << GroundLayer), nullptr) << "the cell is open";
    EXPECT_NE(Engine::Physics2D::OverlapPoint({12.5f, 3.5f}, 1 << GroundLayer), nullptr) << "its neighbour is not";

    // Without this the particles from the dirt would still be playing, and the check that stone
    // goes silently would fail for the wrong reason.
    t.dig->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    t.manager->RemoveTile({3, 1, 0});
    EXPECT_FALSE(t.removable->HasTile(3, 1));
    EXPECT_FALSE(t.dig->IsPlaying()) << "stone is cleared silently";
    // The record keeps the order of removal and includes tiles that were cleared without
    // particles.
    EXPECT_EQ(t.manager->GetCurrentRemovedTiles(), (std::vector<TileCell>{{1, 0, 0}, {3, 1, 0}}));
}

TEST_F(LevelObjects, RemovedTilesAreClearedAgainAndKeptForTheNextRespawn) {
    Tiles t = MakeTiles();
    ITilemapManager* tiles = ITilemapManager::Instance();
    ASSERT_EQ(tiles, t.manager);
    // The first cell is listed twice on purpose. Clearing an empty cell again does no harm, and
    // the record is not stripped of duplicates, hence three entries for two cells.
    tiles->RemoveTiles({{0, 0, 0}, {2, 1, 0}, {0, 0, 0}});
    EXPECT_FALSE(t.removable->HasTile(0, 0));
    EXPECT_FALSE(t.removable->HasTile(2, 1));
    EXPECT_FALSE(t.dig->IsPlaying()) << "no dig on a respawn";
    EXPECT_EQ(tiles->GetCurrentRemovedTiles().size(), 3u) << "a cell may be listed twice";
    std::vector<TileCell> copy = tiles->GetCurrentRemovedTiles();
    copy.clear();
    EXPECT_EQ(tiles->GetCurrentRemovedTiles().size(), 3u) << "a copy";
    // Setting a respawn point collects the removed tiles from the manager. The session gets all
    // three entries, although the local copy was emptied just before.
    GameplayDirector::SetRespawnPoint({5, 0}, 1);
    ASSERT_NE(Session().GetRespawn(), nullptr);
    EXPECT_EQ(Session().GetRespawn()->removedTiles.size(), 3u);
}

TEST_F(LevelObjects, OneHitCutsOneLeafTileExceptInTheSuperForm) {
    struct Case {
        const char* name;
        bool super;
        bool secondCut;
    };
    for (const Case c : {Case{"normal", false, false}, Case{"super form", true, true}}) {
        SCOPED_TRACE(c.name);
        Tiles t = MakeTiles();
        hero->isSuperViri = c.super;
        Damage hit;
        // Both hits carry the same ID, as when one swing touches several tiles. In the normal form
        // an ID is good for one tile, so the leaf at (1, 1) survives the second message; the super
        // form cuts it as well.
        hit.ID = 77;
        hit.position = {10.5f, 4.5f};
        t.manager->Owner().SendMessage("OnDamage", hit);
        EXPECT_FALSE(t.removable->HasTile(0, 1));
        hit.position = {11.5f, 4.5f};
        t.manager->Owner().SendMessage("OnDamage", hit);
        EXPECT_EQ(!t.removable->HasTile(1, 1), c.secondCut);
        hero->isSuperViri = false;
        // MakeTiles places each map at the same position, so the old map and its manager must go
        // before the next case. The step lets the destruction take effect.
        world->Destroy(&t.manager->Owner());
        world->Destroy(&t.removable->Owner());
        Step();
    }
}

TEST_F(LevelObjects, AHitOnATileThatIsNoLeafUsesUpItsIdAndADirtTileIsNotCut) {
    Tiles t = MakeTiles();
    // The point lies in cell (3, 1). The hit changes no tile, but the manager still notes the ID
    // 5, which is why the leaf hit with 5 afterwards stays.
    t.manager->CutGrassTile({13.5f, 4.5f}, 5);  // stone
    EXPECT_TRUE(t.removable->HasTile(3, 1));
    EXPECT_EQ(t.manager->lastDamageID, 5);
    t.manager->CutGrassTile({10.5f, 4.5f}, 5);
    EXPECT_TRUE(t.removable->HasTile(0, 1)) << "the id was spent on the stone";
    t.manager->CutGrassTile({10.5f, 3.5f}, 6);
    EXPECT_TRUE(t.removable->HasTile(0, 0)) << "dirt is dug, not cut";
    // The point is far outside the 4 by 2 map. Since 7 is not noted, the last ID remains the 6
    // that was spent on the dirt tile.
    t.manager->CutGrassTile({30, 5}, 7);
    EXPECT_EQ(t.manager->lastDamageID, 6) << "an empty cell takes no id";
    EXPECT_TRUE(t.manager->GetCurrentRemovedTiles().empty());
}

TEST_F(LevelObjects, CollisionsOfTheTilemapsSwitchOffAndOn) {
    Tiles t = MakeTiles();
    // Only the colliders are switched; the tiles remain, so switching back makes the same point
    // solid again without filling any cell.
    t.manager->EnableCollisions(false);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({10.5f, 3.5f}, 1 << GroundLayer), nullptr);
    t.manager->EnableCollisions(true);
    EXPECT_NE(Engine::Physics2D::OverlapPoint({10.5f, 3.5f}, 1 << GroundLayer), nullptr);
}

// --- boulders and bombs ---

TEST_F(LevelObjects, StandingInABoulderLetsTheBombBePlacedThere) {
    BoulderManager* manager = MakeBoulderManager();
    Boulder* boulder = MakeBoulder(*manager, 4);
    Step();
    EXPECT_EQ(hero->currentBomb.Get(), nullptr);
    // The hero's body now spans 3.15 to 3.85, inside the boulder's trigger from 2.75 to 5.25. At x
    // = 0 it ends at 0.35 and is clear of it.
    PlaceHero(3.5f);
    EXPECT_EQ(hero->currentBomb.Get(), &boulder->Owner());
    PlaceHero(0);
    EXPECT_EQ(hero->currentBomb.Get(), nullptr);
}

TEST_F(LevelObjects, TheBombBlowsUpTheBoulderInReachAfterItsFuse) {
    BoulderManager* manager = MakeBoulderManager();
    Boulder* near = MakeBoulder(*manager, 4);
    Boulder* far = MakeBoulder(*manager, 9);
    Step();
    // The hero waits six units from the bomb, so that its own ending cannot mix with the boulder's
    // result.
    PlaceHero(-3);
    Bomb* bomb = MakeBomb(3);
    Step();
    EXPECT_TRUE(bomb->placed);
    StepSeconds(1.6f);
    EXPECT_GT(bomb->GetTransform().LocalScale().x, 1.01f) << "it pulses";
    // This brings the bomb to about 2.9 s, just short of its three second fuse; the 0.2 s that
    // follow carry it past the blast.
    StepSeconds(1.3f);
    EXPECT_TRUE(manager->GetCurrentRemovedBoulders().empty());
    StepSeconds(0.2f);
    EXPECT_EQ(manager->GetCurrentRemovedBoulders(), std::vector<int>{0});
    // The blast works in two stages: the rock's collider is switched off at once, while the rock
    // object stays active for a while and is inactive by the time 1.1 s more have passed.
    SceneObject* rock = &near->GetTransform().Parent()->Owner();
    EXPECT_FALSE(rock->GetComponent<Engine::BoxCollider2D>()->Enabled()) << "nothing holds the way any more";
    EXPECT_TRUE(rock->ActiveSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(rock->ActiveSelf());
    // The far boulder's trigger begins at 7.75, which is 4.75 from the bomb at 3 and beyond the
    // radius of 2.
    EXPECT_TRUE(far->Owner().ActiveInHierarchy()) << "out of reach";
    EXPECT_TRUE(Endings().empty());
    StepSeconds(1);
    EXPECT_EQ(world->Find("Bomb"), nullptr) << "gone two seconds after the blast";
}

TEST_F(LevelObjects, AHeroWithinTwoOfTheBlastIsCaughtByItsOwnBomb) {
    struct Case {
        float heroX;
        bool caught;
    };
    // The distance is taken from the hero's position and must be less than 2. At 2.0 the edge of
    // the body is at 1.65, inside the radius, and yet the hero is not caught. The negative case
    // shows that the side does not matter.
    for (const Case c : {Case{1.9f, true}, Case{2.0f, false}, Case{-1.5f, true}}) {
        SCOPED_TRACE(c.heroX);
        endings->finalized.clear();
        FreshScene();
        hero->GetTransform().SetPosition({c.heroX, 0, 0});
        Step();
        MakeBomb(0);  // no boulder in reach
        StepSeconds(3.1f);
        EXPECT_EQ(Endings().empty(), !c.caught);
        if (c.caught) { EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::CaughtByOwnBomb}); }
    }
}

TEST_F(LevelObjects, OfTwoBouldersWithEndingsTheFirstBlownUpEndsTheRun) {
    BoulderManager* manager = MakeBoulderManager();
    // The triggers span 2.75 to 5.25 and 4.25 to 6.75, so a bomb at 4.7 lies inside both, and both
    // boulders go in the same blast, each with an ending of its own.
    MakeBoulder(*manager, 4, EndingTypes::HugBoulder);
    MakeBoulder(*manager, 5.5f, EndingTypes::CaughtByOwnBomb);
    Step();
    PlaceHero(-5);
    MakeBomb(4.7f);
    StepSeconds(3.1f);
    EXPECT_EQ(manager->GetCurrentRemovedBoulders().size(), 2u) << "both in reach";
    // Gives a second ending time to show up before the count is checked.
    StepSeconds(1);
    ASSERT_EQ(Endings().size(), 1u);
}

TEST_F(LevelObjects, ARespawnRemovesTheStoredBouldersAtOnceAndRecordsThemAgain) {
    BoulderManager* manager = MakeBoulderManager();
    MakeBoulder(*manager, 4);
    MakeBoulder(*manager, 8);
    MakeBoulder(*manager, 12);
    Step();
    // Unlike a blast, this makes the rocks inactive within the call, with no delay and no ending.
    // The ids are recorded in the order given, 2 before 0, and the respawn point takes over that
    // order.
    manager->RemoveBoulders({2, 0});
    EXPECT_FALSE(manager->GetTransform().GetChild(0)->Owner().ActiveSelf());
    EXPECT_TRUE(manager->GetTransform().GetChild(1)->Owner().ActiveSelf());
    EXPECT_FALSE(manager->GetTransform().GetChild(2)->Owner().ActiveSelf());
    EXPECT_EQ(manager->GetCurrentRemovedBoulders(), (std::vector<int>{2, 0}));
    GameplayDirector::SetRespawnPoint({5, 0}, 0);
    EXPECT_EQ(Session().GetRespawn()->removedBoulders, (std::vector<int>{2, 0}));
    EXPECT_TRUE(Endings().empty());
}

TEST_F(LevelObjects, UnknownBoulderIdsAreRefusedWithAWarningAndNotRecorded) {
    BoulderManager* manager = MakeBoulderManager();
    MakeBoulder(*manager, 4);
    Step();
    // With one boulder, 0 is the only valid id. It sits between two bad ones to show that a
    // refused id does not stop the rest of the list from being handled.
    manager->RemoveBoulders({3, 0, -1});
    EXPECT_FALSE(manager->GetTransform().GetChild(0)->Owner().ActiveSelf());
    EXPECT_EQ(manager->GetCurrentRemovedBoulders(), std::vector<int>{0});
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "no boulder with id 3"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "no boulder with id -1"));
}

TEST_F(LevelObjects, ABoulderJustInsideTheBlastGoesAndOneJustBeyondStays) {
    // The boulders' own colliders and pieces are 1 wide; their triggers 2.5: the nearest edge of
    // a boulder centred at x is at x - 1.25.
    BoulderManager* manager = MakeBoulderManager();
    MakeBoulder(*manager, 3.2f);   // edge at 1.95: inside the radius of 2
    MakeBoulder(*manager, -3.3f);  // edge at 2.05: beyond it
    Step();
    // Keeps the hero out of the blast and away from both boulder triggers.
    PlaceHero(-8);
    MakeBomb(0);
    // This makes 177 steps, three short of the fuse, and the next 0.1 s brings it to 183. The
    // margin on either side absorbs a step of difference in when the fuse starts.
    StepSeconds(2.95f);
    EXPECT_TRUE(manager->GetCurrentRemovedBoulders().empty()) << "the fuse is three seconds";
    StepSeconds(0.1f);
    EXPECT_EQ(manager->GetCurrentRemovedBoulders(), std::vector<int>{0});
}

// --- whistle pedestals ---

TEST_F(LevelObjects, BlowingTheWhistleAtAPedestalLightsItAndKeepsTheRespawnThere) {
    Pedestals p = MakePedestals();
    Give(ItemTypes::Whistle);
    Step();
    PlaceHero(20);
    EXPECT_EQ(hero->Interactable(), p.pedestals[0]);
    // Using the pedestal marks it used and withdraws it from the hero at once. The lighting
    // itself, with particles, sound and respawn, comes later, within the 1.5 s stepped below.
    Tap(&RunTests::ScriptInput::action);
    EXPECT_TRUE(p.pedestals[0]->used);
    EXPECT_EQ(hero->Interactable(), nullptr);
    EXPECT_FALSE(p.pedestals[0]->particles.Get()->IsPlaying()) << "lit once the tune is over";
    StepSeconds(1.5f);
    EXPECT_TRUE(p.pedestals[0]->particles.Get()->IsPlaying());
    EXPECT_EQ(p.manager->currentPedestal, 0);
    EXPECT_TRUE(p.sound->IsPlaying());
    ASSERT_NE(Session().GetRespawn(), nullptr);
    EXPECT_EQ(Session().GetRespawn()->respawnId, 0);
    EXPECT_NEAR(Session().GetRespawn()->point.x, 21, 1e-4f);
    // The respawn also stores what the hero carries, here the whistle.
    EXPECT_EQ(Session().GetRespawn()->items, std::vector<ItemTypes>{ItemTypes::Whistle});
    // A lit pedestal switches its trigger off, so it cannot be used again until it is put out.
    EXPECT_FALSE(p.pedestals[0]->Trigger()->Enabled());
}

TEST_F(LevelObjects, LightingAnotherPedestalPutsTheFirstOutAndMovesTheRespawn) {
    Pedestals p = MakePedestals();
    Light(0);
    // Lighting 2 first resets pedestal 0: its used flag and particles go off and its trigger comes
    // back on, so at most one pedestal is lit.
    Light(2, false);
    EXPECT_FALSE(p.pedestals[0]->used);
    EXPECT_FALSE(p.pedestals[0]->particles.Get()->IsPlaying());
    EXPECT_TRUE(p.pedestals[0]->Trigger()->Enabled()) << "available again";
    EXPECT_TRUE(p.pedestals[2]->used);
    EXPECT_EQ(p.manager->currentPedestal, 2);
    EXPECT_NEAR(Session().GetRespawn()->point.x, 41, 1e-4f);
    Step();
    PlaceHero(20);
    EXPECT_EQ(hero->Interactable(), p.pedestals[0]);
}

TEST_F(LevelObjects, ASilentLightingPlaysNoSound) {
    Pedestals p = MakePedestals();
    // The flag governs the manager's sound alone; the particles start either way.
    Light(1, false);
    EXPECT_TRUE(p.pedestals[1]->particles.Get()->IsPlaying());
    EXPECT_FALSE(p.sound->IsPlaying());
}

TEST_F(LevelObjects, PuttingTheLitPedestalOutForgetsTheRespawnButNotWithoutOne) {
    Pedestals p = MakePedestals();
    // Sent while no pedestal is lit, this must pass without effect on the lighting that follows.
    Events::Trigger<E_DeactivateCurrentPedestal>();
    Light(1);
    // Copied by value, because putting the pedestal out makes the session forget its respawn.
    RespawnState kept = *Session().GetRespawn();
    Events::Trigger<E_DeactivateCurrentPedestal>();
    // An id of -1 stands for no pedestal being lit.
    EXPECT_EQ(p.manager->currentPedestal, -1);
    EXPECT_FALSE(p.pedestals[1]->used);
    EXPECT_FALSE(Session().HasRespawn());
    // With none lit, a stored respawn stays.
    Session().SetRespawn(kept);
    Events::Trigger<E_DeactivateCurrentPedestal>();
    EXPECT_TRUE(Session().HasRespawn());
}

TEST_F(LevelObjects, BrokenPedestalsOfferNothingAndTheStoredRespawnStays) {
    Pedestals p = MakePedestals();
    Light(0);
    // The message goes to the manager, which breaks all its pedestals. The lit one is given up as
    // well, but the session keeps its respawn, in contrast to E_DeactivateCurrentPedestal.
    p.manager->Owner().SendMessage("Activate_");
    EXPECT_EQ(p.manager->currentPedestal, -1);
    for (WhistlePedestal* pedestal : p.pedestals) EXPECT_TRUE(pedestal->broken);
    EXPECT_TRUE(Session().HasRespawn());
    Light(1);
    EXPECT_FALSE(p.pedestals[1]->used) << "a broken pedestal ignores being lit";
    EXPECT_FALSE(p.pedestals[1]->Trigger()->Enabled());
    PlaceHero(30);
    EXPECT_EQ(hero->Interactable(), nullptr);
}

TEST_F(LevelObjects, APedestalUsedWithoutAWhistleStaysUsedAndUnlit) {
    Pedestals p = MakePedestals();
    PlaceHero(30);
    ASSERT_EQ(hero->Interactable(), p.pedestals[1]);
    // No whistle was given, so the action uses the pedestal up without lighting it. The two
    // seconds are longer than the 1.5 s in which a lighting with a whistle shows.
    Tap(&RunTests::ScriptInput::action);
    StepSeconds(2);
    EXPECT_TRUE(p.pedestals[1]->used);
    EXPECT_FALSE(p.pedestals[1]->particles.Get()->IsPlaying());
    EXPECT_EQ(p.manager->currentPedestal, -1);
    // Pedestal 1 is felt from 29.25 to 30.75. Stepping out to 25 and back makes the hero enter
    // afresh, which proves that the pedestal is not offered on a new contact either.
    PlaceHero(25);
    PlaceHero(30);
    EXPECT_EQ(hero->Interactable(), nullptr) << "no longer offered";
}

TEST_F(LevelObjects, AnUnknownPedestalIdIsRefusedWithAWarningAndTheLitOneStays) {
    Pedestals p = MakePedestals();
    Light(1);
    // Valid ids run from 0 to 2. A bad id is refused before the lit pedestal is put out; otherwise
    // the mistake would cost the player the respawn.
    Light(7);
    Light(-2);
    EXPECT_EQ(p.manager->currentPedestal, 1);
    EXPECT_TRUE(p.pedestals[1]->used);
    EXPECT_EQ(Session().GetRespawn()->respawnId, 1);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "no pedestal with id 7"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "no pedestal with id -2"));
}

TEST_F(LevelObjects, ALitPedestalKeepsTheTilesDugAndBouldersBlownUpBeforeIt) {
    Tiles t = MakeTiles();
    BoulderManager* manager = MakeBoulderManager();
    MakeBoulder(*manager, 60);
    Pedestals p = MakePedestals();
    // The tile and the boulder must go before the lighting, since that is when the respawn
    // collects them. The tile removed afterwards reaches the manager's record but not the stored
    // state.
    t.manager->RemoveTile({1, 0, 0});
    manager->RemoveBoulders({0});
    Light(0);
    ASSERT_NE(Session().GetRespawn(), nullptr);
    EXPECT_EQ(Session().GetRespawn()->removedTiles, (std::vector<TileCell>{{1, 0, 0}}));
    EXPECT_EQ(Session().GetRespawn()->removedBoulders, std::vector<int>{0});
    t.manager->RemoveTile({2, 0, 0});
    EXPECT_EQ(Session().GetRespawn()->removedTiles.size(), 1u) << "a copy taken at the lighting";
}

// --- cannons ---

TEST_F(LevelObjects, TheCannonLoadsTheHeroAndFliesItAlongItsPath) {
    Cannon* cannon = MakeCannon();
    PlaceHero(6);
    input->horizontalDigital = 1;
    // Walks the hero right until the cannon takes it, with a limit of 120 steps or two seconds, so
    // that a cannon that does not fire fails the test instead of hanging it.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 120 && !cannon->fired; ++i) Step();
        return cannon->fired;
    }());
    // The stick is released so that the hero does not walk on after landing, which would spoil the
    // check of its position near 20.
    input->horizontalDigital = 0;
    EXPECT_TRUE(cannon->heroLaunched);
    // From loading onwards the pause is disabled and the hero is out of the player's control, and
    // the milestone is already unlocked before the shot leaves.
    EXPECT_TRUE(director->PauseDisabled());
    EXPECT_NE(hero->InputState(), HeroInputState::Enabled);
    EXPECT_TRUE(Progression().IsMilestoneUnlocked(MilestoneTypes::CannonUsed));
    // Counted from loading, the hero is in the air at 2.3 s, the cannon is ready again by 2.6 s,
    // and by 4.1 s the hero has landed at the end of the path and can be steered.
    StepSeconds(2.3f);
    EXPECT_TRUE(hero->Launched());
    StepSeconds(0.3f);
    EXPECT_FALSE(cannon->fired);
    StepSeconds(1.5f);
    EXPECT_FALSE(hero->Launched());
    EXPECT_NEAR(hero->GetTransform().Position().x, 20, 0.6f);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_TRUE(Endings().empty());
}

TEST_F(LevelObjects, TheCannonMisfiresWhileItsFailureRequirementsHoldButNotForTheShotgun) {
    struct Case {
        const char* name;
        std::vector<bool> requirements;
        bool shotgun;
        bool misfire;
    };
    // A misfire takes every requirement answering true and no shotgun in the hero's hands. One
    // false answer is enough for a normal shot, and the shotgun overrules even a full set.
    const std::vector<Case> cases = {
        {"all hold", {true, true}, false, true},
        {"one fails", {true, false}, false, false},
        {"all hold, with the shotgun", {true, true}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endings->finalized.clear();
        FreshScene();
        Cannon* cannon = MakeCannon();
        for (bool answer : c.requirements)
            cannon->requirementsToFail.push_back(std::make_shared<FixedRequirement>(answer));
        // Given after FreshScene, because the item has to go to the hero of the new scene.
        if (c.shotgun) Give(ItemTypes::Shotgun);
        Step();
        auto* launchable = hero->Launchable();
        ASSERT_NE(launchable, nullptr);
        // Fires directly, without the walk into the trigger. The 4.5 s that follow cover the
        // loading and the whole flight.
        cannon->Fire(*launchable);
        StepSeconds(4.5f);
        // Compares the whole list, so a misfire must yield exactly this one ending.
        EXPECT_EQ(Endings() == std::vector<EndingTypes>{EndingTypes::FaultyCannonShot}, c.misfire);
    }
}

TEST_F(LevelObjects, ALaunchableEnteringWhileTheCannonIsBusyIsIgnored) {
    Cannon* cannon = MakeCannon();
    SceneObject* ball = world->CreateObject("Ball");
    // The ball starts far from the cannon's volume, so that it enters only once the hero has been
    // loaded.
    ball->GetTransform().SetPosition({30, 1, 0});
    auto* box = ball->AddComponent<Engine::BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    box->SetIsTrigger(true);
    ball->AddComponent<CannonballLaunchable>();
    Step();
    cannon->Fire(*hero->Launchable());
    Step();
    ball->GetTransform().SetPosition({8, 1, 0});
    Step(3);
    // The input state tells the two loads apart: a loaded hero is Disabled, whereas a loaded
    // cannonball leaves the hero Blocked, as the next test shows.
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled) << "a loaded ball would have blocked the hero";
    StepSeconds(4);
    EXPECT_NEAR(hero->GetTransform().Position().x, 20, 0.6f) << "the hero's shot went on";
}

TEST_F(LevelObjects, ACarriedItemListedToLaunchFliesInTheHerosPlace) {
    Cannon* cannon = MakeCannon();
    cannon->itemsToLaunch = {ItemTypes::Bomb};
    CharacterItem* bomb = Give(ItemTypes::Bomb);
    // The bomb needs a launchable of its own to be fired. It is added before the hero is moved
    // into the trigger, because the cannon picks its load at that moment.
    bomb->Owner().AddComponent<CannonballLaunchable>();
    Step();
    PlaceHero(8);
    ASSERT_TRUE(cannon->fired);
    EXPECT_FALSE(cannon->heroLaunched);
    // The milestone belongs to the hero's own flight; sending an item does not unlock it.
    EXPECT_FALSE(Progression().IsMilestoneUnlocked(MilestoneTypes::CannonUsed));
    StepSeconds(1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked) << "a cannonball blocks the hero while it is loaded";
}

// --- a huggable minion ---

TEST_F(LevelObjects, HuggingTheMinionEndsTheRunWithItsEndingOrNothingWithout) {
    struct Case {
        EndingTypes ending;
    };
    for (const Case c : {Case{EndingTypes::HugMinion}, Case{EndingTypes::None}}) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        // Emptied for each case, since an ending left from the first would make the case without
        // one fail.
        endings->finalized.clear();
        FreshScene();
        SceneObject* o = world->CreateObject("Minion");
        // Where a player stands to hug: two units ahead.
        o->GetTransform().SetPosition(hero->GetTransform().Position() + Vec3{2, 1, 0});
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.8f, 1.6f});
        o->AddComponent<HuggableMinion>()->hugEndingType = c.ending;
        Give(ItemTypes::MrHugs);
        Step();
        hero->MainAction();
        StepSeconds(3);
        // A minion with None finalizes no ending at all, rather than one recorded as None.
        if (c.ending == EndingTypes::None) EXPECT_TRUE(Endings().empty());
        else EXPECT_EQ(Endings(), std::vector<EndingTypes>{c.ending});
    }
}

}  // namespace
