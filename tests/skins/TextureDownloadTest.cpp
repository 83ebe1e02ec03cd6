/*
 * Tests how textures are loaded, from an HTTP server inside the test process and from local
 * folders, and how a loaded sheet becomes the hero's sprites. A test sets the server's reply for a
 * path, starts a load and plays frames until a promise settles, a console text appears or a sprite
 * callback fires. Loads never block, so nothing may be read from them before that wait. The
 * timeout is static state of TextureUtils, changed by the fixture and put back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "HeroSkinsFixture.hpp"
#include "LocalHttpServer.hpp"
#include "ScriptedMods.hpp"
#include "skins/mods/CharacterModItem.hpp"
#include "skins/mods/TextureUtils.hpp"
#include "skins/skins/HeroSpriteSheetUtils.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using SkinsTests::LocalHttpServer;
using SkinsTests::RejectionOf;
using SkinsTests::ScriptedMods;

/// A content service whose items fetch their own textures when asked, as a real one does.
class DownloadingMods : public ScriptedMods {
public:
    // The base class does its own handling first, then the item starts to fetch its files, so
    // selecting a skin leads to real requests to the local server.
    void Download(const std::shared_ptr<CharacterModItem>& item) override {
        ScriptedMods::Download(item);
        item->RetrieveTextures();
    }
};

class TextureDownload : public SkinsTests::SkinsFixture {
protected:
    // Half a second keeps the test with the silent server short. The setting is shared by the
    // whole process, so the destructor sets it to 30 seconds again.
    TextureDownload() { TextureUtils::SetTimeoutSeconds(0.5); }
    ~TextureDownload() override { TextureUtils::SetTimeoutSeconds(30.0); }

    /// The bytes of a PNG picture of one colour.
    std::string Png(int width, int height, Engine::Color32 colour = {30, 160, 90}) {
        // The counter gives each picture a file of its own, so one call does not overwrite the
        // picture of another. The file is read back in binary mode, since newline translation
        // would damage the bytes on some platforms.
        const auto file = TempDir() / ("picture" + std::to_string(++pictures) + ".png");
        Engine::Image(width, height, colour).SavePng(file);
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // 64 by 224 is the layout accepted for a character sheet. The refusal test below uses other
    // sizes on purpose.
    std::string Sheet(Engine::Color32 colour = {30, 160, 90}) { return Png(64, 224, colour); }

    /// Plays frames until the promise settles (the server answers from its own thread).
    template <class T> void Settle(const Engine::Promise<T>& promise) {
        // The bound gives up after at least 3000 * 2 ms = 6 seconds, well beyond the half-second
        // timeout. A promise may still be pending on return, so callers check its state
        // themselves.
        for (int i = 0; i < 3000 && promise.IsPending(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    /// Plays frames until the console shows the text.
    void SettleUntil(const std::string& text) {
        for (int i = 0; i < 3000 && !console.Contains(text); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LocalHttpServer server;
    int pictures = 0;
};

TEST_F(TextureDownload, TheSameAddressWithTheCacheOnIsRequestedOnce) {
    server.Set("/a.png", {200, Png(8, 8)});
    const auto first = TextureUtils::LoadTexture(server.Url("/a.png"), true);
    Settle(first);
    ASSERT_TRUE(first.IsResolved()) << first.ErrorText();
    EXPECT_EQ(first.Value()->Width(), 8);
    const auto second = TextureUtils::LoadTexture(server.Url("/a.png"), true);
    // No frame is played for the second load, so it has to be resolved on return. It gives the
    // very same image object, and the server has seen one request.
    ASSERT_TRUE(second.IsResolved()) << "a cached picture is given at once";
    EXPECT_EQ(second.Value(), first.Value());
    EXPECT_EQ(server.Requests("/a.png"), 1);
    // The request headers tell HTTP caches on the way not to answer with a stored copy. They are
    // sent although the program's own texture cache is on for this load.
    EXPECT_NE(server.LastRequest().find("Cache-Control: max-age=0, no-cache, no-store"), std::string::npos);
    EXPECT_NE(server.LastRequest().find("Pragma: no-cache"), std::string::npos);
}

TEST_F(TextureDownload, TheCacheOffRequestsAgainAndAShownTextureOutlivesTheNewOne) {
    server.Set("/b.png", {200, Png(8, 8, {255, 0, 0})});
    const auto first = TextureUtils::LoadTexture(server.Url("/b.png"), false);
    Settle(first);
    ASSERT_TRUE(first.IsResolved()) << first.ErrorText();
    // The sprite is built on the image of the first load and must keep its red pixels when the
    // same address is loaded again, so a new download makes a new image and does not write into
    // the old one.
    const Engine::SpriteRef direct = Engine::Sprites::FromImage(first.Value());

    server.Set("/b.png", {200, Png(8, 8, {0, 0, 255})});
    const auto again = TextureUtils::LoadTexture(server.Url("/b.png"), false);
    Settle(again);
    ASSERT_TRUE(again.IsResolved()) << again.ErrorText();
    EXPECT_EQ(server.Requests("/b.png"), 2);
    EXPECT_EQ(direct->texture->GetPixel(3, 3), Engine::Color32(255, 0, 0)) << "the shown picture is intact";
    // A load with the cache off skips the lookup but still stores its result: this one is resolved
    // at once and has the blue of the second download.
    const auto cached = TextureUtils::LoadTexture(server.Url("/b.png"), true);
    ASSERT_TRUE(cached.IsResolved());
    EXPECT_EQ(cached.Value()->GetPixel(3, 3), Engine::Color32(0, 0, 255)) << "the cache holds the newer one";
}

TEST_F(TextureDownload, BadDownloadsAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        const char* reason;
    };
    // The oversized body is one byte above the limit and is not a PNG picture either. The reason
    // expected is its size, so the size has to be checked before the content.
    const std::vector<Case> cases = {
        {"not-a-picture", {200, "<html>hello</html>"}, "is not a PNG picture"},
        {"too-many-bytes", {200, std::string(TextureUtils::MaxTextureBytes + 1, 'x')}, "larger than"},
        {"server-error", {404, "gone"}, "404"},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("/") + c.name;
        server.Set(path, c.reply);
        const auto loaded = TextureUtils::LoadTexture(server.Url(path), true);
        Settle(loaded);
        EXPECT_NE(RejectionOf(loaded).find(c.reason), std::string::npos) << c.name << ": " << RejectionOf(loaded);
    }
}

TEST_F(TextureDownload, ASheetOfAnotherLayoutIsRefusedAndTheSkinKeepsThePlaceholder) {
    // The wide picture has the same number of pixels as a valid sheet, 224 * 64 = 64 * 224, so
    // width and height must be compared separately. The item adds /Character.png to its folder
    // address by itself.
    for (auto [name, body] : {std::pair{"small", Png(32, 32)}, std::pair{"wide", Png(224, 64)}}) {
        server.Set(std::string("/skins/") + name + "/Character.png", {200, body});
        auto item = ScriptedMods::Item(5);
        item->contentFolderPath = server.Url(std::string("/skins/") + name);
        item->RetrieveTextures();
        // RetrieveTextures returns no promise here, so the console message is the sign that the
        // load has ended.
        SettleUntil("Sprite sheet refused from");
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Sprite sheet refused from")) << name;
        EXPECT_EQ(item->spritesheetTex.Value(), nullptr) << name;
        // Without this the second pass would find the message of the first and pass without
        // waiting for its own.
        console.Clear();
    }
}

TEST_F(TextureDownload, ASlowServerNeverHoldsTheFrameAndEndsInAWarning) {
    // The last field makes the server hold its answer back, so only the timeout can end this load.
    server.Set("/slow/Character.png", {200, "", true});
    auto item = ScriptedMods::Item(6);
    item->contentFolderPath = server.Url("/slow");
    item->RetrieveTextures();
    Step(5);  // frames go on while the server says nothing
    EXPECT_FALSE(console.Contains("Sprite sheet not loaded"));
    SettleUntil("Sprite sheet not loaded from");
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Sprite sheet not loaded from " + server.Url("/slow")));
    EXPECT_EQ(item->spritesheetTex.Value(), nullptr);
}

TEST_F(TextureDownload, AUserMadeSkinsDownloadedSheetDressesTheHero) {
    // The service and the mod skins are set up before the first call to Skins, which sends the
    // collection queries. Answer then replies to those queries, so swapping these steps would
    // leave it nothing to reply to.
    auto mods = std::make_shared<DownloadingMods>();
    UseMods(mods);
    UseModSkins();
    Skins();  // the service asks the content service for its collections
    server.Set("/items/40/Character.png", {200, Sheet({250, 200, 20})});
    server.Set("/items/40/preview.png", {200, Png(20, 20)});
    auto item = ScriptedMods::Item(40);
    item->contentFolderPath = server.Url("/items/40");
    item->previewImagePath = server.Url("/items/40/preview.png");
    ScriptedMods::Answer(mods->publishedQueries, {item});
    ScriptedMods::Answer(mods->installedQueries, {});
    Skins().Set(SkinDataInfo(SkinSourceType::Created, 40));
    EXPECT_EQ(*Skins().Current().Sprites(), HeroSpriteSheetUtils::Instance().PlaceholderSpriteSheet) << "the placeholder while the sheet loads";

    SpriteDictionary dressed;
    // No frame is played between choosing the skin and adding this listener, so the arrival of the
    // sheet cannot be missed. The dictionary is copied to outlive the callback.
    Skins().AddOnSpritesChange([&](const SpriteDictionary& sprites) { dressed = sprites; });
    for (int i = 0; i < 3000 && dressed.empty(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The loop above also ends when its bound runs out, leaving the dictionary empty. The
    // assertion stops the test there, before at would throw.
    ASSERT_TRUE(dressed.count("Viri_Stand"));
    EXPECT_EQ(dressed.at("Viri_Stand")->PixelAt(0, 0), Engine::Color32(250, 200, 20));
    EXPECT_NE(item->previewTex.Value(), nullptr);
}

TEST_F(TextureDownload, ALocalSheetIsReadFromTheItemsFolder) {
    const auto folder = TempDir() / "item";
    std::filesystem::create_directories(folder);
    Engine::Image(64, 224, {1, 2, 3}).SavePng(folder / "Character.png");
    auto item = ScriptedMods::Item(7);
    // A plain folder path takes the place of the server address, and the same call reads
    // Character.png from disk.
    item->contentFolderPath = folder.string();
    item->RetrieveTextures();
    // The local sheet may also need some frames, so up to ten are played.
    for (int i = 0; i < 10 && !item->spritesheetTex.Value(); ++i) Step();
    ASSERT_NE(item->spritesheetTex.Value(), nullptr);
    EXPECT_EQ(item->spritesheetTex.Value()->GetPixel(0, 0), Engine::Color32(1, 2, 3));

    // A folder that does not exist gives the same warning as a failed download, within one frame.
    auto missing = ScriptedMods::Item(8);
    missing->contentFolderPath = (TempDir() / "nothing").string();
    missing->RetrieveTextures();
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Sprite sheet not loaded from"));
}

}  // namespace
