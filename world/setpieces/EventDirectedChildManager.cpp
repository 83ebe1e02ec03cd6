/*
 * Listens for E_PlaceChild events and moves the handed-over object under its own transform. Awake
 * subscribes once, and OnPlaceChild drops events whose id is another manager's, so several
 * managers can share the one event type.
 */
#include "world/setpieces/EventDirectedChildManager.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void EventDirectedChildManager::Describe(Engine::TypeBuilder<EventDirectedChildManager>& t) {
    // Scene files name it "managerId": "id" names the component itself there.
    t.Field("managerId", &EventDirectedChildManager::id);
}

void EventDirectedChildManager::Awake() {
    Engine::Handle<EventDirectedChildManager> self(this);
    Services::Events::Subscribe<Services::E_PlaceChild>(
        &Owner(), [self](const std::shared_ptr<Services::E_PlaceChild>& e) {
            EventDirectedChildManager* m = self.Get();
            if (m && e) m->OnPlaceChild(*e);
        });
}

void EventDirectedChildManager::OnPlaceChild(const Services::E_PlaceChild& e) {
    if (e.id != id) return;
    Engine::SceneObject* child = e.transform.Get();
    if (!child) return;
    child->GetTransform().SetParent(&GetTransform(), true);
    // The index counts among the new parent's children, so it can be set only after the
    // reparenting.
    child->GetTransform().SetSiblingIndex(e.siblingIndex);
}

}  // namespace Brem
