/*
 * Enables and disables enemy components as camera notifiers on the child objects report them
 * visible or invisible. `Awake` builds the map from object to enemy and the list of subscriptions,
 * the callbacks go through `SetRunning`, and `OnDestroy` removes them again.
 */
#include "world/arena/DarkAdventureMinionManager.hpp"

#include "engine/SceneObject.hpp"
#include "kit/enemies/Enemy.hpp"
#include "presentation/camera/CameraRenderedNotificator.hpp"

namespace Brem {

void DarkAdventureMinionManager::Awake() {
    std::vector<CameraRenderedNotificator*> notifiers;
    Owner().GetComponentsInChildren<CameraRenderedNotificator>(notifiers, true);
    // The notifiers may outlive this manager, so their callbacks reach it through a handle.
    Engine::Handle<DarkAdventureMinionManager> self(this);
    for (CameraRenderedNotificator* n : notifiers) {
        Subscription s;
        s.notifier = n;
        s.visible = n->onBecameVisible.Add([self](Engine::SceneObject* o) {
            if (DarkAdventureMinionManager* m = self.Get()) m->SetRunning(o, true);
        });
        s.invisible = n->onBecameInvisible.Add([self](Engine::SceneObject* o) {
            if (DarkAdventureMinionManager* m = self.Get()) m->SetRunning(o, false);
        });
        subscriptions_.push_back(s);
        auto* enemy = n->Owner().GetComponent<Stridekit::Enemy>();
        // An object without an enemy is still stored, with an empty handle, and `SetRunning` then
        // has nothing to switch.
        enemies[&n->Owner()] = enemy;
        // Starts every minion switched off, so it runs only after its first visible report.
        if (enemy) enemy->SetEnabled(false);
    }
}

void DarkAdventureMinionManager::SetRunning(Engine::SceneObject* minion, bool running) {
    auto it = enemies.find(minion);
    // The pointer serves only as a lookup key here, and objects not recorded in `Awake` are
    // ignored.
    if (it == enemies.end()) return;
    if (Stridekit::Enemy* e = it->second.Get()) e->SetEnabled(running);
}

void DarkAdventureMinionManager::OnDestroy() {
    for (const Subscription& s : subscriptions_) {
        // A notifier can be destroyed before the manager, in which case there is nothing left to
        // unsubscribe from.
        if (CameraRenderedNotificator* n = s.notifier.Get()) {
            n->onBecameVisible.Remove(s.visible);
            n->onBecameInvisible.Remove(s.invisible);
        }
    }
    subscriptions_.clear();
}

}  // namespace Brem
