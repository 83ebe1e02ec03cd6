#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "GameProcess.hpp"
#include "engine/FileSystem.hpp"
#include "engine/render/Image.hpp"
#include "services/database/SaveFileFormat.hpp"
#include "support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kRoutes = fs::path(PIXELRUN_TEST_SOURCE_DIR) / "routes";

std::uint32_t Key(Engine::Color32 c) { return (c.r << 16) | (c.g << 8) | c.b; }

/// The opaque colours of a picture.
std::set<std::uint32_t> Colours(const Engine::Image& image) {
    std::set<std::uint32_t> out;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.GetPixel(x, y).a == 255) out.insert(Key(image.GetPixel(x, y)));
    return out;
}

// The game's executable from a fresh data folder: a first play reaches the bomb's ending, which
// unlocks the bald skin; started again, the game opens in the gallery, where the player opens the
// skin selector, puts the bald skin on with the arrow key, closes it and starts the next run.
class SkinSelectionPlay : public TestSupport::EngineFixture {
protected:
    AppTests::GameRun Play(const fs::path& script, const std::string& frames = {}) {
        std::vector<std::string> args = {"--headless", "--input", script.string(), "--data-dir", data.string(),
                                         "--screenshot", shot.string()};
        if (!frames.empty()) args.insert(args.end(), {"--frames", frames});
        return AppTests::RunGame(args, {{"XDG_DATA_HOME", (TempDir() / "xdg").string()}, {"PIXELRUN_CONTENT_DIR", ""}},
                                 TempDir());
    }
    static std::string GalleryScript() {
        std::ostringstream s;
        s << "# The skin selector from the gallery, then the next run.\n";
        auto press = [&](int frame, const char* key) { s << frame << " down " << key << "\n" << frame + 1 << " up " << key << "\n"; };
        // The title (the first screens were answered by the first launch): its prompt, then the
        // first slot, which has an ending and so opens the gallery, where Play is selected:
        // right twice to the skins' button.
        press(100, "Return");
        press(160, "Return");
        press(500, "Right");
        press(515, "Right");
        press(530, "Return");
        press(560, "Right");
        // Closing the selector gives the focus back to the skins' button: left twice to Play.
        press(620, "Escape");
        press(670, "Left");
        press(685, "Left");
        press(700, "Return");
        // Return now and then until the opening text is written and the hero gets up.
        for (int f = 800; f < 1200; f += 20) press(f, "Return");
        return s.str();
    }
    std::string Entry(const std::string& key) {
        const auto entries = Brem::Services::SaveFileFormat::Decode(Engine::FileSystem::ReadAllBytes(data / "data.sav"));
        for (const auto& [k, v] : entries)
            if (k.ends_with("_" + key)) return v;
        return {};
    }

    fs::path data = TempDir() / "data";
    fs::path shot = TempDir() / "shot.png";
};

TEST_F(SkinSelectionPlay, ASkinUnlockedByAnEndingAndChosenInTheGalleryIsWornInTheNextRun) {
    const AppTests::GameRun ending = Play(kRoutes / "012.input");
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    ASSERT_NE(AppTests::GameLog(data).find("The ending scene shows ending 12/"), std::string::npos);

    const fs::path gallery = TempDir() / "gallery.input";
    std::ofstream(gallery, std::ios::binary) << GalleryScript();
    const AppTests::GameRun run = Play(gallery, "1400");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = AppTests::GameLog(data);
    EXPECT_NE(log.find("E_SkinSelectionOpened"), std::string::npos);
    EXPECT_NE(log.find("E_SkinSelectionClosed"), std::string::npos);
    EXPECT_EQ(Entry("heroSkinSelected"), "1") << "the bald skin is kept in the slot";
    EXPECT_EQ(Entry("heroSkinSource"), "0");

    // The hero of the new run is drawn in the bald skin's own colours (a picture of the normal
    // hero has none of them).
    const Engine::Image picture = Engine::Image::Load(shot);
    const std::set<std::uint32_t> bald = Colours(Engine::Image::Load(fs::path(PIXELRUN_CONTENT_DIR) / "Sprites/Skins/Hero/Bald/Hero.png"));
    const std::set<std::uint32_t> normal = Colours(Engine::Image::Load(fs::path(PIXELRUN_CONTENT_DIR) / "Sprites/Skins/Hero/Normal/Hero.png"));
    int baldOnly = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint32_t c = Key(picture.GetPixel(x, y));
            if (bald.count(c) && !normal.count(c)) ++baldOnly;
        }
    EXPECT_GT(baldOnly, 20) << "the bald hero is in the picture";
}

}  // namespace
