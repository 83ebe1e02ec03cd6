// The cost of the run's memory on a full slot (all 101 endings unlocked, hints, milestones,
// secondary goals): loading the slot (every service that keeps per-slot state reloads) and
// persisting it after a run, beside the disk work alone: the same bytes written, flushed and
// renamed into place.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/Console.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/FileSystem.hpp"
#include "engine/World.hpp"
#include "run/RunTypes.hpp"
#include "run/endings/EndingData.hpp"
#include "run/optional/OptionalProgressionProvider.hpp"
#include "run/progression/KilledDevsProvider.hpp"
#include "run/progression/ProgressionProvider.hpp"
#include "run/session/SessionProvider.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/SaveFileFormat.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/log/EngineEditorLog.hpp"

using namespace Brem;
using namespace Brem::Services;
namespace fs = std::filesystem;

namespace {

// The folder is made on the first call and kept in a static, so each later call in the process
// returns the same path; the random suffix keeps two runs at the same time from writing over each
// other's files. Console echo is switched off in the same one-time step, so it stays off from the
// first use of the folder onwards.
fs::path Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("pixelrun-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(f);
        Engine::Console::SetEcho(false);
        return f;
    }();
    return folder;
}

/// The run's services over data.sav, with slot 0 played to the end.
struct FullSlot {
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    std::shared_ptr<BinaryFileDatabase> db;

    // Benchmarks build a slot per call, and the library may call one several times with growing
    // iteration counts, so the constructor first clears the services left in Core. The data.sav
    // path is the same each time. The order matters: types are registered and the services
    // provided before the first Get asks for one.
    FullSlot() {
        Core::Reset();
        Engine::RegisterEngineTypes();
        RegisterRunTypes();
        // The shipped editions log from warnings up.
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Warning);
        // The log, the event bus and the database are built here and captured, so their factories
        // hand out the same object on every call; the factories further down build theirs when
        // called.
        Core::Provide<ILogService>([log] { return log; });
        auto bus = std::make_shared<EventProvider>();
        Core::Provide<IEventService>([bus] { return bus; });
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
        db = std::make_shared<BinaryFileDatabase>((Folder() / "data.sav").string(), false);
        Core::Provide<IDataBase>([d = db] { return d; });
        Core::Provide<ISaveSlotService>([d = db] { return std::make_shared<SaveSlotProvider>(d); });
        Core::Provide<IAchievementService>([] { return std::make_shared<DummyAchievementsProvider>(); });
        Core::Provide<IProgressionService>([] { return std::make_shared<ProgressionProvider>(); });
        Core::Provide<IOptionalProgressionService>([] { return std::make_shared<OptionalProgressionProvider>(); });
        Core::Provide<ISessionService>([] { return std::make_shared<SessionProvider>(); });
        Core::Provide<IKilledDevsService>([] { return std::make_shared<KilledDevsProvider>(); });

        auto progression = Core::Get<IProgressionService>();
        // The result is dropped: the call only resolves the session service before any progress is
        // recorded below.
        Core::Get<ISessionService>();
        Core::Get<IKilledDevsService>()->Report(Developer::Ferrow);
        // The loop walks the service's own list, so an ending added to the data is unlocked here
        // too.
        for (const auto& record : progression->GetAllEndings()) progression->UnlockEnding(record->endingType);
        for (int hint = 0; hint < 30; ++hint) progression->CollectHint(hint);
        for (MilestoneTypes m : EnumUtils<MilestoneTypes>::Values()) progression->UnlockMilestone(m);
        progression->SetTimeAttack(true);
        progression->AddTimePlaying(3600);
        for (const char* id : {"HUG_THE_MIMIC", "CHICKEN_TO_THE_BARN", "TOWER_ROOFTOP"})
            Core::Get<IOptionalProgressionService>()->Unlock(id);
        // Writes the filled slot before any timing starts, so the first measured iteration does
        // not carry the setup's changes.
        db->Persist();
    }
    // The body runs before the members are destroyed, so Core is reset while the world and this
    // slot's hold on the database still exist.
    ~FullSlot() { Core::Reset(); }
};

void BM_SlotLoadWithEveryEndingUnlocked(benchmark::State& state) {
    FullSlot slot;
    auto slots = Core::Get<ISaveSlotService>();
    // Slot 0 is set again and again with no other slot between, so the figure relies on
    // SetCurrentSlot reloading even when the number is unchanged.
    for (auto _ : state) slots->SetCurrentSlot(0);
    state.counters["endings"] = Core::Get<IProgressionService>()->UnlockedEndingsCount();
}
BENCHMARK(BM_SlotLoadWithEveryEndingUnlocked)->Unit(benchmark::kMicrosecond);

void BM_PersistSlotWithEveryEndingUnlocked(benchmark::State& state) {
    FullSlot slot;
    auto progression = Core::Get<IProgressionService>();
    for (auto _ : state) {
        // A run ends in an ending reached before: the last run's ending is written again.
        progression->UnlockEnding(EndingTypes::FallIntoLava);
        // The unlock above is timed together with this write.
        slot.db->Persist();
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(Folder() / "data.sav"));
}
BENCHMARK(BM_PersistSlotWithEveryEndingUnlocked)->Unit(benchmark::kMicrosecond);

void BM_RawDurableWriteOfTheSameBytes(benchmark::State& state) {
    FullSlot slot;
    // Encoded once, ahead of the loop, so only the write is timed; it goes to raw.sav and leaves
    // data.sav alone.
    const std::vector<std::uint8_t> bytes = SaveFileFormat::Encode(slot.db->Cache().Bytes());
    for (auto _ : state) Engine::FileSystem::WriteDurable(Folder() / "raw.sav", bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RawDurableWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN so the folder can be deleted after the last benchmark,
// when the slots, being locals, are gone.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // With the error code overload a failed delete does not throw, and the exit code stays 0. If
    // no benchmark ran, this call creates the folder and removes it at once.
    fs::remove_all(Folder(), ec);
    return 0;
}
