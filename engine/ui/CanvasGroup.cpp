/*
 * Finds out whether the canvas groups around an object let it be used or hit, by asking each
 * enabled group from the object upwards until one refuses, one ignores its parents, or an object
 * without a RectTransform ends the UI.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

// A canvas group is a UI component: its object has a RectTransform, which knows it.
template <class F> bool AllGroups(const SceneObject& object, F&& allows) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        RectTransform* r = RectTransform::Of(t->Owner());
        if (!r) break;  // above the UI
        const CanvasGroup* g = r->GetParts().group.Get();
        // A disabled group is passed over whole, so its ignoreParentGroups does not end the walk
        // either.
        if (!g || !g->IsActiveAndEnabled()) continue;
        if (!allows(*g)) return false;
        // Tested after the group's own answer: ignoring the parents does not exempt the group
        // itself.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace Engine
