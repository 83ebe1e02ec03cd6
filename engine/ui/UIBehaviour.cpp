/*
 * Looks up the object's RectTransform once and keeps a handle; when that handle yields null, the
 * lookup runs again.
 */
#include "engine/ui/UIBehaviour.hpp"

#include "engine/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

RectTransform& UIBehaviour::GetRectTransform() {
    if (RectTransform* r = rect_.Get()) return *r;
    RectTransform& r = RectTransform::Require(Owner());
    rect_ = &r;
    return r;
}

void UIBehaviour::Awake() { GetRectTransform(); }

}  // namespace Engine
