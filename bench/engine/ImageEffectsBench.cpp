// The cost of the image effects on one camera's picture at the game's 320 x 180: each effect's
// pass on its own (colour grading while steady and while blending between looks, bloom, flash,
// letterbox, screen transition), next to the bare frame they are added to (the render system
// drawing a full-screen picture). Every benchmark reports the heap allocations it makes per
// frame ("allocs/iter").
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/World.hpp"
#include "engine/camera/CameraLetterbox.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/effects/Bloom.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/effects/ScreenFlash.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/AllocationCounter.hpp"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60;

/// A world whose game camera looks at a full-screen picture of many colours, with every effect
/// on the camera's object, all switched off until a benchmark switches one on.
struct Scene {
    std::unique_ptr<World> world = std::make_unique<World>();
    RenderSystem* render = world->AddSystem<RenderSystem>();
    SceneObject* cameraObject = world->CreateObject("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    ColorGrading* grading = cameraObject->AddComponent<ColorGrading>();
    Bloom* bloom = cameraObject->AddComponent<Bloom>();
    ScreenFlash* flash = cameraObject->AddComponent<ScreenFlash>();
    CameraLetterbox* letterbox = cameraObject->AddComponent<CameraLetterbox>();
    ScreenTransition* transition = cameraObject->AddComponent<ScreenTransition>();
    LutVolume night, dusk;

    Scene() {
        world->CreateObject("Picture")->AddComponent<SpriteRenderer>()->sprite =
            Sprites::Procedural(320, 180, [](int x, int y) {
                return Color32{static_cast<uint8_t>(x * 255 / 319), static_cast<uint8_t>(y * 255 / 179),
                               static_cast<uint8_t>((x * 7 + y * 3) % 256), 255};
            });
        night.lookupTexture = "Luts/Night.png";
        dusk.lookupTexture = "Luts/Dusk.png";
        dusk.priority = 1;
        transition->startClosed = false;
        for (CameraEffect* e :
             {static_cast<CameraEffect*>(grading), static_cast<CameraEffect*>(bloom), static_cast<CameraEffect*>(flash),
              static_cast<CameraEffect*>(letterbox), static_cast<CameraEffect*>(transition)})
            e->SetEnabled(false);
        Frame();
    }
    void Frame() {
        world->Step(kFrame);
        render->Render(*world);
    }
};

/// Runs one effect's pass over a drawn picture, once an iteration, after warming it up.
template <class Setup> void EffectPass(benchmark::State& state, Setup setup) {
    Scene scene;
    CameraEffect& effect = setup(scene);
    effect.SetEnabled(true);
    scene.Frame();
    const Image picture = scene.render->GetFramebuffer().GetImage();
    RenderView view(scene.render->GetFramebuffer(), *scene.camera);
    effect.Apply(view);
    const long before = BenchSupport::Allocations();
    for (auto _ : state) {
        state.PauseTiming();
        scene.render->GetFramebuffer().GetImage().Pixels() = picture.Pixels();
        state.ResumeTiming();
        effect.Apply(view);
        benchmark::ClobberMemory();
    }
    BenchSupport::ReportAllocations(state, before);
}

void BareFrame(benchmark::State& state) {
    Scene scene;
    const long before = BenchSupport::Allocations();
    for (auto _ : state) scene.Frame();
    BenchSupport::ReportAllocations(state, before);
}
BENCHMARK(BareFrame);

void ColorGradingSteady(benchmark::State& state) {
    EffectPass(state, [](Scene& s) -> CameraEffect& {
        s.grading->Enter(s.night);
        return *s.grading;
    });
}
BENCHMARK(ColorGradingSteady);

/// A blend between two looks runs: the grading bakes its table anew every frame.
void ColorGradingBlending(benchmark::State& state) {
    Scene scene;
    scene.grading->SetEnabled(true);
    scene.grading->Enter(scene.night);
    scene.dusk.enterBlendTime = 1e9f;  // never ends
    scene.grading->Enter(scene.dusk);
    scene.Frame();
    const long before = BenchSupport::Allocations();
    for (auto _ : state) scene.Frame();
    BenchSupport::ReportAllocations(state, before);
}
BENCHMARK(ColorGradingBlending);

void BloomPass(benchmark::State& state) {
    EffectPass(state, [](Scene& s) -> CameraEffect& {
        s.bloom->threshold = 0.6f;
        return *s.bloom;
    });
}
BENCHMARK(BloomPass);

void FlashPass(benchmark::State& state) {
    EffectPass(state, [](Scene& s) -> CameraEffect& {
        s.flash->amount = 0.5f;
        return *s.flash;
    });
}
BENCHMARK(FlashPass);

void LetterboxPass(benchmark::State& state) {
    EffectPass(state, [](Scene& s) -> CameraEffect& {
        s.letterbox->amount = 0.12f;
        return *s.letterbox;
    });
}
BENCHMARK(LetterboxPass);

void TransitionFadePass(benchmark::State& state) {
    EffectPass(state, [](Scene& s) -> CameraEffect& {
        s.transition->SetEnabled(true);
        s.transition->PlayEnter();  // from closed: half open after a quarter second
        s.world->Step(0.25f);
        s.transition->Stop();
        return *s.transition;
    });
}
BENCHMARK(TransitionFadePass);

/// The whole frame with grading, bloom, a flash and the letterbox on.
void FrameWithEveryEffect(benchmark::State& state) {
    Scene scene;
    for (CameraEffect* e : {static_cast<CameraEffect*>(scene.grading), static_cast<CameraEffect*>(scene.bloom),
                            static_cast<CameraEffect*>(scene.flash), static_cast<CameraEffect*>(scene.letterbox)})
        e->SetEnabled(true);
    scene.grading->Enter(scene.night);
    scene.bloom->threshold = 0.6f;
    scene.flash->amount = 0.3f;
    scene.letterbox->amount = 0.12f;
    scene.Frame();
    const long before = BenchSupport::Allocations();
    for (auto _ : state) scene.Frame();
    BenchSupport::ReportAllocations(state, before);
}
BENCHMARK(FrameWithEveryEffect);

}  // namespace

BENCHMARK_MAIN();
