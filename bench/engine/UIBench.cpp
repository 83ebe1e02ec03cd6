// The cost of a frame with a UI of 200 elements (a list of 50 rows, each a button, a text label,
// an icon and a filled bar, laid out by a vertical layout group, with the mouse over a row), next
// to a bare frame of the same world without the UI. A steady UI frame allocates nothing: the
// "allocs/iter" counter must read 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Input.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasRaycaster.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UISystem.hpp"
#include "support/AllocationCounter.hpp"

using namespace Engine;

namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr int Rows = 50;

struct Scene {
    std::unique_ptr<World> world = std::make_unique<World>();
    InputSystem* input = world->AddSystem<InputSystem>();
    Framebuffer frame{320, 180};
    int elements = 0;

    explicit Scene(bool withUI, bool withRenderSystem) {
        if (withRenderSystem) {
            world->AddSystem<RenderSystem>();
            world->CreateObject("Camera")->AddComponent<Camera>();
        }
        if (!withUI) return;
        world->CreateObject("EventSystem")->AddComponent<EventSystem>();
        SceneObject* c = world->CreateObject("Canvas");
        RectTransform::Require(*c);
        c->AddComponent<Canvas>();
        c->AddComponent<CanvasRaycaster>();
        SceneObject* list = world->CreateObject("List", &c->GetTransform());
        RectTransform& lr = RectTransform::Require(*list);
        lr.SetAnchors({0, 0}, {1, 1});
        lr.SetSizeDelta({-20, -20});
        auto* group = list->AddComponent<VerticalLayoutGroup>();
        group->spacing = 1;
        group->childForceExpandHeight = false;
        group->childControlHeight = false;
        for (int i = 0; i < Rows; ++i) {
            SceneObject* row = world->CreateObject("Row", &list->GetTransform());
            RectTransform::Require(*row).SetSizeDelta({0, 3});
            row->AddComponent<UIImage>()->color = Color(0.2f, 0.3f, 0.8f, 1);
            row->AddComponent<Button>();
            auto child = [&](const char* name, Vec2 anchorMin, Vec2 anchorMax) {
                SceneObject* o = world->CreateObject(name, &row->GetTransform());
                RectTransform& r = RectTransform::Require(*o);
                r.SetAnchors(anchorMin, anchorMax);
                r.SetSizeDelta({0, 0});
                return o;
            };
            child("Label", {0, 0}, {0.5f, 1})->AddComponent<TextLabel>()->text = "Row " + std::to_string(i);
            child("Icon", {0.5f, 0}, {0.6f, 1})->AddComponent<UIImage>()->sprite =
                Sprites::Solid(4, 4, Color32(255, 200, 0, 255));
            auto* bar = child("Bar", {0.6f, 0}, {1, 1})->AddComponent<UIImage>();
            bar->imageType = ImageType::Filled;
            bar->SetFillAmount(static_cast<float>(i) / Rows);
        }
        elements = 1 + Rows * 4;
        // The mouse rests over a row: every frame aims it.
        input->State().Script().MoveMouse({100, 150});
    }

    void Frame() {
        world->Step(Dt);
        if (UISystem* ui = UISystem::Of(*world)) ui->DrawOverlays(frame);
    }
};

void Run(benchmark::State& state, Scene& scene) {
    for (int i = 0; i < 30; ++i) scene.Frame();  // fonts, glyphs and buffers settle
    const long before = BenchSupport::Allocations();
    for (auto _ : state) scene.Frame();
    BenchSupport::ReportAllocations(state, before);
    state.counters["elements"] = scene.elements;
}

void BareFrame(benchmark::State& state) {
    Scene scene(false, false);
    Run(state, scene);
}
BENCHMARK(BareFrame);

void UIFrame200Elements(benchmark::State& state) {
    Scene scene(true, false);
    Run(state, scene);
    if (state.counters["allocs/iter"] != 0) state.SkipWithError("a steady UI frame allocated");
}
BENCHMARK(UIFrame200Elements);

/// The same through the render system (cameras, then the overlay canvases in its pass).
void RenderedBareFrame(benchmark::State& state) {
    Scene scene(false, true);
    Run(state, scene);
}
BENCHMARK(RenderedBareFrame);

void RenderedUIFrame200Elements(benchmark::State& state) {
    Scene scene(true, true);
    // Drawn by the render system's pass rather than by hand.
    for (int i = 0; i < 30; ++i) scene.world->Step(Dt);
    const long before = BenchSupport::Allocations();
    for (auto _ : state) scene.world->Step(Dt);
    BenchSupport::ReportAllocations(state, before);
    state.counters["elements"] = scene.elements;
}
BENCHMARK(RenderedUIFrame200Elements);

}  // namespace

BENCHMARK_MAIN();
