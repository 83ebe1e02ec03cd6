// Cost of a localized text that does not change, looked up every frame: the term lookup and the
// parameter pass that puts the hero's name in. Once warm neither may allocate; the counter
// reports allocations per iteration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/localization/Localization.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "services/contracts/Pending.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/localization/GlobalLocalizationParameters.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/localization/LocalizationParametersProvider.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "support/AllocationCounter.hpp"

using BenchSupport::ReportAllocations;

namespace {

using namespace Brem;
using namespace Brem::Services;

// Writes a tiny language folder, builds the real localization services over it, then times the
// same lookup again and again into one reused string. The block inside gives the tables, the
// services and the world a shorter life than the folder, which is removed only after they are
// gone.
void BM_LocalizedTextWithHeroName(benchmark::State& state) {
    Engine::Console::SetEcho(false);
    const auto folder = std::filesystem::temp_directory_path() / "pixelrun-localization-bench";
    std::filesystem::create_directories(folder);
    // Each temporary stream closes at the end of its own statement, so both files are complete on
    // disk before the tables are built from the folder.
    std::ofstream(folder / "languages.txt") << "en = English\n";
    std::ofstream(folder / "en.txt") << "parameters/characternames/hero = Lonk\n"
                                        "greeting = Hello {[HERO_NAME]}, the village awaits\n";
    // Clears the container first, so that no service left by other code in the binary can answer
    // in place of the ones provided below.
    Core::Reset();
    {
        Engine::Localization tables(folder);
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Warning);
        auto db = std::make_shared<MemoryDatabase>();
        Core::Provide<ILogService>([log] { return log; });
        Core::Provide<IDataBase>([db] { return db; });
        Core::Provide<ISaveSlotService>([db] { return std::make_shared<SaveSlotProvider>(db); });
        auto lex = std::make_shared<LocalizationLexProvider>(tables);
        Core::Provide<ILocalizationService>([lex] { return lex; });
        Core::Provide<ILocalizationParametersService>(
            [] { return std::make_shared<LocalizationParametersProvider>(); });
        Core::Provide<IKilledDevsService>([] { return std::make_shared<DummyKilledDevsProvider>(); });
        Core::Provide<ICardGameCampaignService>([] { return std::make_shared<DummyCardGameCampaignProvider>(); });
        Engine::World world;
        world.CreateObject("Parameters")->AddComponent<GlobalLocalizationParameters>();

        std::string text;
        // The untimed call lets the string grow to its final length and the services do their
        // first-use work, neither of which belongs to the steady state.
        lex->GetLocalizedString("greeting", {}, text);  // warm
        // Proves that the timed path really substitutes the parameter: {[HERO_NAME]} has to come
        // out as Lonk, the hero term in en.txt. On a mismatch the timed loop runs no iterations.
        if (text != "Hello Lonk, the village awaits") state.SkipWithError("unexpected text");
        // Read after the warm call and right before the loop, so setup allocations stay out of the
        // difference.
        long before = BenchSupport::Allocations();
        for (auto _ : state) {
            lex->GetLocalizedString("greeting", {}, text);
            benchmark::DoNotOptimize(text.data());
        }
        ReportAllocations(state, before);
        // Runs while the tables are still in scope, because the provider registered above holds a
        // lookup object built on them.
        Core::Reset();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LocalizedTextWithHeroName);

}  // namespace

BENCHMARK_MAIN();
