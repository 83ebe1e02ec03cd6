/*
 * Uses a saved index to switch on one child of another object per call. With three children the
 * calls take 0, 1 and 2, then the index rests at 3; a negative index also does nothing.
 */
#include "world/setpieces/HierarchyActivator.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Brem {

void HierarchyActivator::Describe(Engine::TypeBuilder<HierarchyActivator>& t) {
    t.Field("parent", &HierarchyActivator::parent).Field("currentChild", &HierarchyActivator::currentChild);
}

void HierarchyActivator::ActivateNext() {
    Engine::SceneObject* po = parent.Get();
    Engine::Transform* p = po ? &po->GetTransform() : nullptr;
    if (!p || currentChild < 0 || static_cast<size_t>(currentChild) >= p->ChildCount()) return;
    p->GetChild(static_cast<size_t>(currentChild))->Owner().SetActive(true);
    ++currentChild;
}

}  // namespace Brem
