/*
 * Checks how a skin texture is cut into named sprites and how those sprites reach the hero's
 * renderers. The sprite name links the steps: the model gives a rectangle for each name, a sheet
 * is a dictionary by name, and SkinComponent looks up the name of the sprite being shown in the
 * current skin's dictionary. The first tests use a tiny model whose pivots can be worked out by
 * hand, the next ones the shipped sheets, and the last ones dress an object in a stepped world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroSkinsFixture.hpp"
#include "ScriptedMods.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UIImage.hpp"
#include "run/NullHeroSkins.hpp"
#include "skins/skins/HeroSpriteSheetUtils.hpp"
#include "skins/skins/SkinComponent.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Engine::Color32;
using Engine::Image;
using Engine::SpriteRef;

constexpr Color32 kInk{200, 40, 40, 255};
constexpr Color32 kClear{0, 0, 0, 0};

// A made-up model: a 12 x 12 sheet of four 6 x 6 frames, "Viri_Stand" at the top left.
std::vector<SpriteRef> SmallModel() {
    // The frames share one image and have a pivot height of 0, which no expected skin pivot
    // equals, so a pivot copied from the model would be noticed.
    auto grey = std::make_shared<Image>(12, 12, Color32(128, 128, 128, 255));
    std::vector<SpriteRef> sprites;
    const std::vector<std::pair<std::string, Engine::RectInt>> frames = {
        {"Viri_Stand", {0, 0, 6, 6}}, {"Viri_Walk_0", {6, 0, 6, 6}}, {"Viri_Walk_1", {0, 6, 6, 6}},
        {"Viri_Jump_0", {6, 6, 6, 6}}};
    for (const auto& [name, rect] : frames)
        sprites.push_back(Engine::Sprites::FromImage(grey, rect, {0.5f, 0}, 8, name));
    return sprites;
}

// A skin texture of the small model's size whose standing frame has its lowest visible pixel in
// the row-th row from the frame's bottom (0: none at all).
std::shared_ptr<Image> SkinWithLowestRow(int row) {
    auto image = std::make_shared<Image>(12, 12, kClear);
    // Rows are counted from the bottom but y from the top: row 1 is y 5, row 3 is y 3 and row 6 is
    // y 0.
    if (row > 0) image->SetPixel(2, 6 - row, kInk);   // the standing frame's rows are y 0..5
    // This pixel lies in the bottom row of "Viri_Jump_0". If the search looked beyond the standing
    // frame, row 0 would find it and not give the pivot of 1.
    image->SetPixel(8, 11, kInk);                     // the other frames do not count
    return image;
}

TEST(HeroSpriteSheet, TheStandingFramesLowestVisibleRowGivesThePivot) {
    const HeroSpriteSheetUtils utils(SmallModel());
    struct Case {
        int row;
        float pivot;
    };
    // (4 + k) / 12 for the k-th row from the bottom; a frame with nothing visible gives 1.
    const Case cases[] = {{1, 5.0f / 12}, {3, 7.0f / 12}, {6, 10.0f / 12}, {0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const auto texture = SkinWithLowestRow(c.row);
        EXPECT_FLOAT_EQ(utils.CalculateVerticalPivot(*texture), c.pivot);
        EXPECT_EQ(utils.CalculatePivot(*texture), (Engine::Vec2{0.5f, c.pivot}));
    }
}

TEST(HeroSpriteSheet, EverySpriteCutFromATextureSharesItsPivotAndHasItsModelRectangleAndName) {
    const HeroSpriteSheetUtils utils(SmallModel());
    const auto texture = SkinWithLowestRow(3);
    const SpriteDictionary sheet = utils.CreateSpriteSheet(texture);
    ASSERT_EQ(sheet.size(), 4u);
    for (const auto& [name, rect] : utils.Rects()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sheet.count(name));
        const SpriteRef& sprite = sheet.at(name);
        EXPECT_EQ(sprite->name, name);
        EXPECT_EQ(sprite->rect, rect);
        // The sprites refer to the given texture itself; no copy is cut out for each frame.
        EXPECT_EQ(sprite->texture, texture);
        EXPECT_EQ(sprite->pivot, (Engine::Vec2{0.5f, 7.0f / 12})) << "the standing frame's pivot for all";
        EXPECT_EQ(sprite->pixelsPerUnit, 8);
    }
    // Sprite pixels are counted from the frame's own corner: (2, 5) in the frame at (6, 6) is (8,
    // 11) in the sheet, the pixel SkinWithLowestRow sets in every texture.
    EXPECT_EQ(sheet.at("Viri_Jump_0")->PixelAt(2, 5), kInk);
}

TEST(HeroSpriteSheet, AModelSpriteOfANameSeenBeforeReplacesTheEarlierOne) {
    std::vector<SpriteRef> model = SmallModel();
    auto other = std::make_shared<Image>(12, 12, Color32(1, 2, 3, 255));
    // The rectangle differs from the first "Viri_Walk_0" at {6, 0, 6, 6}, so the checks can tell
    // which of the two was kept.
    model.push_back(Engine::Sprites::FromImage(other, {3, 3, 6, 6}, {0.5f, 0}, 8, "Viri_Walk_0"));
    const HeroSpriteSheetUtils utils(model);
    ASSERT_EQ(utils.Rects().size(), 4u) << "one entry per name, in the order first seen";
    // The replacement takes over the earlier entry's place at index 1 and is not moved to the end.
    EXPECT_EQ(utils.Rects()[1].first, "Viri_Walk_0");
    EXPECT_EQ(utils.Rects()[1].second, (Engine::RectInt{3, 3, 6, 6}));
    EXPECT_EQ(utils.PlaceholderSpriteSheet.at("Viri_Walk_0"), model.back());
}

TEST(HeroSpriteSheet, ATextureTooSmallForTheModelOrNoTextureIsRefused) {
    const HeroSpriteSheetUtils utils(SmallModel());
    // The lower frames reach down to y 11 and the right-hand ones to x 11, so 8 rows are too few
    // here and 6 columns too few in the next line. Either dimension alone is enough for a refusal.
    EXPECT_THROW(utils.CreateSpriteSheet(std::make_shared<Image>(12, 8, kInk)), std::invalid_argument);
    EXPECT_THROW(utils.CreateSpriteSheet(std::make_shared<Image>(6, 12, kInk)), std::invalid_argument);
    EXPECT_THROW(utils.CreateSpriteSheet(nullptr), std::invalid_argument);
}

TEST(HeroSpriteSheet, AModelWithoutSpritesOrWithoutTheStandingFrameIsAnError) {
    EXPECT_THROW(HeroSpriteSheetUtils({}), std::invalid_argument);
    std::vector<SpriteRef> model = SmallModel();
    // The first sprite is "Viri_Stand", the frame the pivot is measured on; the three that remain
    // are not enough for a model.
    model.erase(model.begin());
    // The braces matter: with round brackets the statement would declare a new variable called
    // model instead of constructing from the existing one.
    EXPECT_THROW(HeroSpriteSheetUtils{model}, std::invalid_argument);
}

// --- the shipped model and skin sheets ---

class ShippedSheets : public SkinsTests::SkinsFixture {};

TEST_F(ShippedSheets, TheModelSheetNamesEveryFrameOfTheHeroAndEveryBuiltInSkinHasThemAll) {
    const HeroSpriteSheetUtils& utils = HeroSpriteSheetUtils::Instance();
    ASSERT_TRUE(utils.PlaceholderSpriteSheet.count("Viri_Stand"));
    // A lower bound keeps the loops below from passing on a sheet that loaded almost nothing.
    EXPECT_GT(utils.Rects().size(), 20u);
    for (const char* skin : {"Normal", "Bald", "Placeholder", "Flattened"}) {
        SCOPED_TRACE(skin);
        const SpriteDictionary sprites = HeroSpriteSheetUtils::LoadSheets(std::string("Sprites/Skins/Hero/") + skin);
        // Equal sizes together with the name checks below mean that a skin has exactly the model's
        // names, none missing and none extra.
        ASSERT_EQ(sprites.size(), utils.PlaceholderSpriteSheet.size());
        for (const auto& [name, rect] : utils.Rects()) {
            // This must stop the test on a missing name, because at() in the next line would
            // throw.
            ASSERT_TRUE(sprites.count(name)) << name;
            EXPECT_EQ(sprites.at(name)->rect, rect) << name;
        }
    }
    // An unknown folder gives an empty dictionary and no exception, so callers have to check for
    // emptiness.
    EXPECT_TRUE(HeroSpriteSheetUtils::LoadSheets("Sprites/Skins/Hero/NoSuchSkin").empty());
}

TEST_F(ShippedSheets, AUserMadeSkinsTextureSmallerThanTheModelLeavesItOnThePlaceholder) {
    auto mods = std::make_shared<SkinsTests::ScriptedMods>();
    UseMods(mods);
    UseModSkins();
    Skins();
    auto item = SkinsTests::ScriptedMods::Item(30);
    SkinsTests::ScriptedMods::Answer(mods->publishedQueries, {item});
    SkinsTests::ScriptedMods::Answer(mods->installedQueries, {});
    Skins().Set(SkinDataInfo(SkinSourceType::Created, 30));
    // The texture arrives after the skin has been chosen. CreateSpriteSheet throws for a size like
    // 8 x 8, but here the refusal must end in a warning and the placeholder sprites, with no
    // exception reaching the caller.
    item->spritesheetTex = Texture2D(std::make_shared<Image>(8, 8, kInk));
    EXPECT_EQ(*Skins().Current().Sprites(), HeroSpriteSheetUtils::Instance().PlaceholderSpriteSheet);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "keeps the placeholder"));
}

// --- dressing the hero ---

class Dressing : public SkinsTests::SkinsFixture {
protected:
    void SetUp() override { UseStandardSkins(); }
    /// An object whose renderer shows a sprite by name, and its skin component.
    SkinComponent* Dressed(const SpriteRef& shown) {
        Engine::SceneObject* o = world->CreateObject("Hero Art");
        world->BeginBatch();
        renderer = o->AddComponent<Engine::SpriteRenderer>();
        renderer->sprite = shown;
        image = o->AddComponent<Engine::UIImage>();
        image->sprite = shown;
        auto* skin = o->AddComponent<SkinComponent>();
        // The null entry comes first, so the component has to skip it and still dress the renderer
        // behind it.
        skin->skinnedSpriteRenderers = {nullptr, renderer};
        skin->skinnedImages = {image};
        world->EndBatch();
        return skin;
    }
    // Makes a plain sprite that belongs to no skin; its name alone decides what it is replaced
    // with.
    static SpriteRef Named(const std::string& name) {
        return Engine::Sprites::Solid(16, 16, Color32(1, 1, 1, 255), {0.5f, 0}, name);
    }
    /// The sprite of that name of the skin worn now.
    SpriteRef Worn(const std::string& name) { return Skins().Current().Sprites()->at(name); }
    // Both pointers are set by Dressed and belong to the world's object, so they are null until a
    // test has called it.
    Engine::SpriteRenderer* renderer = nullptr;
    Engine::UIImage* image = nullptr;
};

TEST_F(Dressing, AShownSpriteBecomesTheCurrentSkinsSpriteOfItsNameAfterTheLateStep) {
    Skins().Set(HeroSkinTypes::Bald);
    Dressed(Named("Viri_Walk_1"));
    Step();
    ASSERT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Bald);
    EXPECT_EQ(renderer->sprite, Worn("Viri_Walk_1"));
    EXPECT_EQ(image->sprite, Worn("Viri_Walk_1"));
    // The animation moves on to another frame: that one is dressed too.
    renderer->sprite = Named("Viri_Stand");
    Step();
    EXPECT_EQ(renderer->sprite, Worn("Viri_Stand"));
}

TEST_F(Dressing, ALaterSkinChangeIsFollowed) {
    Dressed(Named("Viri_Stand"));
    Step();
    const SpriteRef normal = Worn("Viri_Stand");
    EXPECT_EQ(renderer->sprite, normal);
    Skins().Set(HeroSkinTypes::Plumber);
    Step();
    // Guards the next check: if both skins shared this sprite, a component that ignored the change
    // would pass as well.
    EXPECT_NE(Worn("Viri_Stand"), normal);
    EXPECT_EQ(renderer->sprite, Worn("Viri_Stand"))
        << "the skin's own sprite carries the name it replaces, so it is swapped again";
}

TEST_F(Dressing, ASpriteTheSkinLacksIsKeptWithAWarningEveryFrame) {
    const SpriteRef odd = Named("Sword_Slash");
    Dressed(odd);
    Step(2);
    EXPECT_EQ(renderer->sprite, odd);
    EXPECT_EQ(image->sprite, odd);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Sprite Sword_Slash was not found in character skin"));
    // The sprite stays unmatched and is looked up again in each frame, so 2 frames times 2 targets
    // gives 4 warnings.
    EXPECT_EQ(console.Count("Sprite Sword_Slash was not found in character skin"), 4u)
        << "the renderer's and the image's, in each of two frames";
}

TEST_F(Dressing, WithNoSkinKnownEverySpriteIsLeftAlone) {
    // Takes the place of the standard service from SetUp, and must come before the component is
    // made and first steps.
    Core::Provide<IHeroSkinsService>([] { return std::make_shared<RunTests::NullHeroSkins>(); });
    const SpriteRef shown = Named("Viri_Stand");
    SkinComponent* skin = Dressed(shown);
    Step(2);
    EXPECT_FALSE(skin->HeroSkinDictionary().has_value());
    EXPECT_EQ(renderer->sprite, shown);
    // Having no dictionary is a different case from a dictionary that lacks the name: nothing is
    // looked up, so nothing is warned about.
    EXPECT_FALSE(console.Contains("was not found in character skin"));
}

}  // namespace
