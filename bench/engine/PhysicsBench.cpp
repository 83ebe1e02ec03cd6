// Ray casts of the physics layer against a level of 1,000 static colliders, next to the bare
// casts of the simulation library on the same level (the limit). The ratio of the two is the
// layer's own cost: syncing, the start-inside test, filtering and sorting.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsSystem.hpp"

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

void Raycast(benchmark::State& state) {
    CastFromOrigins(state, [](PhysicsSystem& physics, Vec2 o) {
        benchmark::DoNotOptimize(physics.Raycast(o, {0, -1}, RayLength, AllLayers));
    });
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

/// A cast after one object moved: the sync walks the colliders once.
void RaycastAfterAMove(benchmark::State& state) {
    Level& level = TheLevel();
    SceneObject* mover = level.world->CreateObject("mover");
    size_t i = 0;
    for (auto _ : state) {
        mover->GetTransform().SetPosition({static_cast<float>(i & 7), 50});
        Vec2 o = level.origins[i++ & 255];
        benchmark::DoNotOptimize(level.physics->Raycast(o, {0, -1}, RayLength, AllLayers));
    }
    level.world->DestroyImmediate(mover);
}
BENCHMARK(RaycastAfterAMove);

void FixedStepOfAStaticLevel(benchmark::State& state) {
    Level& level = TheLevel();
    for (auto _ : state) level.physics->Simulate(0.02f);
}
BENCHMARK(FixedStepOfAStaticLevel);

}  // namespace

BENCHMARK_MAIN();
