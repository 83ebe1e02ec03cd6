#include "engine/render/RenderSystem.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraEffect.hpp"
#include "engine/render/Renderer.hpp"

namespace Engine {

RenderSystem::RenderSystem(int width, int height) : frame_(width, height) { Screen::SetSize(width, height); }

void RenderSystem::OnRender(World& world) {
    Render(world);
    if (presenter_) presenter_->Present(frame_);
}

void RenderSystem::Render(World& world) {
    Screen::SetSize(frame_.Width(), frame_.Height());
    frame_.ResetClip();
    frame_.Clear(emptyColor);

    std::vector<Camera*> cameras;
    world.FindObjectsOfType(cameras);
    std::erase_if(cameras, [](Camera* c) { return !c->IsActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    std::vector<Renderer*> renderers;
    world.FindObjectsOfType(renderers);
    std::erase_if(renderers, [](Renderer* r) { return !r->IsActiveAndEnabled(); });
    std::sort(renderers.begin(), renderers.end(), [](Renderer* a, Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->CreationSerial() < b->CreationSerial();
    });

    for (Camera* camera : cameras) {
        RenderView view(frame_, *camera);
        const RectInt& r = view.pixelRect;
        if (r.Empty()) continue;
        frame_.SetClip({r.x, frame_.Height() - r.y - r.height, r.width, r.height});
        if (camera->clearBackground) frame_.Clear(Color32::From(camera->backgroundColor));
        for (Renderer* renderer : renderers) {
            if (!camera->DrawsLayer(renderer->Owner().Layer())) continue;
            world.Guard(*renderer, "Draw", [&] { renderer->Draw(view); });
        }
        ApplyEffects(world, *camera, view);
    }
    frame_.ResetClip();

    // A pass may add or remove passes; this frame runs the ones there were when it began.
    std::vector<PassEntry> passes = passes_;
    for (PassEntry& p : passes) {
        try {
            p.pass(world, frame_);
        } catch (const std::exception& e) { Console::Error(std::string("A render pass failed: ") + e.what()); }
        frame_.ResetClip();
    }
}

void RenderSystem::ApplyEffects(World& world, Camera& camera, RenderView& view) {
    effects_.clear();
    camera.Owner().GetComponents(effects_);
    std::erase_if(effects_, [](CameraEffect* e) { return !e->IsActiveAndEnabled(); });
    if (effects_.empty()) return;
    // In effect order, then in the order they were added (an insertion sort: a handful of
    // effects, and no buffer to allocate as a stable sort would).
    for (size_t i = 1; i < effects_.size(); ++i)
        for (size_t j = i; j > 0 && effects_[j - 1]->EffectOrder() > effects_[j]->EffectOrder(); --j)
            std::swap(effects_[j - 1], effects_[j]);
    for (CameraEffect* effect : effects_) world.Guard(*effect, "Apply", [&] { effect->Apply(view); });
}

int RenderSystem::AddPass(int order, Pass pass) {
    int id = nextPassId_++;
    auto it =
        std::upper_bound(passes_.begin(), passes_.end(), order, [](int o, const PassEntry& e) { return o < e.order; });
    passes_.insert(it, PassEntry{id, order, std::move(pass)});
    return id;
}

void RenderSystem::RemovePass(int id) {
    std::erase_if(passes_, [id](const PassEntry& e) { return e.id == id; });
}

}  // namespace Engine
