/*
 * Sets sprite fields of a component from JSON, directly or through a scene, and checks the
 * sprites, the text written back and the messages for bad input. Every test works in a temporary
 * content folder holding a small sheet whose pixels all differ, so a wrong rectangle shows up as a
 * wrong colour. Equal descriptions share a sprite through a cache, which is why the caches are
 * cleared before and after each test. Two kinds of failure are kept apart: a wrong description
 * throws and leaves the field alone, while an unreadable picture becomes a placeholder with a
 * warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

/// Holds sprites the way the engine's renderers and the game's components do.
class SpriteHolder : public Component {
public:
    SpriteRef sprite;
    // A list of the same kind of value; a message about one entry carries its index, as in
    // 'frames[1]'.
    std::vector<SpriteRef> frames;
};

// The sheet written for the tests: 4x2 pixels, each of its own colour.
Color32 SheetPixel(int x, int y) {
    // Pixel (2, 1) is (90, 120, 200). The largest values, 130 for x = 3 and 120 for y = 1, fit in
    // a byte, so the casts lose nothing.
    return {static_cast<uint8_t>(40 * x + 10), static_cast<uint8_t>(100 * y + 20), 200, 255};
}

class SerializationSprite : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TypeRegistry::Component<SpriteHolder>("SpriteHolder")
            .Field("sprite", &SpriteHolder::sprite)
            .Field("frames", &SpriteHolder::frames);
        Application::SetContentPath(TempDir());
        std::filesystem::create_directories(TempDir() / "Sprites");
        Image sheet(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) sheet.SetPixel(x, y, SheetPixel(x, y));
        sheet.SavePng(TempDir() / "Sprites" / "Sheet.png");
        // Each test writes its own sheet under the same relative path, so a sprite cached earlier
        // must not be handed out for it.
        Resources::ClearCache();
        Sprites::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        Sprites::ClearCache();
        Application::SetContentPath({});
    }

    void WriteFile(const std::string& relative, const std::string& text) {
        std::filesystem::path file = TempDir() / relative;
        // An ofstream does not create folders, so the parent has to exist first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be read straight afterwards.
        std::ofstream(file) << text;
    }

    /// The error of setting the holder's sprite from `json`, or "" when it is accepted.
    static std::string SetError(SpriteHolder& holder, const std::string& json) {
        try {
            FieldAccess::SetJson(holder, "sprite", json);
        } catch (const SerializationError& e) { return e.what(); }
        return "";
    }
};

TEST_F(SerializationSprite, DescriptionsGiveTheirSprites) {
    struct Case {
        const char* json;
        int width, height;
        Vec2 pivot;
        float pixelsPerUnit;
        // Pixel (0, 0) of the sprite, counted from the corner of its rectangle: the rect [2, 1, 2,
        // 1] must give the sheet's pixel (2, 1).
        Color32 firstPixel;
        const char* name;
    };
    // Members left out take defaults: the whole image, a centred pivot, 8 pixels per unit and the
    // file's name without its extension. Colours are given from 0 to 1, so an alpha of 0.5 becomes
    // 127.5 and is rounded to 128.
    const Case cases[] = {
        {R"("Sprites/Sheet.png")", 4, 2, {0.5f, 0.5f}, 8, SheetPixel(0, 0), "Sheet"},
        {R"({"image": "Sprites/Sheet.png"})", 4, 2, {0.5f, 0.5f}, 8, SheetPixel(0, 0), "Sheet"},
        {R"({"image": "Sprites/Sheet.png", "rect": [2, 1, 2, 1], "pivot": [0.5, 0], "pixelsPerUnit": 16})",
         2,
         1,
         {0.5f, 0},
         16,
         SheetPixel(2, 1),
         "Sheet"},
        {R"({"image": "Sprites/Sheet.png", "rect": [1, 0, 1, 1], "name": "Viri_Stand"})", 1, 1, {0.5f, 0.5f}, 8,
         SheetPixel(1, 0), "Viri_Stand"},
        {R"({"solid": [1, 0, 0], "size": [3, 5]})", 3, 5, {0.5f, 0.5f}, 8, Color32(255, 0, 0, 255), "Solid"},
        {R"({"solid": [0, 0, 1, 0.5], "size": [1, 1], "pivot": [0, 1], "pixelsPerUnit": 1})",
         1,
         1,
         {0, 1},
         1,
         Color32(0, 0, 255, 128),
         "Solid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SpriteHolder holder;
        ASSERT_EQ(SetError(holder, c.json), "");
        ASSERT_TRUE(holder.sprite);
        EXPECT_EQ(holder.sprite->rect.width, c.width);
        EXPECT_EQ(holder.sprite->rect.height, c.height);
        EXPECT_EQ(holder.sprite->pivot, c.pivot);
        EXPECT_EQ(holder.sprite->pixelsPerUnit, c.pixelsPerUnit);
        EXPECT_EQ(holder.sprite->PixelAt(0, 0), c.firstPixel);
        EXPECT_EQ(holder.sprite->name, c.name);
        SpriteHolder again;
        // Goes through text and back. The result must be the shared sprite itself and not merely
        // an equal one.
        FieldAccess::SetJson(again, "sprite", FieldAccess::GetJson(holder, "sprite"));
        EXPECT_EQ(again.sprite, holder.sprite) << "the written text reads back as the same sprite";
    }
}

TEST_F(SerializationSprite, NullClearsTheSprite) {
    SpriteHolder holder;
    // Starts from a set sprite, because an empty field could not show that null clears it.
    holder.sprite = Sprites::Solid(1, 1, {});
    FieldAccess::SetJson(holder, "sprite", "null");
    EXPECT_FALSE(holder.sprite);
    EXPECT_EQ(FieldAccess::GetJson(holder, "sprite"), "null");
}

TEST_F(SerializationSprite, BadDescriptionsAreErrorsNamingTheFieldAndLeaveItAsItWas) {
    struct Case {
        const char* json;
        const char* error;
    };
    // A dotted name such as 'sprite.rect' points at the member at fault. The rect [3, 0, 2, 2]
    // would reach x = 5 in an image 4 wide. The height 4294967297 is 2^32 + 1, which would turn
    // into a valid 1 if it were cut to 32 bits before the check. Sizes 0 and 4097 lie just outside
    // the range of 1 to 4096.
    const Case cases[] = {
        {"5", "field 'sprite': expected null, the content path of an image or a sprite object, got an integer"},
        {R"("")", "field 'sprite': the content path of the image is empty"},
        {R"("../Sheet.png")", "field 'sprite': cannot load image '../Sheet.png'"},
        {R"({})", "field 'sprite': a sprite object has either \"image\" or \"solid\""},
        {R"({"image": "Sprites/Sheet.png", "solid": [1, 1, 1]})", "a sprite object has either \"image\" or \"solid\""},
        {R"({"image": 3})", "field 'sprite.image': expected the content path of an image, got an integer"},
        {R"({"image": "Sprites/Sheet.png", "size": [1, 1]})", "field 'sprite.size': not a member of an image sprite"},
        {R"({"image": "Sprites/Sheet.png", "name": ""})", "field 'sprite.name': a sprite's name is a non-empty string"},
        {R"({"image": "Sprites/Sheet.png", "name": 4})", "field 'sprite.name': a sprite's name is a non-empty string"},
        {R"({"solid": [1, 1, 1], "size": [1, 1], "name": "Box"})", "field 'sprite.name': not a member of a solid sprite"},
        {R"({"solid": [1, 1, 1], "size": [1, 1], "rect": [0, 0, 1, 1]})",
         "field 'sprite.rect': not a member of a solid sprite"},
        {R"({"image": "Sprites/Sheet.png", "rect": [3, 0, 2, 2]})",
         "field 'sprite.rect': the rectangle [3,0,2,2] is not inside the 4x2 image"},
        {R"({"image": "Sprites/Sheet.png", "rect": [0, 0, 0, 2]})", "is not inside the 4x2 image"},
        {R"({"image": "Sprites/Sheet.png", "rect": [-1, 0, 2, 2]})", "is not inside the 4x2 image"},
        {R"({"image": "Sprites/Sheet.png", "rect": [0, 0, 2]})",
         "field 'sprite.rect': expected [x, y, width, height] in whole pixels"},
        {R"({"image": "Sprites/Sheet.png", "rect": [0, 0, 2, 4294967297]})",
         "field 'sprite.rect': value 4294967297 is out of range"},
        {R"({"solid": [1, 1, 1]})", "field 'sprite': a solid sprite needs a \"size\""},
        {R"({"solid": "red", "size": [1, 1]})", "field 'sprite.solid': expected an array of 3 or 4 numbers"},
        {R"({"solid": [1, 1, 1], "size": [0, 4]})", "field 'sprite.size': each side is 1 to 4096 pixels"},
        {R"({"solid": [1, 1, 1], "size": [4097, 1]})", "each side is 1 to 4096 pixels"},
        {R"({"solid": [1, 1, 1], "size": [1.5, 2]})", "field 'sprite.size': expected [width, height] in whole pixels"},
        {R"({"solid": [1, 1, 1], "size": [1, 1], "pixelsPerUnit": 0})",
         "field 'sprite.pixelsPerUnit': must be a positive number"},
        {R"({"solid": [1, 1, 1], "size": [1, 1], "pivot": 0.5})",
         "field 'sprite.pivot': expected an array of 2 numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SpriteHolder holder;
        SpriteRef before = Sprites::Solid(1, 1, {});
        holder.sprite = before;
        // The streamed part is evaluated only when the check fails, so the field is normally set
        // just once per case.
        EXPECT_NE(SetError(holder, c.json).find(c.error), std::string::npos) << SetError(holder, c.json);
        // The description has to be checked completely before the field is assigned, or a late
        // error would leave a changed sprite behind.
        EXPECT_EQ(holder.sprite, before);
    }
}

TEST_F(SerializationSprite, EqualDescriptionsShareOneSpriteUntilTheCacheIsCleared) {
    SpriteHolder a, b, c;
    FieldAccess::SetJson(a, "frames",
                         R"(["Sprites/Sheet.png", {"solid": [1, 1, 1], "size": [2, 2]}, "Sprites/Sheet.png"])");
    ASSERT_EQ(a.frames.size(), 3u);
    EXPECT_EQ(a.frames[0], a.frames[2]);
    EXPECT_NE(a.frames[0], a.frames[1]);
    FieldAccess::SetJson(b, "sprite", R"({"solid": [1, 1, 1], "size": [2, 2]})");
    // Sharing reaches across components and across fields: a single sprite here matches an entry
    // of the other holder's list.
    EXPECT_EQ(b.sprite, a.frames[1]);

    // Clearing the resources is enough to have sprites read anew; Sprites::ClearCache is not
    // called here.
    Resources::ClearCache();
    FieldAccess::SetJson(c, "sprite", R"("Sprites/Sheet.png")");
    // The old sprite is still held in `a`, so the inequality cannot come out wrong through a
    // reused address.
    EXPECT_NE(c.sprite, a.frames[0]) << "read again after the cache is cleared";
    // Sprites still held keep the description they were read from.
    EXPECT_EQ(FieldAccess::GetJson(a, "frames"),
              R"(["Sprites/Sheet.png",{"solid":[1,1,1],"size":[2,2]},"Sprites/Sheet.png"])");
}

TEST_F(SerializationSprite, ASpriteMadeInCodeCannotBeWritten) {
    SpriteHolder holder;
    // This sprite did not come from a description, so there is no text that would read back as it.
    // Writing it throws, and the error names the sprite.
    holder.sprite = Sprites::Solid(2, 2, {255, 0, 0, 255}, {0.5f, 0.5f}, "Red");
    try {
        FieldAccess::GetJson(holder, "sprite");
        FAIL() << "written";
    } catch (const SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'sprite': the sprite 'Red' was made in code"), std::string::npos)
            << e.what();
    }
}

TEST_F(SerializationSprite, ScenesReadSpritesAndCopiesShareThem) {
    // The null entry must keep its place in the list, so two frames are expected and the second is
    // empty.
    WriteFile("Scenes/Sprites.json", R"({"objects": [
        {"name": "Hero", "components": [{"type": "SpriteHolder", "sprite": "Sprites/Sheet.png",
                                        "frames": [{"image": "Sprites/Sheet.png", "rect": [0, 0, 1, 1]}, null]}]}
    ]})");
    world->SetSceneSource(std::make_shared<JsonSceneSource>());
    world->LoadSceneImmediate("Scenes/Sprites");
    SceneObject* hero = world->Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* holder = hero->GetComponent<SpriteHolder>();
    ASSERT_TRUE(holder->sprite);
    ASSERT_EQ(holder->frames.size(), 2u);
    EXPECT_EQ(holder->frames[0]->rect, (RectInt{0, 0, 1, 1}));
    EXPECT_FALSE(holder->frames[1]);

    SceneObject* copy = Templates::Instantiate(*hero);
    // Copying an object copies its references to the sprites and does not create new pictures.
    EXPECT_EQ(copy->GetComponent<SpriteHolder>()->sprite, holder->sprite);
    EXPECT_EQ(copy->GetComponent<SpriteHolder>()->frames, holder->frames);
}

// A picture that cannot be read costs the picture: the object, the record or the scene that
// shows it is read all the same, with a placeholder as large as the part asked for, and a
// warning names the picture and where it was asked for, once.
TEST_F(SerializationSprite, APictureThatCannotBeReadIsAPlaceholderAndAWarningNamingIt) {
    // The file exists but does not hold an image, which is a different failure from the missing
    // file in the first case.
    WriteFile("Sprites/Damaged.png", "not a picture");
    // A proper PNG one pixel wider than the limit, so it is refused for its size and not for its
    // contents.
    Image(Image::MaxSide + 1, 1).SavePng(TempDir() / "Sprites" / "Huge.png");
    struct Case {
        const char* json;
        const char* picture;
        int width, height;
    };
    // With a rect the placeholder takes that size, here 3x5, although the picture's own size is
    // not known. Without one it is 8x8.
    const Case cases[] = {
        {R"("Sprites/Missing.png")", "Sprites/Missing.png", 8, 8},
        {R"({"image": "Sprites/Damaged.png", "rect": [2, 1, 3, 5]})", "Sprites/Damaged.png", 3, 5},
        {R"({"image": "Sprites/Huge.png"})", "Sprites/Huge.png", 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Warnings from the previous case would otherwise count towards this one.
        console.Clear();
        SpriteHolder holder;
        FieldAccess::SetJson(holder, "sprite", c.json);
        ASSERT_TRUE(holder.sprite);
        EXPECT_EQ(holder.sprite->rect.width, c.width);
        EXPECT_EQ(holder.sprite->rect.height, c.height);
        // Reads the texture at the rectangle's own corner, since a placeholder's rectangle need
        // not start at (0, 0).
        EXPECT_EQ(holder.sprite->texture->GetPixel(holder.sprite->rect.x, holder.sprite->rect.y),
                  (Color32{255, 0, 255, 255}));
        EXPECT_EQ(console.Count(std::string("cannot load image '") + c.picture + "'"), 1u);
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "a placeholder is drawn in its place"));
        SpriteHolder again;
        // Asks for the same description again through another field. The count stays at 1, so a
        // picture used in many places does not flood the console.
        FieldAccess::SetJson(again, "frames", std::string("[") + c.json + "]");
        EXPECT_EQ(console.Count(std::string("cannot load image '") + c.picture + "'"), 1u) << "told once";
    }
}

TEST_F(SerializationSprite, ASceneWithAPictureThatCannotBeReadIsBuiltAndNamesFileObjectAndField) {
    WriteFile("Scenes/BadSprite.json", R"({"objects": [
        {"name": "Hero", "components": [{"type": "SpriteHolder", "frames": ["Sprites/Sheet.png", "Sprites/Gone.png"]}]}
    ]})");
    world->SetSceneSource(std::make_shared<JsonSceneSource>());
    world->LoadSceneImmediate("Scenes/BadSprite");
    SceneObject* hero = world->Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* holder = hero->GetComponent<SpriteHolder>();
    // The unreadable entry is replaced and not dropped, so the frames after it would keep their
    // indices.
    ASSERT_EQ(holder->frames.size(), 2u);
    EXPECT_EQ(holder->frames[0]->rect, (RectInt{0, 0, 4, 2}));
    ASSERT_TRUE(holder->frames[1]);
    // Read through a scene, the warning carries the same trail of file, object, component and
    // field as an error would, but the scene is still built.
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "Scenes/BadSprite.json: object 'Hero': component 'SpriteHolder': field 'frames[1]': "
                                 "cannot load image 'Sprites/Gone.png'"));
}

}  // namespace
