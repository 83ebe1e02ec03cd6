/*
 * Acts once, when a component awakes: one class only logs a warning, the other swaps the default
 * tilemap for the object named like the current set. A later change of set is not followed here.
 */
#include "skins/mods/SpriteModeableComponent.hpp"

#include <stdexcept>

#include "engine/SceneObject.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"
#include "skins/mods/SpriteModService.hpp"

namespace Brem {

void SpriteModeableComponent::Awake() {
    if (auto log = Core::Log()) log->Warning("Using deprecated sprite modeable component");
}

void TilemapModManager::Awake() {
    // A missing service is thrown and caught within this method, so it ends as a logged error with
    // both tilemaps untouched.
    try {
        std::shared_ptr<SpriteModService> service = SpriteModService::Registered();
        if (!service) throw std::runtime_error("There is no sprite-mod service: the default tilemap stays");
        const std::string& set = service->CurrentSet();
        for (const auto& handle : mods) {
            Engine::SceneObject* mod = handle.Get();
            // Dead handles are skipped, and the first object with a matching name wins.
            if (!mod || mod->Name() != set) continue;
            mod->SetActive(true);
            if (Engine::SceneObject* tilemap = defaultTilemap.Get()) tilemap->SetActive(false);
            break;
        }
    } catch (const std::exception& e) {
        if (auto log = Core::Log()) log->Error(e.what());
    }
}

}  // namespace Brem
