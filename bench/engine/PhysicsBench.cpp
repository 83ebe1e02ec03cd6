// Ray casts of the physics layer against a level of 1,000 static colliders, next to the bare
// casts of the simulation library on the same level (the limit). The ratio of the two is the
// layer's own cost: syncing, the start-inside test, filtering and sorting. A cast after a move is
// measured beside a cast without one.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "support/Timing.hpp"

using namespace Engine;

namespace {

/// A level of 1,000 unit boxes: a floor with gaps, walls and floating platforms, on two layers.
struct Level {
    std::unique_ptr<World> world = std::make_unique<World>();
    PhysicsSystem* physics = &PhysicsSystem::Require(*world);
    std::vector<Vec2> origins;

    Level() {
        for (int i = 0; i < 1000; ++i) {
            SceneObject* o = world->CreateObject("tile");
            float x = static_cast<float>(i % 250) * 1.1f;
            float y = static_cast<float>(i / 250) * 4.0f;
            o->GetTransform().SetPosition({x, y});
            o->SetLayer(i % 3 == 0 ? 9 : 8);
            o->AddComponent<BoxCollider2D>();
        }
        // Ray starts like a character's feet and sides: just above surfaces, in the gaps.
        for (int i = 0; i < 256; ++i)
            origins.push_back({static_cast<float>(i) * 1.07f, 1.2f + static_cast<float>(i % 4) * 4});
        physics->SyncTransforms();
    }
};

Level& TheLevel() {
    static Level level;
    return level;
}

constexpr float RayLength = 0.33f + 0.5f;

/// Casts down from each ray start in turn, one call of `cast` an iteration.
template <class Cast> void CastFromOrigins(benchmark::State& state, Cast cast) {
    Level& level = TheLevel();
    size_t i = 0;
    for (auto _ : state) cast(*level.physics, level.origins[i++ & 255]);
}

void BareRaycast(benchmark::State& state) {
    CastFromOrigins(state, [](PhysicsSystem& physics, Vec2 o) {
        benchmark::DoNotOptimize(physics.RaycastBare(o, {0, -1}, RayLength, AllLayers));
    });
}
BENCHMARK(BareRaycast);

/// The layer's closest-hit cast; "x_bare_cast" divides it by the bare cast from the same ray
/// starts, taken in the same run (the bare figure is "bare_cast_ns").
void Raycast(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    CastFromOrigins(state, [](PhysicsSystem& physics, Vec2 o) {
        benchmark::DoNotOptimize(physics.Raycast(o, {0, -1}, RayLength, AllLayers));
    });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Level& level = TheLevel();
    size_t i = 0;
    const double bare = BenchSupport::SecondsPerCall([&] {
        benchmark::DoNotOptimize(level.physics->RaycastBare(level.origins[i++ & 255], {0, -1}, RayLength, AllLayers));
    });
    state.counters["bare_cast_ns"] = bare * 1e9;
    state.counters["x_bare_cast"] = took.count() / static_cast<double>(state.iterations()) / bare;
}
BENCHMARK(Raycast);

/// One cast per layer, as the character's allocation-free rays do.
void RaycastPerLayer(benchmark::State& state) {
    CastFromOrigins(state, [](PhysicsSystem& physics, Vec2 o) {
        benchmark::DoNotOptimize(physics.Raycast(o, {0, -1}, RayLength, LayerMask::Of(8)));
        benchmark::DoNotOptimize(physics.Raycast(o, {0, -1}, RayLength, LayerMask::Of(9)));
    });
}
BENCHMARK(RaycastPerLayer);

void RaycastNonAlloc(benchmark::State& state) {
    std::array<RaycastHit2D, 4> hits{};
    CastFromOrigins(state, [&hits](PhysicsSystem& physics, Vec2 o) {
        benchmark::DoNotOptimize(physics.RaycastNonAlloc(o, {0, -1}, RayLength, AllLayers, hits));
    });
}
BENCHMARK(RaycastNonAlloc);

/// Mean seconds of one plain cast from the ray starts in turn, taken beside a benchmark.
double PlainCastSeconds(Level& level) {
    size_t i = 0;
    return BenchSupport::SecondsPerCall([&] {
        benchmark::DoNotOptimize(level.physics->Raycast(level.origins[i++ & 255], {0, -1}, RayLength, AllLayers));
    });
}

/// A cast after `mover` moved, one move and one cast an iteration; "x_plain_cast" divides that
/// by a cast without a move, taken in the same run (the bare figure is "plain_cast_ns"). The mover
/// goes to and fro above the level like a platform at 3 units a second, a step of a 60 Hz frame
/// each time.
void CastAfterMoving(benchmark::State& state, SceneObject* mover) {
    Level& level = TheLevel();
    size_t i = 0;
    auto step = [](size_t n) {
        const size_t k = n % 160;
        return Vec3{40.0f + 0.05f * static_cast<float>(k < 80 ? k : 160 - k), 50};
    };
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mover->GetTransform().SetPosition(step(i));
        Vec2 o = level.origins[i++ & 255];
        benchmark::DoNotOptimize(level.physics->Raycast(o, {0, -1}, RayLength, AllLayers));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double plain = PlainCastSeconds(level);
    state.counters["plain_cast_ns"] = plain * 1e9;
    state.counters["x_plain_cast"] = took.count() / static_cast<double>(state.iterations()) / plain;
    level.world->DestroyImmediate(mover);
}

/// A cast after an object with no collider moved.
void RaycastAfterAMove(benchmark::State& state) { CastAfterMoving(state, TheLevel().world->CreateObject("mover")); }
BENCHMARK(RaycastAfterAMove);

/// A cast after a collider without a rigid body moved (a platform or a hurt box moved by its
/// transform): only that collider is brought up to date.
void RaycastAfterAColliderMoved(benchmark::State& state) {
    SceneObject* mover = TheLevel().world->CreateObject("mover");
    mover->AddComponent<BoxCollider2D>();
    CastAfterMoving(state, mover);
}
BENCHMARK(RaycastAfterAColliderMoved);

void FixedStepOfAStaticLevel(benchmark::State& state) {
    Level& level = TheLevel();
    for (auto _ : state) level.physics->Simulate(0.02f);
}
BENCHMARK(FixedStepOfAStaticLevel);

}  // namespace

BENCHMARK_MAIN();
