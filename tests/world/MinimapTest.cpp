#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/Events.hpp"
#include "world/interactables/GemMarker.hpp"
#include "world/minimap/MinimapController.hpp"
#include "world/minimap/MinimapJail.hpp"
#include "world/minimap/MinimapManager.hpp"

namespace {

using namespace Brem;
using Engine::Color32;
using Engine::Image;
using Engine::SceneObject;
using Engine::Vec2;

const Color32 kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255};

/// A picture from rows of text, the first row at the top: '#' white, '.' black.
Image Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so the list must not be empty and no row may be longer than
    // the first. Text row 0 becomes image row 0, the top one.
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            image.SetPixel(static_cast<int>(x), static_cast<int>(y), rows[y][x] == '#' ? kWhite : kBlack);
    return image;
}
/// The picture as rows of text: '#' white, '.' black, 'r' red.
std::vector<std::string> Rows(const Image& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.Height(); ++y) {
        std::string row;
        for (int x = 0; x < image.Width(); ++x) {
            const Color32 c = image.GetPixel(x, y);
            row += c == kWhite ? '#' : c == kRed ? 'r' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(MinimapFloodFill, FillsExactlyTheFourConnectedRegionAroundTheSeed) {
    // Map pixel (1, 1) is the second column of the second row from the bottom.
    Image picture = Picture({
        "#####.",
        "#..#..",
        "#..#.#",
        "#.#.#.",
        "####..",
    });
    // The seed's y counts from the bottom: 1 in a picture of 5 rows is text row 5 - 1 - 1 = 3,
    // "#.#.#.", whose column 1 is open. The fill climbs from there into the two rows above, five
    // pixels in all. The '.' at column 3 of that row touches the room only by a corner.
    MinimapManager::FloodFill(picture, 1, 1, kRed);
    EXPECT_EQ(Rows(picture), (std::vector<std::string>{
                                 "#####.",
                                 "#rr#..",
                                 "#rr#.#",
                                 "#r#.#.",
                                 "####..",
                             }))
        << "the diagonal gap at the bottom right of the room lets nothing through";
}

TEST(MinimapFloodFill, ASeedAlreadyOfTheColourOrOutsideChangesNothing) {
    const Image original = Picture({"#..", ".#.", "..#"});
    struct Case {
        int x, y;
        Color32 to;
    };
    // In this 3 x 3 picture (0, 0) is the black pixel at the bottom left and (2, 0) the white one
    // at the bottom right, so the first two cases ask for the colour already there. The other two
    // seeds lie just outside: x = -1 on the left, and y = 3 above the top row, 2.
    for (const Case& c : {Case{0, 0, kBlack}, Case{2, 0, kWhite}, Case{-1, 0, kRed}, Case{0, 3, kRed}}) {
        Image picture = original;
        MinimapManager::FloodFill(picture, c.x, c.y, c.to);
        EXPECT_EQ(Rows(picture), Rows(original)) << c.x << "," << c.y;
    }
}

/// A level of 40 x 20 cells at the origin with a floor row, its map section 200 x 100 units
/// wide with a 40 x 20 picture, the hero's marker, an ending mark and two gem pivots.
class Minimap : public WorldTests::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SceneObject* level = world->CreateObject("Level");
        world->BeginBatch();
        solid = level->AddComponent<Engine::Tilemap>();
        solid->Resize(40, 20);
        solid->tileSet = {Engine::Sprites::Solid(8, 8, kWhite)};
        solid->Fill(0, 0, 40, 1, 0);
        manager = level->AddComponent<MinimapManager>();
        manager->solidTilemap = solid;
        manager->minimapCutArea = {0, 0, 40, 20};
        world->EndBatch();

        SceneObject* section = world->CreateObject("Map");
        world->BeginBatch();
        // 200 / 40 and 100 / 20 both give 5 map units to a cell, and the marker positions expected
        // below rest on that.
        Engine::RectTransform::Require(*section).SetSizeDelta({200, 100});
        auto* image = section->AddComponent<Engine::UIImage>();
        image->sprite = Engine::Sprites::FromImage(std::make_shared<Image>(40, 20));
        heroMark = &Marker("Hero", section, true);
        endingMark = &Marker("Ending", section, false);
        for (int i = 0; i < 2; ++i) gemPivots.push_back(&Marker("Gem", section, true));
        controller = section->AddComponent<MinimapController>();
        controller->map = image;
        controller->heroMark = heroMark;
        controller->endingMark = endingMark;
        for (auto* p : gemPivots) controller->gemMarkerPivots.emplace_back(p);
        world->EndBatch();
        Step();
    }
    // Returns the RectTransform of the outer object, which is the one the controller places and
    // hides; the image, when asked for, sits on a child. The world owns both objects, so the
    // reference must not outlive them.
    Engine::RectTransform& Marker(const std::string& name, SceneObject* parent, bool withImage) {
        SceneObject* o = world->CreateObject(name, &parent->GetTransform());
        Engine::RectTransform& r = Engine::RectTransform::Require(*o);
        if (withImage) {
            SceneObject* picture = world->CreateObject(name + " Image", &o->GetTransform());
            Engine::RectTransform::Require(*picture);
            picture->AddComponent<Engine::UIImage>();
        }
        return r;
    }
    GemMarker* Gem(float x, float y) {
        SceneObject* o = world->CreateObject("Gem");
        o->GetTransform().SetPosition({x, y, 0});
        o->AddComponent<Engine::SpriteRenderer>();
        return o->AddComponent<GemMarker>();
    }

    Engine::Tilemap* solid = nullptr;
    MinimapManager* manager = nullptr;
    MinimapController* controller = nullptr;
    Engine::RectTransform* heroMark = nullptr;
    Engine::RectTransform* endingMark = nullptr;
    std::vector<Engine::RectTransform*> gemPivots;
};

TEST_F(Minimap, WorldPositionsBecomeCellsOfTheCutPicture) {
    EXPECT_EQ(MinimapManager::WorldToMapPosition({20.5f, 10.5f}), (Vec2{20, 10}));
    // The x value tells the two ways of cutting apart: 20.5 - 4 = 16.5 gives 16, while 20.5 - 4.7
    // = 15.8 would give 15. The y value comes to 8 either way.
    manager->minimapCutArea = {4.7f, 2.2f, 30, 15};
    EXPECT_EQ(MinimapManager::WorldToMapPosition({20.5f, 10.5f}), (Vec2{16, 8})) << "the cut's corner is truncated";
}

TEST_F(Minimap, MarkersAreClampedInsideTheMapAndGemsMayStandRightOfIt) {
    struct Case {
        const char* name;
        Vec2 world;
        bool gem;
        Vec2 expected;
    };
    // Cell 20 lands on 20 x 5 = 100. GetMapPosition keeps a margin inside the 200 x 100 section, 2
    // to 198 across and 3 to 97 up. GetGemMapPosition has no such margin and may pass the right
    // edge as far as 230: cell 44 gives 220, but cell 48 would give 240 and is held back.
    const Case cases[] = {
        {"inside", {20.5f, 10.5f}, false, {100, 50}},
        {"left of the map", {-5, 10.5f}, false, {2, 50}},
        {"above the map", {20.5f, 30}, false, {100, 97}},
        {"below and right", {60, -3}, false, {198, 3}},
        {"gem 10 % beyond the right edge", {44.5f, 10.5f}, true, {220, 50}},
        {"gem 20 % beyond the right edge", {48.5f, 10.5f}, true, {230, 50}},
        {"gem left and above", {-5, 30}, true, {0, 100}},
    };
    for (const Case& c : cases) {
        const Engine::Vec3 at{c.world.x, c.world.y, 0};
        const Vec2 got = c.gem ? controller->GetGemMapPosition(at) : controller->GetMapPosition(at);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3) << c.name;
    }
}

TEST_F(Minimap, TheHeroMarkerMirrorsWhenTheHeroFacesLeft) {
    hero->GetTransform().SetPosition({20.5f, 1, 0});
    controller->Refresh();
    EXPECT_EQ(heroMark->GetTransform().LocalScale().x, 1);
    EXPECT_NEAR(heroMark->AnchoredPosition().x, 100, 1e-3);
    // The facing is read from the sign of the art's x scale; the hero's own object is left as it
    // was.
    art->GetTransform().SetLocalScale({-1, 1, 1});
    controller->Refresh();
    EXPECT_EQ(heroMark->GetTransform().LocalScale().x, -1);
}

TEST_F(Minimap, WithoutAMarkedEndingTheEndingMarkIsHidden) {
    controller->Refresh();
    EXPECT_FALSE(endingMark->Owner().ActiveSelf());
    EXPECT_EQ(endingMark->AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(Minimap, GemsAreShownWhereTheyAreAndHiddenOnceCollected) {
    GemMarker* kept = Gem(10.5f, 5.5f);
    GemMarker* collected = Gem(30.5f, 5.5f);
    GemMarker* unplaced = Gem(1, 1);
    // Gems and pivots are matched by index: kept takes pivot 0, collected takes pivot 1, and
    // unplaced finds none. Cell 10 of the first gem gives 10 x 5 = 50.
    controller->gemMarkerComponents = {kept, collected, unplaced};
    collected->Owner().SetActive(false);
    controller->Refresh();
    EXPECT_TRUE(gemPivots[0]->Owner().ActiveSelf());
    EXPECT_NEAR(gemPivots[0]->AnchoredPosition().x, 50, 1e-3);
    EXPECT_FALSE(gemPivots[1]->Owner().ActiveSelf());
    EXPECT_FALSE(unplaced->Owner().ActiveSelf()) << "a gem without a pivot is taken out";
}

TEST_F(Minimap, AGemThatLeftTheLevelLeavesNoBlankMark) {
    GemMarker* kept = Gem(10.5f, 5.5f);
    GemMarker* taken = Gem(30.5f, 5.5f);
    controller->gemMarkerComponents = {kept, taken};
    // A collected gem removes itself from the level.
    world->Destroy(&taken->Owner());
    // The test leaves the destroyed gem's entry in the controller's list, so Refresh has to cope
    // with it. The Step lets the destruction go through first.
    Step();
    controller->Refresh();
    EXPECT_TRUE(gemPivots[0]->Owner().ActiveSelf());
    EXPECT_FALSE(gemPivots[1]->Owner().ActiveSelf());
}

TEST_F(Minimap, TheBakedPictureIsWhereAnyTilemapHasATile) {
    manager->minimapCutArea = {0, 0, 4, 3};
    // Cells count from the bottom and image rows from the top. In a cut 3 cells high the tile at y
    // = 2 therefore shows in the first text row, and the floor at y = 0 in the last.
    solid->SetTile(2, 2, 0);
    const Image picture = manager->DrawMapImage();
    EXPECT_EQ(Rows(picture), (std::vector<std::string>{"..#.", "....", "####"}));
    EXPECT_FALSE(manager->DrawMap().empty());
}

/// Jails as the skin-jail service reports them.
class Jails : public Services::ISkinJailService {
public:
    std::vector<int> ids;
    std::vector<int> spawned;
    std::vector<int> Available() const override { return ids; }
    bool IsSpawned(int id) const override { return std::find(spawned.begin(), spawned.end(), id) != spawned.end(); }
    Engine::Vec2 GetPosition(int id) const override { return {static_cast<float>(id), 1}; }
};

TEST_F(Minimap, JailMarkersFollowTheJailsAndAJailWithoutAnIdIsNeverShown) {
    auto jails = std::make_shared<Jails>();
    jails->ids = {-1, 3, 7};
    jails->spawned = {-1, 7};
    // Provided before the MinimapJail is made, because its markers are built from this service by
    // the end of the Step below. The lambda's shared_ptr copy keeps the jails alive for the
    // provider.
    Core::Provide<Services::ISkinJailService>([jails] { return jails; });
    SceneObject* o = world->CreateObject("Jails", &controller->GetTransform());
    world->BeginBatch();
    auto* markers = o->AddComponent<MinimapJail>();
    markers->minimap = controller;
    markers->jailPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
    world->EndBatch();
    Step();
    // Three ids give two markers, as -1 is passed over even though it is also listed as spawned.
    // An ASSERT, because the lines below dereference the entries for 3 and 7.
    ASSERT_EQ(markers->instancedJails.size(), 2u);
    EXPECT_FALSE(markers->instancedJails.contains(-1));
    EXPECT_FALSE(markers->instancedJails[3].Get()->ActiveSelf());
    EXPECT_TRUE(markers->instancedJails[7].Get()->ActiveSelf());
    using namespace Services::SkinJailServiceUtils::Messages;
    // The lists in jails stay as they were, so these changes come from the events alone, and at
    // once, without a Step. The event for -1 finds no marker to switch.
    Services::Events::Trigger<E_OnJailSpawned>({3});
    Services::Events::Trigger<E_OnJailOpened>({7});
    Services::Events::Trigger<E_OnJailSpawned>({-1});
    EXPECT_TRUE(markers->instancedJails[3].Get()->ActiveSelf());
    EXPECT_FALSE(markers->instancedJails[7].Get()->ActiveSelf());
}

}  // namespace
