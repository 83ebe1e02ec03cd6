#include "world/hazards/BoulderManager.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Brem {

BoulderManager* BoulderManager::Instance() {
    return dynamic_cast<BoulderManager*>(Services::IBoulderManager::Instance());
}

void BoulderManager::Awake() {
    removedBoulders.clear();
    Services::SceneSingleton<Services::IBoulderManager>::Register(*this);
}

void BoulderManager::AddRemovedBoulder(int id) {
    if (BoulderManager* manager = Instance()) manager->removedBoulders.push_back(id);
}

void BoulderManager::RemoveBoulders(const std::vector<int>& ids) {
    const size_t count = GetTransform().ChildCount();
    for (int id : ids) {
        // Ids are child indices recorded in this same layout; one outside it (a stored record from
        // another layout) names no boulder and is not carried on to the next respawn point.
        if (id < 0 || static_cast<size_t>(id) >= count) {
            Engine::Console::Warning("BoulderManager: no boulder with id " + std::to_string(id) + " (" +
                                     std::to_string(count) + " boulders); ignored");
            continue;
        }
        GetTransform().GetChild(static_cast<size_t>(id))->Owner().SetActive(false);
        removedBoulders.push_back(id);
    }
}

}  // namespace Brem
