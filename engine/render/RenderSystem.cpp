#include "engine/render/RenderSystem.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraEffect.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"

namespace Engine {

RenderSystem::RenderSystem(int width, int height) : frame_(width, height) { Screen::SetSize(width, height); }

void RenderSystem::OnRender(World& world) {
    if (!presenter_ && !drawWithoutPresenter) return;
    Render(world);
    if (presenter_) presenter_->Present(frame_);
}

namespace {

bool DrawsBefore(const Renderer* a, const Renderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->CreationSerial() < b->CreationSerial();
}

/// Sorts in place without a buffer: the lists are kept sorted, so they are nearly sorted.
template <class T, class Less> void InsertionSort(std::vector<T>& v, Less less) {
    for (size_t i = 1; i < v.size(); ++i) {
        T x = v[i];
        size_t j = i;
        for (; j > 0 && less(x, v[j - 1]); --j) v[j] = v[j - 1];
        v[j] = x;
    }
}

}  // namespace

void RenderSystem::SortRenderers(World& world) {
    const ComponentRegistry<Renderer>& registry = world.Registry<Renderer>();
    if (registry.Version() != renderersVersion_) {
        renderers_.assign(registry.Items().begin(), registry.Items().end());
        renderersVersion_ = registry.Version();
    }
    // Sorting orders may change at any time; a list still in order costs one look.
    if (!std::is_sorted(renderers_.begin(), renderers_.end(), DrawsBefore)) InsertionSort(renderers_, DrawsBefore);
}

void RenderSystem::Render(World& world) {
    Screen::SetSize(frame_.Width(), frame_.Height());
    frame_.ResetClip();

    cameras_.clear();
    for (Camera* c : world.Enabled<Camera>())
        if (!c->IsDestroyRequested()) cameras_.push_back(c);
    // By depth, keeping the execution order among cameras of one depth.
    InsertionSort(cameras_, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    SortRenderers(world);

    // The empty colour shows only where no camera clears its view.
    const RectInt screen{0, 0, frame_.Width(), frame_.Height()};
    bool covered = false;
    for (Camera* camera : cameras_)
        if (camera->clearBackground && camera->PixelRect() == screen) covered = true;
    if (!covered) frame_.Clear(emptyColor);

    for (Camera* camera : cameras_) {
        RenderView view(frame_, *camera);
        view.alwaysTransform = alwaysTransform;
        const RectInt& r = view.pixelRect;
        if (r.Empty()) continue;
        frame_.SetClip({r.x, frame_.Height() - r.y - r.height, r.width, r.height});
        Renderer* first = nullptr;
        for (Renderer* renderer : renderers_)
            if (!renderer->IsDestroyRequested() && camera->DrawsLayer(renderer->Owner().Layer())) {
                first = renderer;
                break;
            }
        // Nothing of the background shows where the first thing drawn covers the whole view.
        if (camera->clearBackground && !(first && first->CoversView(view)))
            frame_.Clear(Color32::From(camera->backgroundColor));
        for (Renderer* renderer : renderers_) {
            if (renderer->IsDestroyRequested() || !camera->DrawsLayer(renderer->Owner().Layer())) continue;
            world.Guard(*renderer, "Draw", [&] { renderer->Draw(view); });
        }
        ApplyEffects(world, *camera, view);
    }
    frame_.ResetClip();

    // A pass may add or remove passes; this frame runs the ones there were when it began.
    passesRunning_.assign(passes_.begin(), passes_.end());
    for (PassEntry& p : passesRunning_) {
        try {
            (*p.pass)(world, frame_);
        } catch (const std::exception& e) { Console::Error(std::string("A render pass failed: ") + e.what()); }
        frame_.ResetClip();
    }
    passesRunning_.clear();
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
    passes_.insert(it, PassEntry{id, order, std::make_shared<Pass>(std::move(pass))});
    return id;
}

void RenderSystem::RemovePass(int id) {
    std::erase_if(passes_, [id](const PassEntry& e) { return e.id == id; });
}

}  // namespace Engine
