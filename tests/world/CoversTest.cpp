/*
 * Tests of the covers that hide interiors and fade when the hero goes under them, and of a house
 * cover that loses rows of tiles floor by floor. The first fixture builds a small tilemap with a
 * trigger volume wider than its tiles, so that being in the volume and being under a tile can be
 * told apart. Tests move the hero, step through the fade and read the renderer's opacity, or go
 * through the tilemap manager, which switches the covers from outside. The house fixture sets a
 * floor number, asks for it to be displayed, and counts the tiles that are missing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/render/TilemapRenderer.hpp"
#include "run/GameplayFixture.hpp"
#include "run/hero/HeroLaunchable.hpp"
#include "world/WorldTypes.hpp"
#include "world/areas/TransparentCoversActivationArea.hpp"
#include "world/setpieces/HouseLevelManager.hpp"
#include "world/setpieces/SpecialTransparentCover.hpp"
#include "world/setpieces/TilemapCoversManager.hpp"
#include "world/setpieces/TilemapManager.hpp"

namespace {

using namespace Brem;
using Engine::SceneObject;

/// Cover tiles over a cave from x 20 to 24 (floor height to 3), with a trigger volume from 16 to
/// 28: the hero can stand in the volume under the covers or beside them.
class Covers : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        dt = 1.0f / 60;
        RegisterWorldTypes();
        // The hook has to be set before BuildScene, which creates the hero. The trigger body it
        // adds reaches from 0.05 to 1.75 above the hero's feet, which is 0.9 plus or minus 0.85.
        addToHero = [](SceneObject& o) {
            auto* body = o.AddComponent<Engine::BoxCollider2D>();
            body->SetIsTrigger(true);
            body->SetSize({0.7f, 1.7f});
            body->SetOffset({0, 0.9f});
            o.AddComponent<HeroLaunchable>();
        };
        BuildScene();
        SceneObject* o = world->CreateObject("Covers");
        // From a row below the floor: the hero's cell is where its feet are.
        o->GetTransform().SetPosition({20, -1, 0});
        world->BeginBatch();
        auto* map = o->AddComponent<Engine::Tilemap>();
        map->Resize(4, 4);
        map->tileSet = {Engine::Sprites::Solid(8, 8, {60, 50, 40, 255}, {0.5f, 0.5f}, "Cover0")};
        map->Fill(0, 0, 4, 4, 0);
        renderer = o->AddComponent<Engine::TilemapRenderer>();
        auto* volume = o->AddComponent<Engine::BoxCollider2D>();
        volume->SetIsTrigger(true);
        // With the object at (20, -1), the volume's centre lies at (22, 1.5), so it spans x 16 to
        // 28 and y 0 to 3. The tiles cover only x 20 to 24, which leaves four units of volume
        // without cover on either side.
        volume->SetSize({12, 3});
        volume->SetOffset({2, 2.5f});
        covers = o->AddComponent<TilemapCoversManager>();
        world->EndBatch();
        SceneObject* t = world->CreateObject("Tiles");
        tiles = t->AddComponent<TilemapManager>();
        // The manager switches the covers through this link, so tests of EnableCovers depend on
        // it.
        tiles->transparentCoversTilemap = covers;
        Step(5);
    }
    // Turns seconds into whole steps of 1/60 s, rounded to the nearest: half a second is 30 steps
    // and a tenth is 6.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Clears the velocity so that earlier movement does not carry the hero away from the new spot.
    // The two steps let the triggers notice that it has arrived or left.
    void PlaceHero(float x) {
        hero->GetTransform().SetPosition({x, 0, 0});
        character->SetVelocity({});
        Step(2);
    }
    float Opacity() const { return renderer->color.a; }

    Engine::TilemapRenderer* renderer = nullptr;
    TilemapCoversManager* covers = nullptr;
    TilemapManager* tiles = nullptr;
};

// The hero's two placing steps and the first wait make 8 steps, too few for the fade to finish.
// After 24 more it must be complete.
TEST_F(Covers, CoversFadeWhileTheHeroStandsUnderThemAndComeBackWhenItLeaves) {
    EXPECT_FLOAT_EQ(Opacity(), 1);
    PlaceHero(22);
    StepSeconds(0.1f);
    EXPECT_GT(Opacity(), 0.01f) << "a fade, not a jump";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Opacity(), 0);
    EXPECT_FALSE(covers->isOpaque);
    PlaceHero(0);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 1);
}

TEST_F(Covers, CoversStayOpaqueForSomethingInTheirVolumeWhereNoCoverTileIsUnlessForced) {
    // At x 17 the hero is inside the volume, which starts at 16, but three units short of the
    // first tile at 20.
    PlaceHero(17);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 1);
    covers->Show(true, true);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 0);
}

// After the covers are disabled, neither entering, leaving nor an explicit Hide may bring the
// opacity back from 0.
TEST_F(Covers, PermanentlyDisabledCoversStaySeeThroughAndInert) {
    PlaceHero(22);
    StepSeconds(0.5f);
    covers->DisablePermanently();
    EXPECT_FALSE(covers->Enabled());
    PlaceHero(0);
    StepSeconds(0.5f);
    PlaceHero(22);
    StepSeconds(0.5f);
    PlaceHero(0);
    covers->Hide();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 0);
}

TEST_F(Covers, TheSuperFormRevealsTheCoversForGood) {
    hero->TransformIntoSuperViri();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 0);
    EXPECT_FALSE(covers->Enabled());
}

TEST_F(Covers, EnablingTheCoversSetsTheirLookAndWhetherTheyRespond) {
    struct Case {
        bool enabled, show;
        float opacity;
    };
    // The expected opacities alternate 0, 1, 0, 1 from an opaque start, so every case has to
    // change the look and none can pass on the result of the one before.
    for (const Case c : {Case{false, true, 0}, Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.enabled << c.show);
        // The previous case may have left the covers disabled, so each one starts again from
        // covers that respond.
        covers->SetEnabled(true);
        tiles->EnableCovers(c.enabled, c.show);
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(Opacity(), c.opacity);
        EXPECT_EQ(covers->Enabled(), c.enabled);
    }
}

TEST_F(Covers, TheWayInMakesCoversRespondOnAnyEntryAndRevealsThemWhenTheHeroLeaves) {
    auto* door = world->CreateObject("Way In");
    door->GetTransform().SetPosition({40, 0, 0});
    auto* box = door->AddComponent<Engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({2, 2});
    box->SetOffset({0, 1});
    door->AddComponent<TransparentCoversActivationArea>();
    // Starts with covers that are see-through and do not respond, so that the first entry into the
    // door has something to switch on.
    tiles->EnableCovers(false, true);
    StepSeconds(0.5f);
    SceneObject* crate = world->CreateObject("Crate");
    // The crate begins far from the door, whose trigger spans x 39 to 41, and gets a step there,
    // so that moving it to 40 counts as an entry.
    crate->GetTransform().SetPosition({60, 0, 0});
    auto* crateBox = crate->AddComponent<Engine::BoxCollider2D>();
    crateBox->SetIsTrigger(true);
    Step();
    crate->GetTransform().SetPosition({40, 0.5f, 0});
    Step(2);
    EXPECT_TRUE(covers->Enabled()) << "anything entering";
    crate->GetTransform().SetPosition({60, 0, 0});
    Step(2);
    EXPECT_TRUE(covers->Enabled()) << "only the hero's leaving reveals them";
    PlaceHero(40);
    // At 36 the hero is well clear of the trigger, so this is its leaving, which makes the covers
    // see-through and stops them responding.
    PlaceHero(36);
    EXPECT_FALSE(covers->Enabled());
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 0);
}

TEST_F(Covers, ASpriteCoverFadesWhileSomethingIsInsideAndStaysSeeThroughInTheSuperForm) {
    SceneObject* roof = world->CreateObject("Roof");
    roof->GetTransform().SetPosition({50, 0, 0});
    auto* box = roof->AddComponent<Engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({4, 3});
    box->SetOffset({0, 1.6f});  // clear of the floor, which would stay inside it
    auto* tile = world->CreateObject("Tile", &roof->GetTransform())->AddComponent<Engine::SpriteRenderer>();
    // The tile is grey before the cover is added, so a red channel of 1 later shows that the cover
    // set the colour itself.
    tile->color = {0.5f, 0.5f, 0.5f, 1};
    auto* cover = roof->AddComponent<SpecialTransparentCover>();
    Step(2);
    EXPECT_TRUE(cover->isOpaque);
    EXPECT_EQ(tile->color.r, 1) << "drawn white";
    PlaceHero(50);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tile->color.a, 0);
    PlaceHero(0);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tile->color.a, 1);
    PlaceHero(50);
    StepSeconds(0.5f);
    // The flag is set directly while the roof is already faded. Leaving would normally restore it,
    // as checked above, so an opacity of 0 afterwards shows that the form keeps it see-through.
    hero->isSuperViri = true;
    PlaceHero(0);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tile->color.a, 0);
}

// --- house floors ---

class House : public RunTests::GameplayFixture {
protected:
    // The cover is 11 tiles wide and 13 high and starts completely filled, so each missing tile is
    // one the manager removed. Rows count upwards from 0 to 12.
    void SetUp() override {
        RegisterWorldTypes();
        BuildScene();
        SceneObject* o = world->CreateObject("House");
        o->GetTransform().SetPosition({40, 0, 0});
        house = o->AddComponent<HouseLevelManager>();
        SceneObject* c = world->CreateObject("Cover", &o->GetTransform());
        c->GetTransform().SetLocalPosition({0, 0, 0});
        map = c->AddComponent<Engine::Tilemap>();
        map->Resize(11, 13);
        map->tileSet = {Engine::Sprites::Solid(8, 8, {60, 50, 40, 255}, {0.5f, 0.5f}, "Cover0")};
        map->Fill(0, 0, 11, 13, 0);
        Step();
    }
    /// The rows of the cover that still have every tile, and those with none.
    int FullRows() const {
        int n = 0;
        for (int y = 0; y < 13; ++y) {
            bool full = true;
            for (int x = 0; x < 11; ++x) full = full && map->HasTile(x, y);
            n += full;
        }
        return n;
    }
    int Cleared() const {
        int n = 0;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 11; ++x) n += !map->HasTile(x, y);
        return n;
    }
    HouseLevelManager* house = nullptr;
    Engine::Tilemap* map = nullptr;
};

TEST_F(House, AFloorClearsTheRowsAboveItsTopAndFloorZeroNothing) {
    struct Case {
        int floor, cleared, lowestClearedRow;
    };
    // Floor 1 clears rows 9 to 12, which is 4 * 11 = 44 tiles, and floor 3 clears rows 1 to 12,
    // which is 132. Floor 0 clears nothing, and its row of -1 skips the checks on single tiles.
    for (const Case c : {Case{0, 0, -1}, Case{1, 44, 9}, Case{3, 12 * 11, 1}}) {
        SCOPED_TRACE(c.floor);
        // Refilled for each case, since displaying a floor removes tiles and the count would
        // otherwise include those of the last one.
        map->Fill(0, 0, 11, 13, 0);
        house->currentHouseLevel = c.floor;
        house->DisplayCurrentLevel();
        EXPECT_EQ(Cleared(), c.cleared);
        if (c.lowestClearedRow > 0) {
            EXPECT_FALSE(map->HasTile(5, c.lowestClearedRow));
            EXPECT_TRUE(map->HasTile(5, c.lowestClearedRow - 1)) << "the floor's top row stays";
            EXPECT_FALSE(map->HasTile(10, 12)) << "up to the highest row";
        }
    }
}

TEST_F(House, AFloorOutsideTheTableIsRefusedWithAWarning) {
    // These lie just past either end of the valid floors 0 to 3. A refused floor must leave the
    // map whole, so no refill is needed between them.
    for (int floor : {4, -1}) {
        SCOPED_TRACE(floor);
        // Cleared for each floor so that a warning found below belongs to this one.
        console.Clear();
        house->currentHouseLevel = floor;
        house->DisplayCurrentLevel();
        EXPECT_EQ(Cleared(), 0);
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "has no floor " + std::to_string(floor)));
    }
}

}  // namespace
