/*
 * Sizes its own rectangle from a width-to-height ratio during layout, one call per axis. One mode
 * works on a single axis from the other side's length, while the parent modes set both sides in
 * the horizontal call. Enabling and disabling keep a count in UILayout balanced.
 */
#include "engine/ui/AspectRatioFitter.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UILayout.hpp"

namespace Engine {

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& t) {
    t.Field("aspectMode", &AspectRatioFitter::aspectMode).Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::OnEnable() { UILayout::CountLayoutComponent(1); }
void AspectRatioFitter::OnDisable() { UILayout::CountLayoutComponent(-1); }

void AspectRatioFitter::SetLayout(int axis) {
    // Zero, negative and NaN ratios all fail this test, which keeps the divisions below valid.
    if (!(aspectRatio > 0)) return;
    RectTransform& rect = GetRectTransform();
    const Vec2 size = rect.Size();
    switch (aspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight:
            // After the horizontal pass, when the width is final.
            if (axis == 1 && size.y != size.x / aspectRatio) rect.SetSizeWithCurrentAnchors(1, size.x / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            if (axis == 0 && size.x != size.y * aspectRatio) rect.SetSizeWithCurrentAnchors(0, size.y * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            if (axis != 0) return;
            RectTransform* parent = rect.ParentRect();
            const Vec2 p = parent ? parent->Size() : Vec2{};
            Vec2 want{p.y * aspectRatio, p.y};
            const bool widthBound = p.y * aspectRatio > p.x;
            // For a 200 by 100 parent and ratio 1, widthBound is false: fitting keeps 100 by 100,
            // enveloping takes 200 by 200.
            if (widthBound == (aspectMode == AspectMode::FitInParent)) want = {p.x, p.x / aspectRatio};
            if (rect.AnchorMin() != Vec2{0, 0} || rect.AnchorMax() != Vec2{1, 1}) rect.SetAnchors({0, 0}, {1, 1});
            if (rect.AnchoredPosition() != Vec2{0, 0}) rect.SetAnchoredPosition({0, 0});
            // With anchors stretched over the parent, the size delta is the difference from the
            // parent's size.
            if (rect.SizeDelta() != want - p) rect.SetSizeDelta(want - p);
            return;
        }
    }
}

}  // namespace Engine
