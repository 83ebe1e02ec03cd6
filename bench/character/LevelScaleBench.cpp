// How a frame grows with the level: characters carrying a trigger hurt box, like the hero, from
// 10 to 1,000 at the same density (each has the same stretch of floor, so each meets as many
// others), and static colliders from 100 to 10,000 under ten walking characters. Each figure is
// taken beside the small case in the same run: "x_at_10" is the cost per character against the
// level of 10 (the least of rounds taken in turn), "x_at_100" the frame against the level of 100
// static colliders, next to "log_ratio" (how much a logarithmic cost would have grown). Last, a frame of a level with 100
// characters, 50 with hurt boxes, on 10,000 static colliders, beside the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "WalkingCharacters.hpp"
#include "character/CharacterTypes.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "support/AllocationCounter.hpp"

namespace {

using namespace Stridekit;
using namespace BenchWalkers;
using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int HurtBoxLayer = 12;  // not seen by the characters' rays, which see layer 0
/// Floor each character has to itself: the density is the same at every count.
constexpr float FloorPerCharacter = 2.0f;

struct LevelShape {
    int characters = 10;
    int hurtBoxes = 10;    // the first this many characters carry one
    int statics = 0;       // static colliders beyond the floor and the walls
    float floorWidth = 0;  // 0: FloorPerCharacter for each character
};

/// A floor with walls at its ends, `statics` unit tiles laid out as ledges above it (rows 3 apart
/// with gaps, as far along as the floor goes), and walking characters spread along the floor,
/// each 1 wide and 2 tall with the hero's walk and variable jump; those with a hurt box carry it
/// as the hero does, a trigger box on a child object that every other hurt box may touch.
struct Level {
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();

    explicit Level(const LevelShape& shape) {
        Engine::Console::SetEcho(false);
        RegisterCharacterTypes();
        Engine::World& w = *world;
        const float width =
            shape.floorWidth > 0 ? shape.floorWidth : FloorPerCharacter * static_cast<float>(shape.characters);
        Box(w, {0, -2}, {width, 4});
        Box(w, {-width / 2 - 0.5f, 6}, {1, 16});
        Box(w, {width / 2 + 0.5f, 6}, {1, 16});
        const int perRow = std::max(1, static_cast<int>(width / 2));
        for (int i = 0; i < shape.statics; ++i) {
            const float x = -width / 2 + 1 + 2.0f * static_cast<float>(i % perRow);
            const float y = 4.5f + 3.0f * static_cast<float>(i / perRow);
            Box(w, {x, y}, {1, 0.5f});
        }

        auto* script = w.CreateObject("Script")->AddComponent<WalkScript>();
        for (int i = 0; i < shape.characters; ++i) {
            const float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(shape.characters);
            auto* input = w.CreateObject("Input")->AddComponent<AutomaticInput>();
            Engine::SceneObject* o = w.CreateObject("Hero");
            o->GetTransform().SetPosition({x, 0, 0});
            w.BeginBatch();
            auto* c = o->AddComponent<Character>();
            Equip(*c, input);
            if (i < shape.hurtBoxes) {
                o->AddComponent<CharacterHealth>();
                Engine::SceneObject* hurt = w.CreateObject("HurtBox", &o->GetTransform());
                hurt->SetLayer(HurtBoxLayer);
                auto* box = hurt->AddComponent<Engine::BoxCollider2D>();
                box->SetIsTrigger(true);
                box->SetSize({0.7f, 1.7f});
                box->SetOffset({0, 0.9f});
                hurt->AddComponent<CharacterHurtBox>();
            }
            w.EndBatch();
            script->walkers.push_back({input, (i * 37) % ScriptFrames});
        }
        // Two whole cycles: every path of the script once and the characters in their steady walk.
        Frames(2 * ScriptFrames);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(FrameSeconds);
    }
    /// Mean seconds of one frame over `frames` frames.
    double SecondsPerFrame(int frames) {
        const auto start = Clock::now();
        Frames(frames);
        const std::chrono::duration<double> took = Clock::now() - start;
        return took.count() / frames;
    }
};

/// Cost per character of a level of `shape.characters` against the same level of 10, each the
/// least of many short rounds (2,000 character frames, a few milliseconds) taken in turn: on a
/// shared machine other jobs come and go and slow a round of either, the large level most (its
/// state lives in the cache the machine shares), and the least of each is the figure the level
/// itself gives. Short rounds spread over a second find the quiet moments that long ones miss.
void PerCharacterAgainstTen(benchmark::State& state, LevelShape shape, bool withHurtBoxes) {
    const int n = shape.characters;
    double perCharacter = 0;
    Level level(shape);
    {
        long before = BenchSupport::Allocations();
        const auto start = Clock::now();
        for (auto _ : state) level.Frames(1);
        const std::chrono::duration<double> took = Clock::now() - start;
        if (withHurtBoxes) BenchSupport::ReportAllocations(state, before);
        perCharacter = took.count() / (static_cast<double>(state.iterations()) * n);
    }
    Level small({10, withHurtBoxes ? 10 : 0, 0, 0});
    constexpr int Rounds = 200;
    constexpr int CharacterFramesPerRound = 2000;
    double least = 1e9, leastSmall = 1e9;
    for (int r = 0; r < Rounds; ++r) {
        least = std::min(least, level.SecondsPerFrame(std::max(1, CharacterFramesPerRound / n)) / n);
        leastSmall = std::min(leastSmall, small.SecondsPerFrame(CharacterFramesPerRound / 10) / 10);
    }
    state.counters["per_character_us"] = perCharacter * 1e6;
    state.counters["least_us"] = least * 1e6;
    state.counters["least_at_10_us"] = leastSmall * 1e6;
    state.counters["x_at_10"] = least / leastSmall;
}

/// Frames of N characters with hurt boxes; "per_character_us" is the frame shared among them.
void BM_CharactersWithHurtBoxes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PerCharacterAgainstTen(state, {n, n, 0, 0}, true);
}
BENCHMARK(BM_CharactersWithHurtBoxes)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// The same characters without hurt boxes: what the hurt boxes add to a character's frame.
void BM_CharactersWithoutHurtBoxes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PerCharacterAgainstTen(state, {n, 0, 0, 0}, false);
}
BENCHMARK(BM_CharactersWithoutHurtBoxes)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Frames of ten walking characters over N static colliders on the same floor.
void BM_StaticColliders(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    constexpr float floor = 400;  // long enough for 10,000 ledges in rows of 200
    double perFrame = 0;
    {
        Level level({10, 0, n, floor});
        long before = BenchSupport::Allocations();
        const auto start = Clock::now();
        for (auto _ : state) level.Frames(1);
        const std::chrono::duration<double> took = Clock::now() - start;
        BenchSupport::ReportAllocations(state, before);
        perFrame = took.count() / static_cast<double>(state.iterations());
    }
    Level small({10, 0, 100, floor});
    const double smallPerFrame = small.SecondsPerFrame(2 * ScriptFrames);
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["at_100_us"] = smallPerFrame * 1e6;
    state.counters["x_at_100"] = perFrame / smallPerFrame;
    state.counters["log_ratio"] = std::log(static_cast<double>(n)) / std::log(100.0);
}
BENCHMARK(BM_StaticColliders)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// A big level: 100 characters, 50 with hurt boxes, on 10,000 static colliders.
void BM_BigLevelFrame(benchmark::State& state) {
    Level level({100, 50, 10000, 0});
    long before = BenchSupport::Allocations();
    const auto start = Clock::now();
    for (auto _ : state) level.Frames(1);
    const std::chrono::duration<double> took = Clock::now() - start;
    BenchSupport::ReportAllocations(state, before);
    const double perFrame = took.count() / static_cast<double>(state.iterations());
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["of_16.7ms_pct"] = 100.0 * perFrame * 60.0;
}
BENCHMARK(BM_BigLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
