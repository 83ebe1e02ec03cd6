/*
 * Decides whether a level-select tile can be walked on and loads the scene behind it. Init works
 * out the lock state once, and AllowsMove and AllowsEnter then read that stored flag. The
 * level-select character asks for permission first and calls Snap or EnterLevel afterwards.
 */
#include "kit/menu/UILevelSelectTile.hpp"

#include <exception>

#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/level/LevelManager.hpp"
#include "kit/menu/UILevelSelectCharacter.hpp"

namespace Stridekit::Extras {

void UILevelSelectTile::Init() {
    if (levelLockName.empty()) {
        isLocked = false;
        return;
    }
    LevelManager* manager = LevelManager::Instance();
    // Without a level manager a tile that has a lock name stays locked.
    isLocked = !(manager && manager->IsUnlocked(levelLockName));
    if (Engine::SpriteRenderer* lock = lockSprite.Get()) lock->SetEnabled(isLocked);
}

bool UILevelSelectTile::AllowsMove(int x, int y) const {
    // A tile with only canMoveInX accepts (-1, 0) but refuses (0, 1).
    return !isLocked && ((x != 0 && canMoveInX) || (y != 0 && canMoveInY));
}

void UILevelSelectTile::EnterLevel() {
    if (levelLoadSceneName.empty()) {
        Engine::Console::Warning("Tried to enter a level but no level associated with this tile");
        return;
    }
    Engine::World& world = GetWorld();
    // Read before the load, while the active scene is still the one being left; the map uses this
    // name to find its starting tile.
    ILevelManager::PreviousLevel = world.ActiveScene().name;
    try {
        world.LoadScene(levelLoadSceneName);
    } catch (const std::exception& e) {
        Engine::Console::Error("Level tile could not load the scene '" + levelLoadSceneName + "': " + e.what());
    }
}

void UILevelSelectTile::Snap(UILevelSelectCharacter& character) const {
    // On a crossing both flags are set, and aligning to either axis would hinder a turn.
    if (canMoveInX == canMoveInY) return;
    Engine::Transform& t = character.GetTransform();
    Engine::Vec3 p = t.Position();
    const Engine::Vec3 mine = GetTransform().Position();
    // On an x corridor at y = 3, a character at y = 3.2 is put back to 3 and keeps its x.
    if (canMoveInX) p.y = mine.y;
    else p.x = mine.x;
    t.SetPosition(p);
}

}  // namespace Stridekit::Extras
