/*
 * Creates a map marker for each listed jail with a valid id, then shows or hides it as jails spawn
 * and open. Awake builds the markers before it subscribes, so the handlers find the table filled.
 * The starting state comes from the jail service, later changes from the events, and the jail id
 * links the two.
 */
#include "world/minimap/MinimapJail.hpp"

#include <functional>

#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/Events.hpp"
#include "world/minimap/MinimapController.hpp"

namespace Brem {

using Services::SkinJailServiceUtils::Messages::E_OnJailOpened;
using Services::SkinJailServiceUtils::Messages::E_OnJailSpawned;

void MinimapJail::Awake() {
    InstantiateJails();
    Engine::Handle<MinimapJail> self(this);
    Services::Events::Subscribe<E_OnJailSpawned>(&Owner(),
                                                 std::function<void(const E_OnJailSpawned&)>([self](const E_OnJailSpawned& e) {
                                                     if (MinimapJail* j = self.Get()) j->OnJailSpawned(e.id);
                                                 }));
    Services::Events::Subscribe<E_OnJailOpened>(&Owner(),
                                                std::function<void(const E_OnJailOpened&)>([self](const E_OnJailOpened& e) {
                                                    if (MinimapJail* j = self.Get()) j->OnJailOpened(e.id);
                                                }));
}

void MinimapJail::InstantiateJails() {
    auto jails = Core::Get<Services::ISkinJailService>();
    // Without a service or a prefab the table stays empty, and later events find nothing to
    // change.
    if (!jails || !jailPrefab) return;
    for (int id : jails->Available()) {
        // A jail without an id of its own has no place to be shown.
        if (id < 0) continue;
        Engine::SceneObject* marker = Engine::Templates::Instantiate(*jailPrefab, &GetTransform());
        if (!marker) continue;
        instancedJails[id] = marker;
        // Asked from the service, because a jail that spawned before the subscription sends no
        // event to this object.
        marker->SetActive(jails->IsSpawned(id));
        // The place is set once, for hidden markers too, so showing one later needs no new
        // position. The controller must already have its textureTransform, or the marker lands at
        // (0, 0).
        if (MinimapController* map = minimap.Get())
            if (auto* rect = marker->GetComponent<Engine::RectTransform>()) map->PutJail(*rect, jails->GetPosition(id));
    }
}

void MinimapJail::Show(int id, bool shown) {
    auto it = instancedJails.find(id);
    // An id without a marker is ignored; find, unlike the index operator, adds no empty entry for
    // it.
    if (it == instancedJails.end()) return;
    if (Engine::SceneObject* marker = it->second.Get()) marker->SetActive(shown);
}

void MinimapJail::OnJailSpawned(int id) { Show(id, true); }

// The marker is hidden, not destroyed, so the same jail can be shown again if it spawns anew.
void MinimapJail::OnJailOpened(int id) { Show(id, false); }

}  // namespace Brem
