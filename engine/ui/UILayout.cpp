/*
 * Answers how large an element wants to be and runs the layout passes over a tree of elements. A
 * size comes from polling the live layout parts and the text label of one object, where the
 * highest priority wins. Rebuild finishes axis 0 before axis 1, because the height of wrapped text
 * depends on a width already set. Within an axis, inputs are gathered from children up to parents,
 * then layouts are set from parents down to children.
 */
#include "engine/ui/UILayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/text/Font.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {

// Shared by all worlds and canvases: while it is above zero, Rebuild does its passes for whichever
// root it is given.
int g_layoutComponents = 0;

enum class Which { Min, Preferred, Flexible };

float TextSize(TextLabel& label, int axis, Which which, float width) {
    // A negative size means no opinion and is dropped by Query, whereas the 0 for a minimum is a
    // real offer.
    if (which == Which::Flexible) return -1;
    if (which == Which::Min) return 0;
    Font* font = label.GetFont();
    if (!font) return 0;
    // One layout at a time is worked out here; the buffer is kept so that a steady frame does not
    // allocate.
    static TextLayout scratch;
    LayoutSettings settings;
    settings.wordWrap = label.wordWrap;
    settings.alignment = TextAlignment::TopLeft;
    // Only the height query sets a width to wrap in, rounded to the nearest whole unit (99.6
    // becomes 100); the width query leaves the setting at its default.
    if (axis == 1) settings.width = static_cast<int>(std::lround(width));
    LayOutText(label.Parsed(), *font, settings, scratch);
    return static_cast<float>(axis == 0 ? scratch.width : scratch.height);
}

float Query(RectTransform& rect, int axis, Which which) {
    float best = which == Which::Flexible ? 0 : 0;
    int bestPriority = -1000000;
    bool any = false;
    // Priority beats size, and size only breaks ties: offers of 50 and 80 at priority 0 and 30 at
    // priority 1 give 30.
    auto offer = [&](float value, int priority) {
        if (value < 0) return;
        if (!any || priority > bestPriority || (priority == bestPriority && value > best)) {
            best = value;
            bestPriority = priority;
            any = true;
        }
    };
    const RectTransform::Parts& parts = rect.GetParts();
    for (const RectTransform::LayoutPart& part : parts.layouts) {
        if (!part.element || !part.Live()) continue;
        const ILayoutElement* e = part.element;
        const float v = which == Which::Min         ? e->MinSize(axis)
                        : which == Which::Preferred ? e->PreferredSize(axis)
                                                    : e->FlexibleSize(axis);
        offer(v, e->LayoutPriority());
    }
    // The label competes at priority 0. Its height is measured against the rectangle's current
    // width, so that width must be settled before axis 1 is asked.
    if (TextLabel* label = parts.label.Get(); label && label->IsActiveAndEnabled())
        offer(TextSize(*label, axis, which, rect.GetRect().width), 0);
    return any ? best : 0;
}

// An inactive child is skipped with its whole subtree; the starting transform is visited without
// that check.
template <class F> void PostOrder(Transform& t, F& f) {
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        Transform& child = *t.GetChild(i);
        if (child.Owner().ActiveSelf()) PostOrder(child, f);
    }
    f(t);
}

template <class F> void PreOrder(Transform& t, F& f) {
    f(t);
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        Transform& child = *t.GetChild(i);
        if (child.Owner().ActiveSelf()) PreOrder(child, f);
    }
}

}  // namespace

float UILayout::MinSize(RectTransform& rect, int axis) { return Query(rect, axis, Which::Min); }

float UILayout::PreferredSize(RectTransform& rect, int axis) {
    // A minimum of 40 with a preferred size of 25 gives 40.
    return std::max(Query(rect, axis, Which::Min), Query(rect, axis, Which::Preferred));
}

float UILayout::FlexibleSize(RectTransform& rect, int axis) { return Query(rect, axis, Which::Flexible); }

bool UILayout::IgnoresLayout(RectTransform& rect) {
    LayoutElement* e = rect.GetParts().layoutElement.Get();
    // A disabled or inactive LayoutElement no longer keeps its element out of the layout.
    return e && e->IsActiveAndEnabled() && e->ignoreLayout;
}

void UILayout::CountLayoutComponent(int delta) { g_layoutComponents += delta; }

void UILayout::RefreshRects(RectTransform& root) {
    auto refresh = [](Transform& t) {
        if (RectTransform* r = RectTransform::Of(t.Owner())) r->Refresh();
    };
    // Parents go first so that a child's refresh finds its parent's rectangle already up to date.
    PreOrder(root.GetTransform(), refresh);
}

void UILayout::Rebuild(RectTransform& root) {
    if (g_layoutComponents <= 0) return;
    for (int axis = 0; axis < 2; ++axis) {
        auto input = [axis](Transform& t) {
            RectTransform* r = RectTransform::Of(t.Owner());
            if (!r) return;
            // By index: the parts are looked up again if a callback changes the components.
            for (size_t i = 0; i < r->GetParts().layouts.size(); ++i) {
                const RectTransform::LayoutPart& part = r->GetParts().layouts[i];
                if (part.element && part.Live()) part.element->CalculateLayoutInput(axis);
            }
        };
        PostOrder(root.GetTransform(), input);
        auto set = [axis](Transform& t) {
            RectTransform* r = RectTransform::Of(t.Owner());
            if (!r) return;
            // Controllers marked `self` run in the first pass and the others in the second,
            // whatever their order in the list.
            for (int pass = 0; pass < 2; ++pass)
                for (size_t i = 0; i < r->GetParts().layouts.size(); ++i) {
                    const RectTransform::LayoutPart& part = r->GetParts().layouts[i];
                    if (!part.controller || part.self != (pass == 0) || !part.Live()) continue;
                    part.controller->SetLayout(axis);
                }
        };
        PreOrder(root.GetTransform(), set);
    }
}

}  // namespace Engine
