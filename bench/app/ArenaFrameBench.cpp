// Whole frames of the shipped gameplay level as the executable runs it headless, with the dark
// arena's minion room at its spawn cap: the edition's rule is replaced by the cap of 20 minions
// alive, the hero is put in the room (its entrance switches the spawners on), the two spawners
// fill it, and every minion (a kit enemy pacing its spot, with its box, its corpse spawner and its
// attack box) walks the room's floor, out of reach of the hero by the entrance. Measured: one frame
// at the cap, and its share of a 60 Hz frame; the benchmark fails when the room never reaches the
// cap.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "GameStart.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/ArenaZoneSpawningBehaviourData.hpp"
#include "world/arena/ArenaSpawnRules.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using BenchApp::FrameSeconds;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;
constexpr int Cap = 20;

struct Game : BenchApp::StartedGame {
    Game() : StartedGame("pixelrun-bench-arena-data") {
        auto rule = std::make_shared<Brem::Services::ArenaZoneSpawningBehaviourData>();
        rule->spawningBehaviour = Brem::Services::GameplayArenaZoneSpawningType::MaxEnemies;
        rule->maxEnemiesAlive = Cap;
        Brem::Core::Provide<Brem::Services::IGameplayArenaSpawnBehaviour>(
            [rule]() -> std::shared_ptr<Brem::Services::IGameplayArenaSpawnBehaviour> {
                return std::make_shared<Brem::Services::MaxEnemiesGameplayArenaSpawn>(rule);
            });
        Enter("Scenes/Gameplay");
        // The hero in the room, past its entrance, which switches the spawners on.
        if (Brem::Hero* hero = Brem::Hero::Instance()) hero->GetTransform().SetPosition({729, 0.1f, 0});
        for (int i = 0; i < 10; ++i) world->Step(FrameSeconds);
        if (Brem::Hero* hero = Brem::Hero::Instance()) hero->GetTransform().SetPosition({731, 0.1f, 0});
        auto arena = Brem::Core::Get<Brem::GameplayArenaZoneService>();
        for (int i = 0; i < 60 * 30 && arena->EnemiesAlive() < Cap; ++i) world->Step(FrameSeconds);
        if (arena->EnemiesAlive() < Cap) throw std::runtime_error("the arena never reached its cap");
        // A second more at the cap: the last minions land on the floor.
        for (int i = 0; i < 60; ++i) world->Step(FrameSeconds);
    }
};

/// One frame of the level with the minion room at its cap. "of_16.7ms" is its share of a 60 Hz
/// frame.
void BM_GameplayLevelFrameWithTheArenaAtItsCap(benchmark::State& state) {
    Game game;
    const auto start = Clock::now();
    for (auto _ : state) game.world->Step(FrameSeconds);
    const std::chrono::duration<double> took = Clock::now() - start;
    const double perFrame = took.count() / static_cast<double>(state.iterations());
    state.counters["minions"] = Brem::Core::Get<Brem::GameplayArenaZoneService>()->EnemiesAlive();
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["of_16.7ms_pct"] = 100.0 * perFrame / FrameBudgetSeconds;
    if (perFrame > FrameBudgetSeconds) state.SkipWithError("a frame at the cap is over the 60 Hz budget");
}
BENCHMARK(BM_GameplayLevelFrameWithTheArenaAtItsCap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
