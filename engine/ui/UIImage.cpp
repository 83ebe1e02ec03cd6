/*
 * Paints a sprite or a plain coloured rectangle, whole or partly uncovered, and reports the
 * sprite's size to layouts. Paint builds the colour and a fill mask from the image's own fields,
 * lets the material change both, then chooses between a rectangle and a sprite draw. Fills along x
 * or y reduce to a smaller rectangle through one helper, which FilledPart shares.
 */
#include "engine/ui/UIImage.hpp"

#include <algorithm>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/CanvasPainter.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void UIImage::Describe(TypeBuilder<UIImage>& t) {
    t.Field("sprite", &UIImage::sprite)
        .Field("imageType", &UIImage::imageType)
        .Field("fillMethod", &UIImage::fillMethod)
        .Field("fillOrigin", &UIImage::fillOrigin)
        .Field("fillAmount", &UIImage::fillAmount)
        .Field("fillClockwise", &UIImage::fillClockwise)
        .Field("preserveAspect", &UIImage::preserveAspect);
}

void UIImage::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// Axis 0 is the width and any other axis the height. An override sprite counts while it is set, so
// swapping sprites can change the preferred size.
float UIImage::PreferredSize(int axis) const {
    const SpriteRef& s = ActiveSprite();
    if (!s) return 0;
    return static_cast<float>(axis == 0 ? s->rect.width : s->rect.height);
}

namespace {

/// The part of `r` that a fill along x or y uncovers (all of it for a radial fill).
Rect Uncovered(Rect r, FillMethod method, FillOrigin origin, float amount) {
    if (method == FillMethod::Radial360) return r;
    // Clamped again because `fillAmount` is a public field that can be set without SetFillAmount.
    const float a = std::clamp(amount, 0.0f, 1.0f);
    // A fill from the right keeps the right edge fixed: x 10, width 200 and amount 0.25 give x
    // 160, width 50. Any origin but Right fills from the left.
    if (method == FillMethod::Horizontal)
        return origin == FillOrigin::Right ? Rect{r.xMax() - r.width * a, r.y, r.width * a, r.height}
                                           : Rect{r.x, r.y, r.width * a, r.height};
    return origin == FillOrigin::Top ? Rect{r.x, r.yMax() - r.height * a, r.width, r.height * a}
                                     : Rect{r.x, r.y, r.width, r.height * a};
}

}  // namespace

Rect UIImage::FilledPart(Rect r) const {
    if (imageType != ImageType::Filled) return r;
    return Uncovered(r, fillMethod, fillOrigin, fillAmount);
}

void UIImage::Paint(CanvasPainter& painter, const CanvasItem& item) {
    Rect r = item.rect->GetRect();
    Color c = {color.r * Tint().r, color.g * Tint().g, color.b * Tint().b, color.a * Tint().a};
    FillMask mask;
    bool filled = imageType == ImageType::Filled;
    if (filled) {
        mask.method = fillMethod;
        mask.origin = fillOrigin;
        mask.amount = std::clamp(fillAmount, 0.0f, 1.0f);
        mask.clockwise = fillClockwise;
        // The negated test also catches NaN, which std::clamp passes through unchanged.
        if (!(mask.amount > 0)) return;
    }
    if (const Material* m = RenderMaterial()) {
        // The material tints only red, green and blue; its alpha is not applied.
        c = {c.r * m->color.r, c.g * m->color.g, c.b * m->color.b, c.a};
        if (m->shader == MaterialShader::Reveal) {
            // The wipe takes the place of a fill: a picture in transition is not a bar.
            mask = {};
            mask.method = FillMethod::Horizontal;
            mask.origin = FillOrigin::Left;
            mask.amount = m->RevealedPart();
            filled = true;
            if (!(mask.amount > 0)) return;
        }
    }
    const SpriteRef& s = ActiveSprite();
    if (!s) {
        if (filled && mask.method != FillMethod::Radial360) {
            // A bar of one colour is a shorter rectangle.
            painter.FillRect(item, Uncovered(r, mask.method, mask.origin, mask.amount), c);
            return;
        }
        // A radial part is no rectangle, so the painter gets the full rectangle with the mask.
        painter.FillRect(item, r, c, filled ? &mask : nullptr);
        return;
    }
    if (preserveAspect && s->rect.width > 0 && s->rect.height > 0 && r.width > 0 && r.height > 0) {
        const float aspect = static_cast<float>(s->rect.width) / static_cast<float>(s->rect.height);
        // Too wide a rectangle keeps its height: a 100 by 50 sprite in 300 by 100 has aspect 2
        // against 3, so it is drawn 200 wide, moved in by 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    painter.DrawSprite(item, *s, r, c, filled ? &mask : nullptr);
}

}  // namespace Engine
