/*
 * Links a trap door on the same object to the hook surfaces below it and to the shotgun event.
 * Awake finds the door and subscribes, then Start hangs callbacks on the door that turn the
 * surfaces off before a deployment and on after it. Without a door, the requests to lower or
 * restore do nothing.
 */
#include "world/setpieces/BridgeBehaviour.hpp"

#include <functional>
#include <vector>

#include "engine/SceneObject.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/interactables/TrapDoor.hpp"
#include "world/setpieces/HookSurface.hpp"

namespace Brem {

void BridgeBehaviour::Describe(Engine::TypeBuilder<BridgeBehaviour>&) {}

void BridgeBehaviour::Awake() {
    trapDoor = GetComponent<TrapDoor>();
    Services::Events::Subscribe<Services::E_ShotgunPicked>(&Owner(), std::function<void()>([this] { OnShotgunPicked(); }));
}

void BridgeBehaviour::Start() {
    TrapDoor* door = trapDoor.Get();
    if (!door) return;
    // The door keeps these callbacks, so they check a handle in case this component has gone.
    Engine::Handle<BridgeBehaviour> self(this);
    door->OnBeforeDeploy([self] {
        if (BridgeBehaviour* b = self.Get()) b->SetHookSurface(false);
    });
    door->OnAfterDeploy([self] {
        if (BridgeBehaviour* b = self.Get()) b->SetHookSurface(true);
    });
}

void BridgeBehaviour::DeployBridge() {
    if (TrapDoor* door = trapDoor.Get()) door->Deploy();
}

void BridgeBehaviour::SetHookSurface(bool active) {
    std::vector<HookSurface*> surfaces;
    Owner().GetComponentsInChildren(surfaces);
    for (HookSurface* surface : surfaces) surface->active = active;
}

void BridgeBehaviour::OnShotgunPicked() {
    if (TrapDoor* door = trapDoor.Get()) door->Restore();
}

}  // namespace Brem
