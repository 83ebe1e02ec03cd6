#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProcess.hpp"
#include "RouteList.hpp"
#include "app/TypeList.hpp"
#include "engine/FileSystem.hpp"
#include "engine/serialization/Resources.hpp"
#include "run/endings/EndingCatalogue.hpp"
#include "services/container/Core.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/database/SaveFileFormat.hpp"
#include "support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kRoutes = fs::path(PIXELRUN_TEST_SOURCE_DIR) / "routes";

/// What a route's file name says it ends in: `017.input` the ending numbered 17 in the ending
/// scene, `proto-3.input` the prototype's ending 3.
struct RouteName {
    bool prototype = false;
    int number = 0;
};

std::optional<RouteName> ParseRouteName(const std::string& file) {
    std::string stem = fs::path(file).stem().string();
    RouteName name;
    if (stem.starts_with("proto-")) {
        name.prototype = true;
        stem = stem.substr(6);
    }
    if (stem.empty() || stem.size() > 4 ||
        !std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    name.number = std::stoi(stem);
    if (name.number < 1) return std::nullopt;
    return name;
}

std::vector<std::string> Routes() {
    std::vector<std::string> routes;
    for (const char* const* r = AppTests::RouteFiles; *r; ++r) routes.emplace_back(*r);
    return routes;
}

// The whole numbers of a saved list ("[22,5]").
std::vector<int> Numbers(const std::string& list) {
    std::vector<int> out;
    std::string digits;
    for (char c : list + ",") {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        else if (!digits.empty()) {
            out.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    return out;
}

// The numbers of the endings the log says its ending scenes showed, in their order.
std::vector<int> ShownEndings(const std::string& log, bool prototype) {
    const std::string mark =
        prototype ? "The prototype's ending scene shows ending " : "The ending scene shows ending ";
    std::vector<int> out;
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        size_t digit = at + mark.size();
        int number = 0;
        bool any = false;
        for (; digit < log.size() && std::isdigit(static_cast<unsigned char>(log[digit])); ++digit) {
            number = number * 10 + (log[digit] - '0');
            any = true;
        }
        if (any) out.push_back(number);
    }
    return out;
}

// Every route played in the game's executable, headless, from a fresh data folder: the game ends
// the run where the script's last line is, and by then the slot must hold the route's ending and
// the ending scene must have shown its number.
class RouteFixture : public TestSupport::EngineFixture {
protected:
    RouteFixture() {
        App::RegisterAllTypes();
        Engine::Resources::ClearCache();
        // The catalogue reports what it cannot read through the game's log.
        Brem::Core::Reset();
        auto log = std::make_shared<Brem::Services::EngineEditorLog>(Brem::Services::LogLevel::Warning);
        Brem::Core::Provide<Brem::Services::ILogService>([log] { return log; });
    }
    ~RouteFixture() override {
        Brem::Core::Reset();
        Engine::Resources::ClearCache();
    }

    /// Plays the script headless from a fresh data folder and checks the ending it must reach.
    void PlayToItsEnding(const fs::path& scriptFile, const RouteName& name);
};

class Route : public RouteFixture, public ::testing::WithParamInterface<std::string> {};

void RouteFixture::PlayToItsEnding(const fs::path& scriptFile, const RouteName& name) {
    const fs::path data = TempDir() / "data";
    const fs::path shot = TempDir() / "last.png";
    const AppTests::GameRun run =
        AppTests::RunGame({"--headless", "--input", scriptFile.string(), "--data-dir", data.string(),
                           "--screenshot", shot.string()},
                          {{"XDG_DATA_HOME", (TempDir() / "xdg").string()}, {"PIXELRUN_CONTENT_DIR", ""}}, TempDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The game's log goes to the terminal's error stream.
    EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(shot));

    // Each ending scene says in the log which ending it shows; a route of several runs meets
    // several, and ends in the last one.
    const std::string log = AppTests::GameLog(data);
    const std::vector<int> endingsShown = ShownEndings(log, name.prototype);
    const std::string logEnd = log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    ASSERT_FALSE(endingsShown.empty()) << "no ending scene; the log ends in: " << logEnd;
    EXPECT_EQ(endingsShown.back(), name.number) << "the last ending shown is the route's; the log ends in: " << logEnd;

    const auto bytes = Engine::FileSystem::ReadAllBytes(data / "data.sav");
    const auto entries = Brem::Services::SaveFileFormat::Decode(bytes);
    if (name.prototype) {
        const auto list = entries.find("db_Slot_0_unlockedProtoEndingsList");
        ASSERT_NE(list, entries.end()) << "the slot holds prototype endings";
        const std::vector<int> unlocked = Numbers(list->second);
        EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), name.number), unlocked.end()) << list->second;
    } else {
        const Brem::EndingCatalogue catalogue = Brem::EndingCatalogue::Load();
        const auto list = entries.find("db_Slot_0_unlockedEndingsList");
        ASSERT_NE(list, entries.end()) << "the slot holds endings";
        const std::vector<int> unlocked = Numbers(list->second);
        // Every ending the play showed is kept in the slot, the route's own among them.
        for (int number : endingsShown) {
            const Brem::EndingTypes ending = catalogue.At(number);
            ASSERT_NE(ending, Brem::EndingTypes::None) << "the catalogue has an ending " << number;
            EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), static_cast<int>(ending)), unlocked.end())
                << "ending " << number << " is not in the slot's endings: " << list->second;
        }
    }
}

TEST_P(Route, EndsInItsEndingShownInTheEndingSceneAndTheGameExitsCleanly) {
    const std::string file = GetParam();
    const std::optional<RouteName> name = ParseRouteName(file);
    ASSERT_TRUE(name) << file << ": a route is named NNN.input or proto-N.input after the ending it reaches";
    const std::string script = AppTests::ReadFile(kRoutes / file);
    {
        // It says how it goes before its first event.
        std::string first;
        for (size_t at = 0; at < script.size() && first.empty();) {
            size_t end = script.find('\n', at);
            if (end == std::string::npos) end = script.size();
            first = script.substr(at, end - at);
            first.erase(0, first.find_first_not_of(" \t\r"));
            at = end + 1;
        }
        EXPECT_TRUE(first.starts_with("#") && first.size() > 2) << file << " starts with a comment on how it goes";
    }

    PlayToItsEnding(kRoutes / file, *name);
}

// The same play on a gamepad instead of the keyboard: each key of a route becomes the pad button
// that does its job in the default layouts (Return and Z the bottom face button, X the left one,
// the arrows the d-pad), pushed through SDL's queue from the scripted controller.
class RouteOnAPad : public RouteFixture {
protected:
    static std::string OnAPad(const std::string& script) {
        const std::vector<std::pair<std::string, std::string>> buttons = {
            {"Return", "pad:a"},       {"Z", "pad:a"},        {"X", "pad:x"},       {"Left", "pad:dpleft"},
            {"Right", "pad:dpright"}, {"Up", "pad:dpup"}, {"Down", "pad:dpdown"}};
        std::string out;
        size_t at = 0;
        while (at < script.size()) {
            size_t end = script.find('\n', at);
            if (end == std::string::npos) end = script.size();
            std::string line = script.substr(at, end - at);
            at = end + 1;
            if (!line.empty() && line[0] != '#') {
                const size_t name = line.find(' ', line.find(' ') + 1) + 1;
                bool known = false;
                for (const auto& [key, pad] : buttons)
                    if (line.compare(name, std::string::npos, key) == 0) {
                        line = line.substr(0, name) + pad;
                        known = true;
                    }
                EXPECT_TRUE(known) << line;
            }
            out += line + "\n";
        }
        return out;
    }
};

TEST_F(RouteOnAPad, AKeyboardRoutePlayedWithTheControllerReachesTheSameEnding) {
    for (const char* file : {"001.input", "009.input"}) {
        SCOPED_TRACE(file);
        const fs::path script = TempDir() / file;
        {
            std::ofstream out(script, std::ios::binary);
            out << OnAPad(AppTests::ReadFile(kRoutes / file));
        }
        const std::string padScript = AppTests::ReadFile(script);
        ASSERT_EQ(padScript.find("down Return"), std::string::npos);
        ASSERT_NE(padScript.find(" pad:a"), std::string::npos);
        PlayToItsEnding(script, *ParseRouteName(file));
        fs::remove_all(TempDir() / "data");
        fs::remove_all(TempDir() / "xdg");
    }
}

std::string RouteTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = fs::path(info.param).stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return "ending_" + n;
}

INSTANTIATE_TEST_SUITE_P(Routes, Route, ::testing::ValuesIn(Routes()), RouteTestName);

TEST(RouteFolder, EveryScriptThereIsARoute) {
    // A file that is no script would never be played: the build lists *.input files only.
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(kRoutes))
        if (entry.path().extension() != ".input" && entry.path().filename() != "README.md")
            strays.push_back(entry.path().filename().string());
    EXPECT_TRUE(strays.empty()) << strays.front();
    EXPECT_FALSE(Routes().empty());
}

}  // namespace
