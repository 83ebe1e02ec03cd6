/*
 * Opens up a house by removing tiles from the tilemap that covers it. Nothing here puts tiles
 * back, so choosing a higher floor after a lower one leaves the lower one's rows cleared.
 */
#include "world/setpieces/HouseLevelManager.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Tilemap.hpp"

namespace Brem {

void HouseLevelManager::Describe(Engine::TypeBuilder<HouseLevelManager>& t) {
    t.Field("width", &HouseLevelManager::width)
        .Field("maxHeight", &HouseLevelManager::maxHeight)
        .Field("levelHeights", &HouseLevelManager::levelHeights)
        .Field("currentHouseLevel", &HouseLevelManager::currentHouseLevel);
}

Engine::Tilemap* HouseLevelManager::coverTilemap() const {
    for (Engine::Transform* child : GetTransform().Children())
        if (Engine::Tilemap* map = child->Owner().GetComponentInChildren<Engine::Tilemap>(true)) return map;
    return nullptr;
}

void HouseLevelManager::DisplayCurrentLevel() {
    if (currentHouseLevel < 0 || currentHouseLevel >= static_cast<int>(levelHeights.size())) {
        Engine::Console::Warning(Owner().Name() + ": HouseLevelManager has no floor " +
                                 std::to_string(currentHouseLevel) + " (" + std::to_string(levelHeights.size()) +
                                 " floors); nothing cleared");
        return;
    }
    Engine::Tilemap* map = coverTilemap();
    if (!map) return;
    const int h = levelHeights[static_cast<size_t>(currentHouseLevel)];
    if (h >= maxHeight) return;
    const Engine::Vec3 origin = GetTransform().Position();
    // With maxHeight 12 and floor 1 at height 8, rows 12 down to 9 go; floor 0 at height 12 has
    // returned above with nothing to clear.
    for (int i = maxHeight; i >= h + 1; --i)
        for (int c = 0; c < width; ++c) {
            int x = 0, y = 0;
            // Adding 0.5 aims at the middle of a one-unit cell, so a small rounding error cannot
            // pick its neighbour.
            map->WorldToCell({origin.x + c + 0.5f, origin.y + i + 0.5f}, x, y);
            map->SetTile(x, y, -1);
        }
}

}  // namespace Brem
