/*
 * Runs the sprite set service, the scene components that depend on it, the season service and the
 * sprite sheet packer. The fixture writes a resource list and one-colour pictures into a temporary
 * content folder, and the red channel tells where a sprite came from: 10 or 20 for set A, 30 for
 * set B, 1 for a sprite authored by the test. Tests load and drop sets, then read that value back
 * through a service handle or a renderer, or look at which tilemap is active. The content path and
 * the resource cache are static state, so files must be written and the cache cleared before a
 * service is constructed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SkinsFixture.hpp"
#include "engine/Application.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/events/EventRecords.hpp"
#include "skins/mods/SpriteModService.hpp"
#include "skins/mods/SpriteModTypes.hpp"
#include "skins/mods/SpriteModeableComponent.hpp"
#include "skins/mods/SpriteRendererSkineableReferences.hpp"
#include "skins/mods/SpriteSheet.hpp"
#include "skins/platform/GameEventService.hpp"
#include "skins/platform/PlatformTypes.hpp"

namespace {

using namespace Brem;
namespace fs = std::filesystem;

/// A content folder of the test's own with two sets: A (tree, rock) and B (tree), and an empty C.
class SpriteModsTest : public SkinsTest::SkinsFixture {
protected:
    // The old content path is saved before SetContentPath replaces it, since the destructor has to
    // put it back. The cache is cleared last, so a resource list loaded under another path is not
    // handed to the service that a test body builds next.
    SpriteModsTest() {
        RegisterSpriteModTypes();
        RegisterPlatformTypes();
        previousContent_ = Engine::Application::ContentPath();
        content_ = TempDir() / "content";
        Write("SpriteSkinServiceResources.json",
              R"({"type": "SpriteSkinServiceResources", "resourcePaths": ["Mods/A", "Mods/B", "Mods/C"]})");
        Picture("Mods/A/tree.png", Engine::Color32(10, 0, 0));
        Picture("Mods/A/rock.png", Engine::Color32(20, 0, 0));
        Picture("Mods/B/tree.png", Engine::Color32(30, 0, 0));
        fs::create_directories(content_ / "Mods/C");
        Engine::Application::SetContentPath(content_);
        Engine::Resources::ClearCache();
    }
    // Puts back the previous path and drops the cached resources, so later tests do not read lists
    // that belong to this test's folder.
    ~SpriteModsTest() override {
        Engine::Application::SetContentPath(previousContent_);
        Engine::Resources::ClearCache();
    }

    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create missing folders and would drop the text without an error, so
        // the parents are made first. Folders that exist already are accepted. The temporary
        // stream closes at the end of its statement, so the file is complete when Write returns,
        // and a second Write to the same path replaces the text.
        fs::create_directories((content_ / path).parent_path());
        std::ofstream(content_ / path) << text;
    }
    void Picture(const std::string& path, Engine::Color32 colour) {
        fs::create_directories((content_ / path).parent_path());
        Engine::Image(2, 2, colour).SavePng(content_ / path);
    }
    // The name is what ties the sprite to a picture: "tree" is replaced by tree.png of the loaded
    // set. Its red of 1 matches no picture in the fixture's sets.
    static Engine::SpriteRef Authored(const std::string& name) {
        return Engine::Sprites::Solid(2, 2, Engine::Color32(1, 1, 1), {0.5f, 0.5f}, name);
    }
    // A null sprite gives -1, which no colour channel can hold, so a lost sprite fails the
    // comparison instead of crashing the test.
    static int Red(const Engine::SpriteRef& sprite) { return sprite ? sprite->PixelAt(0, 0).r : -1; }

    std::shared_ptr<SpriteModService> Register() {
        auto service = std::make_shared<SpriteModService>();
        // The factory captures the shared pointer and returns that same instance, so the
        // components found through the container react to the service the test drives.
        Core::Provide<SpriteModService>([service] { return service; });
        return service;
    }
    Engine::SpriteRenderer* Renderer(const Engine::SpriteRef& sprite) {
        auto* r = world->CreateObject("Renderer")->AddComponent<Engine::SpriteRenderer>();
        r->sprite = sprite;
        return r;
    }
    // The list is filled after the component is added. Callers then play a frame before they load
    // or drop a set, so the component has started with its renderers known.
    SpriteRendererSkineableReferences* Follow(std::vector<Engine::SpriteRenderer*> renderers) {
        auto* refs = world->CreateObject("Refs")->AddComponent<SpriteRendererSkineableReferences>();
        for (auto* r : renderers) refs->components.emplace_back(r);
        return refs;
    }

    /// A tilemap manager as a scene holds one: its fields set before it wakes.
    void Tiles(Engine::SceneObject* normal, const std::vector<Engine::SceneObject*>& mods) {
        Engine::SceneObject* object = world->CreateObject("Tiles");
        object->SetActive(false);
        auto* tiles = object->AddComponent<TilemapModManager>();
        tiles->defaultTilemap = Engine::Handle<Engine::SceneObject>(normal);
        for (Engine::SceneObject* mod : mods) tiles->mods.emplace_back(mod);
        object->SetActive(true);
    }

    fs::path content_;
    fs::path previousContent_;
};

TEST_F(SpriteModsTest, ALaterSetReplacesTheNamesItHasAndLeavesTheOthers) {
    SpriteModService mods;
    EXPECT_EQ(mods.ModNames(), (std::vector<std::string>{"A", "B", "C"}));
    // Both handles are taken before any set is loaded and dereferenced after each change, so they
    // have to follow the service and not keep the sprite of that moment.
    auto tree = mods[Authored("tree")];
    auto rock = mods[Authored("rock")];
    std::vector<std::pair<std::string, bool>> changes;
    Listen<Services::E_SpriteModChanged>(
        [&](const Services::E_SpriteModChanged& e) { changes.emplace_back(e.mod, e.isDefault); });

    mods.LoadSet("A");
    mods.LoadSet("B");
    // B has a tree but no rock. The tree therefore goes from 10 to 30 while the rock keeps the 20
    // that A gave it, although CurrentSet names only B.
    EXPECT_EQ(Red(*tree), 30);
    EXPECT_EQ(Red(*rock), 20);
    EXPECT_TRUE(mods.hasActiveMod());
    EXPECT_EQ(mods.CurrentSet(), "B");

    // Dropping the current set undoes A as well as B: both handles fall back to the authored red
    // of 1, not to A's pictures.
    mods.DeactivateCurrent();
    EXPECT_EQ(Red(*tree), 1);
    EXPECT_EQ(Red(*rock), 1);
    EXPECT_FALSE(mods.hasActiveMod());
    // Each load is announced with its set name and true, and the deactivation once with an empty
    // name and false.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"A", true}, {"B", true}, {"", false}}));
}

TEST_F(SpriteModsTest, ASetWithoutSpritesFailsAndKeepsTheLoadedOne) {
    SpriteModService mods;
    mods.LoadSet("A");
    try {
        // The folder of C exists but holds no picture. The failed load must leave A as the current
        // set, which the check after the catch block confirms.
        mods.LoadSet("C");
        FAIL() << "an empty set loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sprites on set C not found");
    }
    EXPECT_EQ(mods.CurrentSet(), "A");
}

TEST_F(SpriteModsTest, TwoFoldersOfOneNameAreAConfigurationError) {
    // A set is known by the last part of its folder path, so Mods/A and Other/A both claim the
    // name A. The new list replaces the fixture's, and the cache is cleared so that the
    // constructor reads it.
    Write("SpriteSkinServiceResources.json",
          R"({"type": "SpriteSkinServiceResources", "resourcePaths": ["Mods/A", "Other/A"]})");
    Engine::Resources::ClearCache();
    EXPECT_THROW(SpriteModService(), std::runtime_error);
}

TEST_F(SpriteModsTest, ARendererFollowsItsSpriteIntoTheSetAndBack) {
    auto mods = Register();
    Engine::SpriteRenderer* tree = Renderer(Authored("tree"));
    Follow({tree});
    Step();
    mods->LoadSet("A");
    // No frame is played after LoadSet, so the renderer's sprite has to change within the call
    // itself. The same holds for the way back.
    EXPECT_EQ(Red(tree->sprite), 10);
    mods->DeactivateCurrent();
    EXPECT_EQ(Red(tree->sprite), 1);
}

TEST_F(SpriteModsTest, RemovingOneComponentKeepsTheOtherComponentsFollowers) {
    auto mods = Register();
    Engine::SpriteRenderer* first = Renderer(Authored("tree"));
    // Both renderers carry a sprite of the same name but are followed by different components.
    // Destroying one component must take away its own renderer only, not everything that follows
    // "tree".
    Engine::SpriteRenderer* second = Renderer(Authored("tree"));
    SpriteRendererSkineableReferences* gone = Follow({first});
    Follow({second});
    Step();
    world->Destroy(&gone->Owner());
    Step();
    mods->LoadSet("A");
    EXPECT_EQ(Red(second->sprite), 10);
}

TEST_F(SpriteModsTest, WithoutAServiceTheComponentsKeepTheirSpritesAndTheGameGoesOn) {
    Engine::SpriteRenderer* tree = Renderer(Authored("tree"));
    Follow({tree});
    Engine::SceneObject* normal = world->CreateObject("Normal");
    Engine::SceneObject* winter = world->CreateObject("A");
    winter->SetActive(false);
    // No service is registered in this test. The tilemap manager has to leave the default tilemap
    // on, and the start of the game must still reach the scene First.
    Tiles(normal, {winter});
    Step(3);

    EXPECT_FALSE(Core::Container().LoadingFirstScene());
    EXPECT_EQ(world->ActiveScene().name, "First");
    EXPECT_EQ(Red(tree->sprite), 1);
    EXPECT_TRUE(normal->ActiveSelf());
    // The type name must not appear anywhere in the console, while the plainly worded error must.
    EXPECT_FALSE(console.Contains("SpriteModService"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "There is no sprite-mod service"));
}

TEST_F(SpriteModsTest, TheTilemapOfTheLoadedSetReplacesTheDefault) {
    auto mods = Register();
    // The set is loaded before the tilemap manager wakes, so the manager has to ask for the
    // current set and cannot rely on the change event alone. Tilemaps are matched by object name:
    // the object called B belongs to set B.
    mods->LoadSet("B");
    Engine::SceneObject* normal = world->CreateObject("Normal");
    Engine::SceneObject* a = world->CreateObject("A");
    Engine::SceneObject* b = world->CreateObject("B");
    a->SetActive(false);
    b->SetActive(false);
    Tiles(normal, {a, b});
    Step();
    EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(SpriteModsTest, TheDeprecatedComponentOnlyWarns) {
    world->CreateObject("Old")->AddComponent<SpriteModeableComponent>();
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Using deprecated sprite modeable component"));
}

TEST_F(SpriteModsTest, TheSeasonOnNowSwitchesItsSetOnAndOff) {
    // The first season starts on February 30, a day that does not exist, and has to be passed
    // over. The second spans the whole year, so the test does not depend on the day it runs.
    Write("EventsSeasons.json", R"({"type": "EventsSeasons", "seasons": [
        {"set": "Nowhere", "initMonth": 2, "initDay": 30, "endMonth": 3, "endDay": 1},
        {"set": "A", "initMonth": 1, "initDay": 1, "endMonth": 12, "endDay": 31}]})");
    Engine::Resources::ClearCache();
    auto mods = std::make_shared<SpriteModService>();
    // The constructor itself finds the season and loads its set, which is why A is current before
    // any other call.
    GameEventService events(mods);
    EXPECT_EQ(events.currentEvent(), "A");
    EXPECT_EQ(mods->CurrentSet(), "A");
    EXPECT_TRUE(events.hasEventActive());
    EXPECT_TRUE(events.enabled());
    events.SetEnabled(false);
    EXPECT_FALSE(mods->hasActiveMod());
    EXPECT_FALSE(events.enabled());
    // The season is remembered while the service is disabled, so enabling it loads A again.
    events.SetEnabled(true);
    EXPECT_EQ(mods->CurrentSet(), "A");
}

TEST(SpriteSheetTest, PicturesFillARowThenOpenTheNextAboveIt) {
    auto atlas = std::make_shared<Engine::Image>(100, 100);
    SpriteSheet sheet(atlas);
    // The atlas is 100 wide. After a, b would need 60 + 50 = 110, so it opens a new row at y = 10,
    // the height of the first row. Then c ends at 50 + 50 = 100, which still fits exactly.
    EXPECT_EQ(sheet.AddSprite("a", Engine::Image(60, 10, Engine::Color32(1, 0, 0))), (Engine::RectInt{0, 0, 60, 10}));
    EXPECT_EQ(sheet.AddSprite("b", Engine::Image(50, 20, Engine::Color32(2, 0, 0))), (Engine::RectInt{0, 10, 50, 20}));
    EXPECT_EQ(sheet.AddSprite("c", Engine::Image(50, 5, Engine::Color32(3, 0, 0))), (Engine::RectInt{50, 10, 50, 5}));
    const std::vector<Engine::Color32> pixels = sheet.GetPixels("b");
    // The rectangle of b is 50 by 20, so 1000 pixels come back.
    ASSERT_EQ(pixels.size(), 1000u);
    EXPECT_EQ(pixels.front(), Engine::Color32(2, 0, 0));
    // The lowest row of the atlas is its last row of pixels.
    EXPECT_EQ(atlas->GetPixel(0, 99), Engine::Color32(1, 0, 0));
}

TEST(SpriteSheetTest, WhatDoesNotFitIsRefusedAndLeavesTheSheetAsItWas) {
    SpriteSheet sheet(std::make_shared<Engine::Image>(100, 30));
    try {
        sheet.AddSprite("wide", Engine::Image(101, 5));
        FAIL() << "a picture wider than the atlas was packed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "texture full, implement redimensionable texture");
    }
    // The first picture lands at the origin, so the refused one took no space.
    EXPECT_EQ(sheet.AddSprite("a", Engine::Image(60, 20)), (Engine::RectInt{0, 0, 60, 20}));
    // Next to a it would end at 60 + 50 = 110, and in a new row it would reach 20 + 11 = 31 of 30.
    // The refusal must not leave that new row open: b still goes beside a, at x = 60.
    EXPECT_THROW(sheet.AddSprite("tall", Engine::Image(50, 11)), std::runtime_error);
    EXPECT_EQ(sheet.AddSprite("b", Engine::Image(40, 20)), (Engine::RectInt{60, 0, 40, 20}));
    // A single pixel would still fit in a row above, so it is the repeated id that is refused
    // here, with a different exception type.
    EXPECT_THROW(sheet.AddSprite("a", Engine::Image(1, 1)), std::invalid_argument);
    try {
        (void)sheet.GetPixels("nothing");
        FAIL() << "an unknown id gave pixels";
    } catch (const SpriteSheetIDNotFoundException& e) {
        EXPECT_STREQ(e.what(), "nothing ID not found");
    }
}

}  // namespace
