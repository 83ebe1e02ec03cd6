// Whole frames of 1, 10 and 100 characters walking and jumping on a level laid out like the test
// level (a floor 42 wide with walls at its ends, the floating ledge and a lower shelf to bump
// into), with the cost per character per frame and how it grows. Beside them, the bare ray casts one
// character's frame issues (recorded from a real run and replayed), so that the ratio of a
// character's frame to its casts is visible. 100 steady frames of a walking and jumping character
// must make no heap allocation: that benchmark fails when they make any.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "WalkingCharacters.hpp"
#include "character/CharacterTypes.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "support/AllocationCounter.hpp"

using BenchSupport::ReportAllocations;

namespace {

using namespace Stridekit;
using namespace BenchWalkers;
using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 0.02f;

/// One ray cast as the physics layer receives it.
struct Cast {
    Engine::Vec2 origin, direction;
    float distance;
    int layerMask;
};

/// The casts of consecutive frames of one character: frame f is casts[starts[f], starts[f + 1]).
struct CastLog {
    std::vector<Cast> casts;
    std::vector<size_t> starts{0};

    size_t Frames() const { return starts.size() - 1; }
    double CastsPerFrame() const {
        return Frames() ? static_cast<double>(casts.size()) / static_cast<double>(Frames()) : 0;
    }
    void EndFrame() { starts.push_back(casts.size()); }
    /// Casts frame f again, against whatever world is current.
    void Replay(size_t f) const {
        for (size_t i = starts[f]; i < starts[f + 1]; ++i) {
            const Cast& c = casts[i];
            benchmark::DoNotOptimize(Engine::Physics2D::Raycast(c.origin, c.direction, c.distance, c.layerMask));
        }
    }
    /// The same casts as the simulation library alone makes them (the physics layer's own work
    /// left out: syncing, the start-inside test, triggers).
    void ReplayBare(size_t f) const {
        Engine::PhysicsSystem* physics = Engine::Physics2D::Current();
        for (size_t i = starts[f]; i < starts[f + 1]; ++i) {
            const Cast& c = casts[i];
            benchmark::DoNotOptimize(physics->RaycastBare(c.origin, c.direction.Normalized(), c.distance, c.layerMask));
        }
    }
};

/// A character that writes down every ray cast of its collision passes before making it: one cast
/// per physics layer of the ray's mask, with the span the ray is about to use. (The characters here
/// see layer 0 alone, so each ray is one cast.)
class RecordingCharacter : public Character {
public:
    CastLog* log = nullptr;

    void DoBaseCollisionsForRaycastType(RaycastType type) override {
        if (log) {
            for (BasicRaycast* ray : Colliders()) {
                Engine::Vec2 origin, direction;
                float distance = 0;
                if (!Stridekit::InMask(type, ray->GetRaycastType()) || ray->Disabled() ||
                    !ray->CastSpan(origin, direction, distance))
                    continue;
                for (int layer = 0; layer < 16; ++layer)
                    if (ray->LayerMask() & (1 << layer))
                        log->casts.push_back({origin, direction, distance, 1 << layer});
            }
        }
        Character::DoBaseCollisionsForRaycastType(type);
    }
};

/// The level with `count` characters spread along the floor, each 1 wide and 2 tall (three feet,
/// a ray on each side at half height, a head ray), with the hero's walk and variable jump at
/// their starting values and its own scripted input. The first character is of type `First`.
struct Level {
    std::unique_ptr<Engine::World> world;
    WalkScript* script = nullptr;
    std::vector<Character*> characters;

    template <class First = Character> explicit Level(int count, First** first = nullptr, int sceneryColliders = 0) {
        Engine::Console::SetEcho(false);
        RegisterCharacterTypes();
        world = std::make_unique<Engine::World>();
        Engine::World& w = *world;
        Box(w, {0, -2}, {42, 4});      // the ground, its top at y 0
        Box(w, {-21.5f, 6}, {1, 16});  // the ends of the level
        Box(w, {21.5f, 6}, {1, 16});
        Box(w, {6, 4.5f}, {6, 1});        // the ledge 4 above the ground: high jumps bump into it
        Box(w, {-12, 3.25f}, {4, 0.5f});  // a lower shelf, bumped into by every jump under it
        // Scenery out of reach above the level: unit tiles in rows of 40 with gaps between.
        for (int i = 0; i < sceneryColliders; ++i)
            Box(w, {-20.0f + static_cast<float>(i % 40), 16.5f + 2.0f * static_cast<float>(i / 40)}, {0.75f, 1});

        script = w.CreateObject("Script")->AddComponent<WalkScript>();
        for (int i = 0; i < count; ++i) {
            // Spread over the whole floor: the outermost ones walk into the ends.
            const float x = -20.0f + 40.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            auto* input = w.CreateObject("Input")->AddComponent<AutomaticInput>();
            Engine::SceneObject* o = w.CreateObject("Hero");
            o->GetTransform().SetPosition({x, 0, 0});
            w.BeginBatch();
            Character* c = nullptr;
            if (i == 0) {
                auto* made = o->AddComponent<First>();
                if (first) *first = made;
                c = made;
            } else {
                c = o->AddComponent<Character>();
            }
            Equip(*c, input);
            w.EndBatch();
            script->walkers.push_back({input, (i * 37) % ScriptFrames});
            characters.push_back(c);
        }
        // Two whole cycles: every path of the script once (lazily made things exist, the
        // physics scratch space has grown) and the characters are in their steady walk.
        Frames(2 * ScriptFrames);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(FrameSeconds);
    }
};

/// The casts of one character over a whole cycle of its script, in steady state.
const CastLog& OneCharactersCasts() {
    static const CastLog log = [] {
        CastLog recorded;
        RecordingCharacter* character = nullptr;
        Level level(1, &character);
        character->log = &recorded;
        for (int f = 0; f < ScriptFrames; ++f) {
            level.Frames(1);
            recorded.EndFrame();
        }
        character->log = nullptr;
        return recorded;
    }();
    return log;
}

/// Seconds per frame of replaying one character's casts in the current world, over many cycles.
double BareCastSecondsPerFrame(const CastLog& log) {
    constexpr int cycles = 200;
    const auto start = Clock::now();
    for (int c = 0; c < cycles; ++c)
        for (size_t f = 0; f < log.Frames(); ++f) log.Replay(f);
    const std::chrono::duration<double> took = Clock::now() - start;
    return took.count() / (cycles * static_cast<double>(log.Frames()));
}

/// A whole frame of N characters. "per_character" is the frame's time shared among them;
/// "x_bare_casts" divides that by the bare casts of one character's frame, replayed in the same
/// world right after.
void BM_CharacterFrames(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const CastLog& casts = OneCharactersCasts();
    Level level(n);
    long before = BenchSupport::Allocations();
    const auto start = Clock::now();
    for (auto _ : state) level.world->Step(FrameSeconds);
    const std::chrono::duration<double> took = Clock::now() - start;
    ReportAllocations(state, before);
    const double perCharacter = took.count() / (static_cast<double>(state.iterations()) * n);
    state.counters["per_character"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["x_bare_casts"] = perCharacter / BareCastSecondsPerFrame(casts);
    state.counters["casts/char/frame"] = casts.CastsPerFrame();
    state.SetComplexityN(n);
}
BENCHMARK(BM_CharacterFrames)->Arg(1)->Arg(10)->Arg(100)->Complexity(benchmark::oN);

/// Seconds per frame of replaying one character's casts bare in the current world.
double TrulyBareCastSecondsPerFrame(const CastLog& log) {
    constexpr int cycles = 200;
    const auto start = Clock::now();
    for (int c = 0; c < cycles; ++c)
        for (size_t f = 0; f < log.Frames(); ++f) log.ReplayBare(f);
    const std::chrono::duration<double> took = Clock::now() - start;
    return took.count() / (cycles * static_cast<double>(log.Frames()));
}

/// The same among 1,000 more colliders (scenery out of reach): a character's frame beside the
/// casts it issues, replayed in that world through the physics layer ("x_casts", beside
/// "casts_us") and as the simulation library alone makes them ("x_bare_casts", beside
/// "bare_casts_us").
void BM_CharacterFramesAmong1000Colliders(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const CastLog& casts = OneCharactersCasts();
    Level level(n, static_cast<Character**>(nullptr), 1000);
    long before = BenchSupport::Allocations();
    const auto start = Clock::now();
    for (auto _ : state) level.world->Step(FrameSeconds);
    const std::chrono::duration<double> took = Clock::now() - start;
    ReportAllocations(state, before);
    const double perCharacter = took.count() / (static_cast<double>(state.iterations()) * n);
    const double wrapped = BareCastSecondsPerFrame(casts);
    const double bare = TrulyBareCastSecondsPerFrame(casts);
    state.counters["per_character"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["casts_us"] = wrapped * 1e6;
    state.counters["x_casts"] = perCharacter / wrapped;
    state.counters["bare_casts_us"] = bare * 1e6;
    state.counters["x_bare_casts"] = perCharacter / bare;
}
BENCHMARK(BM_CharacterFramesAmong1000Colliders)->Arg(1)->Arg(10);

/// The frame of the level alone: what every frame costs before any character runs.
void BM_FrameWithoutCharacters(benchmark::State& state) {
    Level level(0);
    long before = BenchSupport::Allocations();
    for (auto _ : state) level.world->Step(FrameSeconds);
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameWithoutCharacters);

/// The bare ray casts of one character's frame, frame after frame of a recorded cycle, against
/// the same level: the limit a character's frame is measured against.
void BM_BareRayCastsOfOneCharacter(benchmark::State& state) {
    const CastLog& casts = OneCharactersCasts();
    Level level(0);
    for (size_t f = 0; f < casts.Frames(); ++f) casts.Replay(f);  // the physics scratch space grows
    size_t f = 0;
    long before = BenchSupport::Allocations();
    for (auto _ : state) {
        casts.Replay(f);
        if (++f == casts.Frames()) f = 0;
    }
    ReportAllocations(state, before);
    state.counters["casts/frame"] = casts.CastsPerFrame();
}
BENCHMARK(BM_BareRayCastsOfOneCharacter);

/// 100 steady frames of one walking and jumping character per iteration, counting every heap
/// allocation of the whole frame. Any allocation fails the benchmark.
void BM_SteadyFramesAllocateNothing(benchmark::State& state) {
    Level level(1);
    const Character& c = *level.characters[0];
    long made = 0;
    float left = c.GetTransform().Position().x, right = left, highest = c.GetTransform().Position().y;
    for (auto _ : state) {
        const long before = BenchSupport::Allocations();
        for (int i = 0; i < 100; ++i) {
            level.Frames(1);
            const Engine::Vec3 p = c.GetTransform().Position();  // reading it allocates nothing
            left = std::min(left, p.x), right = std::max(right, p.x), highest = std::max(highest, p.y);
        }
        made += BenchSupport::Allocations() - before;
    }
    state.counters["allocs/100frames"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    if (made != 0) state.SkipWithError("steady frames of a walking character allocated on the heap");
    else if (right - left < 1 || highest < 0.5f) state.SkipWithError("the character did not walk and jump");
}
BENCHMARK(BM_SteadyFramesAllocateNothing);

}  // namespace

BENCHMARK_MAIN();
