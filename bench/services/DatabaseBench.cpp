// The cost of persisting a typical save (100 keys, about 20 KB of values) against the disk work
// alone: the same bytes written, flushed and renamed into place. The database's own work (JSON,
// Base64, the length prefix) should stay a small part of the whole.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/FileSystem.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/SaveFileFormat.hpp"

using namespace Brem::Services;
namespace fs = std::filesystem;

namespace {

fs::path Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("pixelrun-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(f);
        Engine::Console::SetEcho(false);
        return f;
    }();
    return folder;
}

// 100 entries of the kinds the game stores, about 20 KB in all.
void Fill(IDataBase& db) {
    for (int i = 0; i < 100; ++i) {
        const std::string id = "Slot_" + std::to_string(i % 9) + "_key" + std::to_string(i);
        switch (i % 4) {
            case 0: db.Set<int>(id, i * 1000); break;
            case 1: db.Set<float>(id, i * 0.25f); break;
            case 2: db.Set<std::string>(id, std::string(300, static_cast<char>('a' + i % 26)) + " ñ 日本"); break;
            default: {
                std::vector<int> endings;
                for (int e = 0; e < 60; ++e) endings.push_back(e * 3 + i);
                db.Set<std::vector<int>>(id, endings);
            }
        }
    }
}

void BM_PersistTypicalSave(benchmark::State& state) {
    BinaryFileDatabase db((Folder() / "data.sav").string(), false);
    Fill(db);
    int n = 0;
    for (auto _ : state) {
        db.Set<int>("counter", ++n);
        db.Persist();
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(Folder() / "data.sav"));
}
BENCHMARK(BM_PersistTypicalSave)->Unit(benchmark::kMicrosecond);

void BM_RawDurableWriteOfTheSameBytes(benchmark::State& state) {
    BinaryFileDatabase db((Folder() / "raw-source.sav").string(), false);
    Fill(db);
    const std::vector<std::uint8_t> bytes = SaveFileFormat::Encode(db.Cache().Bytes());
    for (auto _ : state) Engine::FileSystem::WriteDurable(Folder() / "raw.sav", bytes);
}
BENCHMARK(BM_RawDurableWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

/// The two side by side: a save and the raw durable write of its bytes taking turns, the least of
/// 200 rounds of each (the disk's own noise left out as far as it can be), and their ratio.
void BM_PersistBesideRawDurableWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BinaryFileDatabase db((Folder() / "side.sav").string(), false);
    Fill(db);
    const std::vector<std::uint8_t> bytes = SaveFileFormat::Encode(db.Cache().Bytes());
    double save = 1e9, raw = 1e9;
    int n = 0;
    for (auto _ : state) {
        for (int round = 0; round < 200; ++round) {
            auto start = Clock::now();
            db.Set<int>("counter", ++n);
            db.Persist();
            save = std::min(save, std::chrono::duration<double>(Clock::now() - start).count());
            start = Clock::now();
            Engine::FileSystem::WriteDurable(Folder() / "side-raw.sav", bytes);
            raw = std::min(raw, std::chrono::duration<double>(Clock::now() - start).count());
        }
    }
    state.counters["save_us"] = save * 1e6;
    state.counters["raw_us"] = raw * 1e6;
    state.counters["ratio"] = save / raw;
}
BENCHMARK(BM_PersistBesideRawDurableWrite)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EncodeTypicalSave(benchmark::State& state) {
    BinaryFileDatabase db((Folder() / "encode.sav").string(), false);
    Fill(db);
    for (auto _ : state) benchmark::DoNotOptimize(SaveFileFormat::Encode(db.Cache().Bytes()));
}
BENCHMARK(BM_EncodeTypicalSave)->Unit(benchmark::kMicrosecond);

void BM_OpenTypicalSave(benchmark::State& state) {
    {
        BinaryFileDatabase db((Folder() / "open.sav").string(), false);
        Fill(db);
        db.Save();
    }
    for (auto _ : state) {
        BinaryFileDatabase db((Folder() / "open.sav").string(), false);
        benchmark::DoNotOptimize(db.Cache().Data().size());
    }
}
BENCHMARK(BM_OpenTypicalSave)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    return 0;
}
