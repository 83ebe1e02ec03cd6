// The frame cost of 1,000 running tweens next to the bare frame of the same world, and the
// steady frames of those tweens, which must make no heap allocation: that benchmark fails when
// they make any.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/AllocationCounter.hpp"

using namespace Engine;

namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int ObjectCount = 1000;

/// A world of 1,000 objects with a sprite each; with tweens, every object runs one that never
/// ends, a mix of the kinds a level has: moves, scales, spins, fades, shakes and sequences.
struct Scene {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<SceneObject*> objects;

    explicit Scene(bool withTweens) {
        for (int i = 0; i < ObjectCount; ++i) {
            SceneObject* o = world->CreateObject("thing");
            o->GetTransform().SetPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
            o->AddComponent<SpriteRenderer>();
            objects.push_back(o);
        }
        if (!withTweens) return;
        for (int i = 0; i < ObjectCount; ++i) {
            Transform& t = objects[static_cast<size_t>(i)]->GetTransform();
            const float x = t.Position().x;
            switch (i % 6) {
                case 0: Tweens::MoveX(t, x + 2, 0.7).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine); break;
                case 1: Tweens::Scale(t, 1.2f, 0.25).SetLoops(-1, LoopType::Yoyo); break;
                case 2:
                    Tweens::Rotate(t, 360, 1, RotateMode::Literal)
                        .SetRelative()
                        .SetLoops(-1, LoopType::Incremental)
                        .SetEase(Ease::Linear);
                    break;
                case 3:
                    Tweens::Fade(*objects[static_cast<size_t>(i)]->GetComponent<SpriteRenderer>(), 0, 0.5)
                        .SetLoops(-1, LoopType::Yoyo);
                    break;
                case 4: Tweens::ShakePosition(t, 0.8, {0.2f, 0.2f, 0}, 20).SetLoops(-1); break;
                default: {
                    Sequence s = Tweens::NewSequence();
                    s.Append(Tweens::MoveY(t, t.Position().y + 1, 0.3).SetEase(Ease::OutBack))
                        .AppendInterval(0.1)
                        .Append(Tweens::MoveY(t, t.Position().y, 0.3).SetEase(Ease::OutBounce))
                        .AppendCallback([] {})
                        .SetLoops(-1);
                    break;
                }
            }
        }
        // Every tween takes its start values in its first frame; the next ones are steady.
        for (int i = 0; i < 3; ++i) world->Step(FrameSeconds);
    }
};

void BM_BareFrame(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) scene.world->Step(FrameSeconds);
    state.counters["objects"] = ObjectCount;
}
BENCHMARK(BM_BareFrame);

void BM_FrameWith1000Tweens(benchmark::State& state) {
    Scene scene(true);
    const long before = BenchSupport::Allocations();
    for (auto _ : state) scene.world->Step(FrameSeconds);
    BenchSupport::ReportAllocations(state, before);
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_FrameWith1000Tweens);

void BM_SteadyTweenFramesAllocateNothing(benchmark::State& state) {
    Scene scene(true);
    long made = 0;
    for (auto _ : state) {
        const long before = BenchSupport::Allocations();
        for (int i = 0; i < 100; ++i) scene.world->Step(FrameSeconds);
        made += BenchSupport::Allocations() - before;
    }
    state.counters["allocs/100frames"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    if (made != 0) state.SkipWithError("steady frames of running tweens allocated on the heap");
    else if (Tweens::ActiveCount() != ObjectCount) state.SkipWithError("not every tween is running");
}
BENCHMARK(BM_SteadyTweenFramesAllocateNothing);

}  // namespace

BENCHMARK_MAIN();
