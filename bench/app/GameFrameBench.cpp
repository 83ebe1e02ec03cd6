// Whole frames of the game as the executable runs it headless: every type registered, the
// project's physics settings, the game's systems, the start-up and then a shipped level (the test
// level, or the gameplay level with the run's director and hero), with the hero walking to and
// fro and jumping through the keyboard. The character engine's own frame, without a game around
// it, is in bench/character/CharacterFrameBench.cpp. A frame is measured drawn
// (as a frame that is shown or saved as a screenshot) and not drawn (a headless frame), each
// beside the 16.7 ms a frame has at 60 frames a second. 100 steady frames, drawn and not drawn,
// in the test level and in the run's level with its enemies, must make no heap allocation: those
// benchmarks fail when they make any.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "GameStart.hpp"
#include "engine/Input.hpp"
#include "engine/World.hpp"
#include "engine/render/RenderSystem.hpp"
#include "services/container/Core.hpp"
#include "support/AllocationCounter.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using BenchApp::FrameSeconds;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

/// The hero's keys in the test level (the run's level plays BenchApp::ShortWalkKeys), a cycle of
/// 240 frames: left for 120 frames with a jump held for 10 of them
/// and a punch (the walk ends against the wall of the test level), then right for 50 of the next
/// 120 with the same jump and punch. The walk stays clear of the first villager, who speaks to a hero within 4 units
/// of him (an event: a balloon opens, its text is looked up, which is no part of a steady frame).
constexpr int ScriptFrames = 240;
constexpr int RightLegFrames = 50;

/// The game with a level loaded, run headless. `drawn` makes every frame draw (as a
/// frame that is presented does); otherwise frames are drawn only when asked.
struct Game : BenchApp::StartedGame {
    int frame = 0;

    bool runLevel = false;  // the run's level: BenchApp::ShortWalkKeys

    explicit Game(bool drawn, const char* level = "Scenes/TestLevel")
        : StartedGame("pixelrun-bench-data"), runLevel(std::string(level) == "Scenes/Gameplay") {
        systems.render->drawWithoutPresenter = drawn;
        Enter(level);
        // Two cycles: every path of the script once, lazily made things exist, scratch space grown.
        Frames(2 * ScriptFrames);
    }

    void Frames(int n) {
        Engine::ScriptedInput& keys = systems.input->State().Script();
        for (int i = 0; i < n; ++i, ++frame) {
            if (runLevel) {
                BenchApp::ShortWalkKeys(keys, frame);
                world->Step(FrameSeconds);
                continue;
            }
            const int f = frame % ScriptFrames;
            const int g = f % (ScriptFrames / 2);
            if (f == 0) keys.ReleaseKey(Engine::KeyCode::RightArrow).PressKey(Engine::KeyCode::LeftArrow);
            if (f == ScriptFrames / 2)
                keys.ReleaseKey(Engine::KeyCode::LeftArrow).PressKey(Engine::KeyCode::RightArrow);
            if (f == ScriptFrames / 2 + RightLegFrames) keys.ReleaseKey(Engine::KeyCode::RightArrow);
            if (g == 40) keys.PressKey(Engine::KeyCode::Z);
            if (g == 50) keys.ReleaseKey(Engine::KeyCode::Z);
            if (g == 90) keys.PressKey(Engine::KeyCode::X);
            if (g == 93) keys.ReleaseKey(Engine::KeyCode::X);
            world->Step(FrameSeconds);
        }
    }
};

/// One frame of a level. "of_16.7ms" is its share of a 60 Hz frame.
void Frame(benchmark::State& state, bool drawn, const char* level = "Scenes/TestLevel") {
    Game game(drawn, level);
    const auto start = Clock::now();
    for (auto _ : state) game.Frames(1);
    const std::chrono::duration<double> took = Clock::now() - start;
    const double perFrame = took.count() / static_cast<double>(state.iterations());
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["of_16.7ms_pct"] = 100.0 * perFrame / FrameBudgetSeconds;
}
void BM_TestLevelFrameDrawn(benchmark::State& state) { Frame(state, true); }
void BM_TestLevelFrameNotDrawn(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BM_TestLevelFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TestLevelFrameNotDrawn)->Unit(benchmark::kMicrosecond);
// The run's level: the walk stays between the start and the pool, so the run goes on.
void BM_GameplayLevelFrameNotDrawn(benchmark::State& state) { Frame(state, false, "Scenes/Gameplay"); }
BENCHMARK(BM_GameplayLevelFrameNotDrawn)->Unit(benchmark::kMicrosecond);

/// 100 steady frames of the whole game per iteration, counting every heap allocation. Any
/// allocation fails the benchmark.
void SteadyFrames(benchmark::State& state, bool drawn, const char* level = "Scenes/TestLevel") {
    Game game(drawn, level);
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
        message = "steady frames of the game allocated on the heap: " +
                  std::to_string(static_cast<double>(made) / static_cast<double>(state.iterations())) +
                  " allocations per 100 frames";
        state.SkipWithError(message.c_str());
    }
}
void BM_SteadyGameFramesAllocateNothingDrawn(benchmark::State& state) { SteadyFrames(state, true); }
void BM_SteadyGameFramesAllocateNothingNotDrawn(benchmark::State& state) { SteadyFrames(state, false); }
BENCHMARK(BM_SteadyGameFramesAllocateNothingDrawn)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_SteadyGameFramesAllocateNothingNotDrawn)->Unit(benchmark::kMillisecond)->Iterations(12);
// The run's level with its enemies, drawn: the hero walks, jumps and punches there too.
void BM_SteadyGameplayFramesAllocateNothingDrawn(benchmark::State& state) {
    SteadyFrames(state, true, "Scenes/Gameplay");
}
BENCHMARK(BM_SteadyGameplayFramesAllocateNothingDrawn)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
