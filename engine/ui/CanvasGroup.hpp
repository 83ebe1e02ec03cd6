#pragma once
#include "engine/ui/UIBehaviour.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class SceneObject;

/// Settings for a whole part of a canvas: its object and everything below it. The alphas of
/// nested groups multiply; a group that does not let its elements be used or hit makes every
/// element below it unusable or unhittable. A group that ignores its parent groups starts over.
///
/// An element that does not block pointer rays lets them through to whatever lies beneath it;
/// one that is not interactable stays visible but its selectables read as disabled.
class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

    /// Whether the groups on `object` and above it let its selectables be used.
    static bool AllowsInteraction(const SceneObject& object);
    /// Whether the groups on `object` and above it let pointer rays hit it.
    static bool AllowsRaycasts(const SceneObject& object);

    static void Describe(TypeBuilder<CanvasGroup>& t);
};

}  // namespace Engine
