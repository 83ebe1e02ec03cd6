// Cost of one collision pass of a character's smart rays against a level of 1,000 static
// colliders, beside the bare ray casts that pass issues (the limit: the ratio of the two is the
// figure). Both must make no heap allocation once warm; the counters report allocations per
// iteration.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "character/core/BaseCollisions.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/Movement.hpp"
#include "character/core/NoAllocationRaycast.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "support/AllocationCounter.hpp"

using BenchSupport::ReportAllocations;

namespace {

using namespace Stridekit;

/// A character whose resolver and gravity are wired directly (no movements: gravity applies).
class BenchCharacter : public Character {
public:
    void Bind(Stridekit::Gravity* g, BaseCollisions* resolver) {
        gravity = g;
        baseMovement = resolver;
        g->Init(*this);
        resolver->Init(*this);
    }
};

/// A level of 1,000 static boxes: a floor of 500 tiles, 400 tiles of ledges above it and 100
/// columns, with a character standing on the floor against a column.
struct Level {
    Engine::World world;
    BenchCharacter* character = nullptr;

    Level() {
        Engine::Console::SetEcho(false);
        auto box = [this](Engine::Vec2 center, Engine::Vec2 size) {
            Engine::SceneObject* o = world.CreateObject("Tile");
            o->GetTransform().SetPosition(Engine::Vec3(center));
            o->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
        };
        for (int i = 0; i < 500; ++i) box({static_cast<float>(i - 250) + 0.5f, -0.5f}, {1, 1});
        for (int i = 0; i < 400; ++i)
            box({static_cast<float>((i % 200) - 100) * 2.5f, 4.0f + static_cast<float>(i / 200) * 4.0f}, {1, 0.5f});
        for (int i = 0; i < 100; ++i) box({static_cast<float>(i - 50) * 5.0f + 1.0f, 1.5f}, {0.5f, 3});

        Engine::SceneObject* o = world.CreateObject("Character");
        o->GetTransform().SetPosition({0.25f, 0, 0});
        world.BeginBatch();
        character = o->AddComponent<BenchCharacter>();
        auto ray = [](Engine::Vec2 extent) {
            auto r = std::make_unique<BasicRaycast>();
            r->SetExtent(extent);
            return r;
        };
        for (float x : {-0.4f, 0.0f, 0.4f}) character->feetColliders.push_back(ray({x, 0}));
        character->leftColliders.push_back(ray({-0.5f, 1}));
        character->rightColliders.push_back(ray({0.5f, 1}));
        character->headColliders.push_back(ray({0, 2}));
        auto* gravity = o->AddComponent<Stridekit::Gravity>();
        auto* resolver = o->AddComponent<BaseCollisions>();
        world.EndBatch();
        character->Bind(gravity, resolver);
        for (int i = 0; i < 10; ++i) world.Step(0.02f);  // the clock has a frame time; physics is warm
    }
};

void BM_SmartRayPass(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 10; ++i) level.character->DoBaseCollisions(RaycastType::ALL);
    long before = BenchSupport::Allocations();
    for (auto _ : state) {
        level.character->DoBaseCollisions(RaycastType::ALL);
        benchmark::DoNotOptimize(level.character->Velocity());
    }
    ReportAllocations(state, before);
    state.counters["grounded"] = level.character->Grounded() ? 1 : 0;
}
BENCHMARK(BM_SmartRayPass);

void BM_BareRayCastsOfAPass(benchmark::State& state) {
    Level level;
    // The casts one pass issues: each ray once per layer of its mask (one layer here).
    struct Cast {
        Engine::Vec2 origin, direction;
        float distance;
    };
    std::vector<Cast> casts;
    for (BasicRaycast* ray : level.character->Colliders())
        casts.push_back({ray->WorldPosition(), ray->WorldDirection(), ray->Length() + ray->LookAhead()});
    long before = BenchSupport::Allocations();
    for (auto _ : state) {
        for (const Cast& c : casts)
            benchmark::DoNotOptimize(Engine::Physics2D::Raycast(c.origin, c.direction, c.distance, 1));
    }
    ReportAllocations(state, before);
    state.counters["casts"] = static_cast<double>(casts.size());
}
BENCHMARK(BM_BareRayCastsOfAPass);

}  // namespace

BENCHMARK_MAIN();
