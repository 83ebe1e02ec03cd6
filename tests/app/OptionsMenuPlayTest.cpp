#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.hpp"
#include "engine/FileSystem.hpp"
#include "services/database/SaveFileFormat.hpp"
#include "support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;

// The game's executable played with keys and a controller button through SDL's event queue,
// twice over one data folder, as a player changes the options, quits and starts again.
class OptionsMenuPlay : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        env["XDG_DATA_HOME"] = (TempDir() / "xdg").string();
        env["PIXELRUN_CONTENT_DIR"] = "";
    }

    /// In the test level: pause, choose Options (below Sound) in the pause menu, then in the options menu one
    /// step left on the music volume, one step right on the language, down to Apply and the
    /// controller's A button on it.
    static std::string Script() {
        std::ostringstream s;
        int frame = 60;
        auto press = [&](const std::string& key, int after = 12) {
            s << frame << " down " << key << "\n" << frame + 1 << " up " << key << "\n";
            frame += after;
        };
        press("P", 30);
        press("Down", 20);  // Sound
        press("Down", 20);  // Options
        press("Return", 40);  // the menu rises in 0.3 s, then the tab strip has the focus
        for (int i = 0; i < 5; ++i) press("Down");  // full screen .. music
        press("Left");
        for (int i = 0; i < 2; ++i) press("Down");  // effects, language
        press("Right", 30);
        press("Down");                               // the apply button
        press("pad:a", 40);
        return s.str();
    }

    AppTests::GameRun Play() {
        const fs::path script = TempDir() / "options.input";
        std::ofstream(script, std::ios::binary) << Script();
        return AppTests::RunGame({"--headless", "--test-level", "--data-dir", data.string(), "--input", script.string()},
                                 env, TempDir());
    }

    Brem::Services::DatabaseCache::Map Entries(const std::string& file) {
        return Brem::Services::SaveFileFormat::Decode(Engine::FileSystem::ReadAllBytes(data / file));
    }
    std::string Entry(const std::string& file, const std::string& key) {
        const auto entries = Entries(file);
        for (const auto& [k, v] : entries)
            if (k == key || k.ends_with("_" + key)) return v;
        std::string keys;
        for (const auto& [k, v] : entries) keys += k + " ";
        ADD_FAILURE() << key << " is not in " << file << ", which holds: " << keys;
        return {};
    }

    fs::path data = TempDir() / "data";
    std::map<std::string, std::string> env;
};

TEST_F(OptionsMenuPlay, TheMusicVolumeAndLanguageChosenInTheMenuAreKeptAcrossARestart) {
    AppTests::GameRun first = Play();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(Entry("options.sav", "options").find("\"musicVolumeLevel\":9"), std::string::npos)
        << Entry("options.sav", "options");
    EXPECT_EQ(Entry("data.sav", "language"), "\"es\"");

    // Started again, the same steps go on from what was kept: music 9 to 8, and the language
    // from the second of the two back to the first.
    AppTests::GameRun second = Play();
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(Entry("options.sav", "options").find("\"musicVolumeLevel\":8"), std::string::npos)
        << Entry("options.sav", "options");
    EXPECT_EQ(Entry("data.sav", "language"), "\"en\"");
}

}  // namespace
