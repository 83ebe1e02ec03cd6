/*
 * Resizes an object's rectangle, one axis per call, to the minimum or preferred size that UILayout
 * reports, and is counted by UILayout while enabled.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UILayout.hpp"

namespace Engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// OnDisable takes back exactly this 1, so the two must stay paired.
void ContentSizeFitter::OnEnable() { UILayout::CountLayoutComponent(1); }
void ContentSizeFitter::OnDisable() { UILayout::CountLayoutComponent(-1); }

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    RectTransform& rect = GetRectTransform();
    const float size = fit == FitMode::MinSize ? UILayout::MinSize(rect, axis) : UILayout::PreferredSize(rect, axis);
    // A rectangle that already has the size is left alone, so a settled layout sets nothing anew.
    if (AlongAxis(rect.Size(), axis) != size) rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Engine
