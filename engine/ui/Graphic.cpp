/*
 * Keeps a graphic's tint fade, stepped once per update, and supplies its default hit test and its
 * own copy of the shared material.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Field("material", &Graphic::material);
}

void Graphic::CrossFadeTint(Color target, float duration, bool useScaledTime) {
    if (!(duration > 0)) {
        tint_ = fadeTo_ = target;
        fadeDuration_ = 0;
        return;
    }
    // Repeating the same request mid-fade must not restart it, or calls made each frame would hold
    // the tint near its start.
    if (fadeDuration_ > 0 && fadeTo_ == target && fadeScaled_ == useScaledTime) return;  // already going there
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeTime_ = 0;
    fadeDuration_ = duration;
    fadeScaled_ = useScaledTime;
}

void Graphic::Update() {
    if (fadeDuration_ <= 0) return;
    fadeTime_ += fadeScaled_ ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    const float t = fadeTime_ / fadeDuration_;
    // With a duration of 0.2, 0.05 seconds gives t = 0.25, a quarter of the way; at 1 the exact
    // target is stored.
    if (t >= 1) {
        tint_ = fadeTo_;
        fadeDuration_ = 0;
    } else {
        tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    }
}

bool Graphic::HitTest(Vec2 local) {
    const Rect r = GetRectTransform().GetRect();
    // Right and top edges are excluded, so rectangles sharing an edge never both hit.
    return local.x >= r.xMin() && local.x < r.xMax() && local.y >= r.yMin() && local.y < r.yMax();
}

const Material* Graphic::RenderMaterial() {
    if (!material) return nullptr;
    renderMaterial_.color = material->color;
    renderMaterial_.shader = material->shader;
    renderMaterial_.floats = material->floats;
    PrepareMaterial(renderMaterial_);
    return &renderMaterial_;
}

}  // namespace Engine
