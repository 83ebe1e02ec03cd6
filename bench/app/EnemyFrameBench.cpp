// Whole frames of the shipped gameplay level as the executable runs it headless, with its
// enemies' yard filled to a given number of enemies (the four kinds in turn: walker, bat,
// spitter, brute), while the hero (out of bed) walks to and fro, jumps and punches near the start
// through the keyboard. The
// enemies patrol, fly, watch and look about: each runs its decisions, movement, ground and side
// rays, boxes and animation every frame. Measured: a frame with 50 and with 200 enemies, the cost
// of one enemy more (from the two, in the same run), the trigger pass alone with 50, 100 and 200
// enemies (its share of a 60 Hz frame and how it grows: the slope of a log-log fit, 1 for a cost
// per enemy that stays flat), and 100 steady frames with 200 enemies while the hero walks, jumps
// and punches, which must make no heap allocation (that benchmark fails when they make any). At 200 the yard is
// crowded (four enemies to a unit), so an enemy's rays pass more of the others' boxes:
// the cost of one enemy grows with the crowd.
#include <benchmark/benchmark.h>

#include <array>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "GameStart.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "kit/enemies/Enemy.hpp"
#include "services/container/Core.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Timing.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using BenchApp::FrameSeconds;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

/// The hero's keys: BenchApp::ShortWalkKeys, a cycle of 240 frames near the start (far from the
/// enemies).
constexpr int ScriptFrames = 240;

/// The yard beyond the cliff (past its shrine and stone blocks), where the enemies stand: from
/// x0 to x1 on the ground.
constexpr float YardFrom = 126;
constexpr float YardTo = 172;
constexpr std::array<const char*, 4> Kinds{"Enemies/Walker", "Enemies/Bat", "Enemies/Spitter", "Enemies/Brute"};

/// The game with the gameplay level loaded and `enemies` enemies in it, run headless and drawn
/// only when asked (as a headless run is).
struct Game : BenchApp::StartedGame {
    int frame = 0;

    explicit Game(int enemies) : StartedGame("pixelrun-bench-data") {
        Enter("Scenes/Gameplay");
        Engine::SceneObject* yard = world->Find("Enemies");
        if (!yard) throw std::runtime_error("the gameplay level has no enemies");
        const int shipped = static_cast<int>(yard->GetTransform().ChildCount());
        const int added = enemies - shipped;
        for (int i = 0; i < added; ++i) {
            const float x = YardFrom + (YardTo - YardFrom) * (static_cast<float>(i) + 0.5f) / static_cast<float>(added);
            // Bats at heights of one to six units above the ground, the rest on it.
            const float y = (i % 4 == 1) ? 2.5f + static_cast<float>(i % 5) : 0.0f;
            Engine::SceneObject* e = Engine::Templates::Instantiate(Kinds[static_cast<size_t>(i) % Kinds.size()],
                                                                    &yard->GetTransform(), {x, y, 0});
            if (!e || !e->GetComponent<Stridekit::Enemy>()) throw std::runtime_error("an enemy template failed");
        }
        // Two cycles: every path of the script once, lazily made things exist, scratch space grown.
        Frames(2 * ScriptFrames);
    }

    void Frames(int n) {
        Engine::ScriptedInput& keys = systems.input->State().Script();
        for (int i = 0; i < n; ++i, ++frame) {
            BenchApp::ShortWalkKeys(keys, frame);
            world->Step(FrameSeconds);
        }
    }
};

/// One frame of the level with range(0) enemies. "of_16.7ms" is its share of a 60 Hz frame.
void BM_GameplayLevelFrameWithEnemies(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    const auto start = Clock::now();
    for (auto _ : state) game.Frames(1);
    const std::chrono::duration<double> took = Clock::now() - start;
    const double perFrame = took.count() / static_cast<double>(state.iterations());
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["of_16.7ms_pct"] = 100.0 * perFrame / FrameBudgetSeconds;
}
BENCHMARK(BM_GameplayLevelFrameWithEnemies)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

/// The cost of one enemy more: the frames of 50 and of 200 enemies timed one after the other,
/// their difference shared among the 150 enemies between them.
void BM_CostPerEnemy(benchmark::State& state) {
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        {
            Game game(50);
            few = BenchSupport::SecondsPerCall([&] { game.Frames(1); }, 0.5);
        }
        {
            Game game(200);
            many = BenchSupport::SecondsPerCall([&] { game.Frames(1); }, 0.5);
        }
    }
    const double perEnemy = (many - few) / 150.0;
    state.counters["frame_50_us"] = few * 1e6;
    state.counters["frame_200_us"] = many * 1e6;
    state.counters["per_enemy_us"] = perEnemy * 1e6;
    state.counters["per_enemy_of_16.7ms_pct"] = 100.0 * perEnemy / FrameBudgetSeconds;
}
BENCHMARK(BM_CostPerEnemy)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The trigger pass of the level with 50, 100 and 200 enemies, each the least of many short
/// rounds (a round: a frame of the game, then the pass alone 20 times), so that other work on
/// the machine is left out. The slope of log(cost) over log(enemies) is 1 when each enemy costs
/// the same however many there are.
void BM_TriggerPassWithEnemies(benchmark::State& state) {
    constexpr std::array<int, 3> counts{50, 100, 200};
    std::array<double, 3> least{};
    for (auto _ : state) {
        for (size_t k = 0; k < counts.size(); ++k) {
            Game game(counts[k]);
            Engine::PhysicsSystem& physics = *game.systems.physics;
            double best = 1e9;
            for (int round = 0; round < 200; ++round) {
                game.Frames(1);
                const auto start = Clock::now();
                for (int i = 0; i < 20; ++i) physics.TriggerPass();
                const std::chrono::duration<double> took = Clock::now() - start;
                best = std::min(best, took.count() / 20.0);
            }
            least[k] = best;
        }
    }
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t k = 0; k < counts.size(); ++k) {
        const double x = std::log(static_cast<double>(counts[k])), y = std::log(least[k]);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double n = static_cast<double>(counts.size());
    state.counters["pass_50_us"] = least[0] * 1e6;
    state.counters["pass_200_us"] = least[2] * 1e6;
    state.counters["pass_50_of_16.7ms_pct"] = 100.0 * least[0] / FrameBudgetSeconds;
    state.counters["pass_200_of_16.7ms_pct"] = 100.0 * least[2] / FrameBudgetSeconds;
    state.counters["loglog_slope"] = (n * sxy - sx * sy) / (n * sxx - sx * sx);
}
BENCHMARK(BM_TriggerPassWithEnemies)->Unit(benchmark::kMillisecond)->Iterations(1);

/// 100 steady frames with range(0) enemies per iteration, counting every heap allocation. Any
/// allocation fails the benchmark.
void BM_SteadyEnemyFramesAllocateNothing(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    long made = 0;
    for (auto _ : state) {
        const long before = BenchSupport::Allocations();
        game.Frames(100);
        made += BenchSupport::Allocations() - before;
    }
    state.counters["allocs/100frames"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    if (made != 0) {
        // The message is read after this function returns.
        static std::string message;
        message = "steady frames with enemies allocated on the heap: " +
                  std::to_string(static_cast<double>(made) / static_cast<double>(state.iterations())) +
                  " allocations per 100 frames";
        state.SkipWithError(message.c_str());
    }
}
BENCHMARK(BM_SteadyEnemyFramesAllocateNothing)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
