#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ContainerTestFixture.hpp"
#include "engine/localization/Localization.hpp"
#include "services/container/Core.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/localization/LocalizationLexProvider.hpp"

namespace LocalizationTests {

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

/// English and Japanese tables: character names, renames, the text parameters, two endings, an
/// item and a room; the term "only/english" exists in English alone.
inline const char* kEnglish =
    "parameters/characternames/hero = Lonk\n"
    "parameters/characternames/princess = Ysolde\n"
    "parameters/characternames/villain = Morvath\n"
    "parameters/lonkrenames/bald = {0} the Bald\n"
    "parameters/lonkrenames/hugger = Sir Huggington\n"
    "parameters/itemnames/typicalfood = pizza\n"
    "parameters/developers/quessan = Quessan\n"
    "parameters/devresponsibility/sequel = sequel\n"
    "parameters/devresponsibility/feedingcats = feedingcats\n"
    "parameters/devresponsibility/installingmallware = installingmallware\n"
    "endings/7/title = Hot Feet\n"
    "endings/7/narration = Lava is warm.\n"
    "endings/7/hint = Floors glow.\n"
    "endings/7/nextintro = Thicker boots.\n"
    "items/phishingrod = Fishing Rod\n"
    "rooms/village = Nettle Village\n"
    "only/english = Only in English\n"
    "greeting = Hello {[HERO_NAME]}\n";

inline const char* kJapanese =
    "parameters/characternames/hero = ロンク\n"
    "parameters/characternames/princess = イゾルデ\n"
    "parameters/characternames/villain = モルヴァス\n"
    "parameters/lonkrenames/bald = ハゲの{0}\n"
    "parameters/lonkrenames/hugger = ハグ卿\n"
    "parameters/itemnames/typicalfood = ピザ\n"
    "parameters/developers/quessan = ケサン\n"
    "parameters/devresponsibility/sequel = 続編\n"
    "parameters/devresponsibility/feedingcats = 猫の餌\n"
    "parameters/devresponsibility/installingmallware = ソフト\n"
    "endings/7/title = 熱い足\n"
    "endings/7/narration = 溶岩は暖かい。\n"
    "endings/7/hint = 床が光る。\n"
    "endings/7/nextintro = 厚いブーツ。\n"
    "items/phishingrod = 釣り竿\n"
    "rooms/village = イラクサ村\n"
    "greeting = こんにちは{[HERO_NAME]}\n";

/// A headless world over a fresh container, a memory main database and localization tables
/// written to a temporary folder (English first, then Japanese, unless a test writes others).
class LocalizationFixture : public ServicesTest::ServicesFixture {
protected:
    LocalizationFixture() {
        ProvideLog();
        Brem::Core::Provide<Brem::Services::IDataBase>([db = db] { return db; });
        WriteTables("en = English\nja = 日本語\n");
    }
    ~LocalizationFixture() override {
        // Services and components hold the tables and listen to them: they go first.
        Brem::Core::Reset();
        world.reset();
    }

    void WriteTables(const std::string& languages) {
        tablesDir = TempDir() / "Localization";
        std::filesystem::create_directories(tablesDir);
        WriteText(tablesDir / "languages.txt", languages);
        WriteText(tablesDir / "en.txt", kEnglish);
        WriteText(tablesDir / "ja.txt", kJapanese);
        tables.SetSourceFolder(tablesDir);
    }

    /// The service, built by the container on first use like in the game.
    std::shared_ptr<Brem::Services::LocalizationLexProvider> ProvideLocalization() {
        auto service = std::make_shared<Brem::Services::LocalizationLexProvider>(tables);
        Brem::Core::Provide<Brem::Services::ILocalizationService>([service] { return service; });
        return service;
    }

    std::filesystem::path tablesDir;
    Engine::Localization tables{std::filesystem::path{}};
    std::shared_ptr<Brem::Services::MemoryDatabase> db = std::make_shared<Brem::Services::MemoryDatabase>();
};

}  // namespace LocalizationTests
