#pragma once
// What the services and the run need of the level world: the minion arena's spawn rule, and the
// level objects the hero and the run director act on (tiles, boulders, hookable surfaces, the
// treasure banner). The world's components implement these interfaces; a scene holds at most one
// manager of each kind, which registers itself when it wakes.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class Tilemap;
}

namespace Brem::Services {

/// Whether the minion arena may spawn another minion now.
class IGameplayArenaSpawnBehaviour {
public:
    virtual ~IGameplayArenaSpawnBehaviour() = default;
    virtual bool CanSpawn() = 0;
};

/// Spawning always allowed.
class InfiniteArenaSpawn : public IGameplayArenaSpawnBehaviour {
public:
    bool CanSpawn() override { return true; }
};

/// The scene's one component of an interface I, held by a weak handle: it reads as none once
/// the component is gone.
template <class I> class SceneSingleton {
public:
    /// Registered by the component itself when it wakes (a later one takes over).
    static void Register(Engine::Component& component) { Slot() = Engine::Handle<Engine::Component>(&component); }
    static I* Instance() { return dynamic_cast<I*>(Slot().Get()); }

private:
    static Engine::Handle<Engine::Component>& Slot() {
        static Engine::Handle<Engine::Component> slot;
        return slot;
    }
};

/// The level's tiles: the solid ground, the removable (diggable) tilemap, and the cells of it
/// cleared so far in the scene.
class ITilemapManager {
public:
    virtual ~ITilemapManager() = default;
    static ITilemapManager* Instance() { return SceneSingleton<ITilemapManager>::Instance(); }

    virtual Engine::Tilemap* SolidGroundTilemap() const = 0;
    virtual Engine::Tilemap* RemovableTilemap() const = 0;
    /// Clears one cell of the removable tilemap (dig particles on dirt) and records it.
    virtual void RemoveTile(TileCell cell) = 0;
    /// Records the cells as removed and clears them.
    virtual void RemoveTiles(const std::vector<TileCell>& cells) = 0;
    /// A copy of the cells cleared so far.
    virtual std::vector<TileCell> GetCurrentRemovedTiles() const = 0;
};

/// The level's boulders (children of the manager, by index).
class IBoulderManager {
public:
    virtual ~IBoulderManager() = default;
    static IBoulderManager* Instance() { return SceneSingleton<IBoulderManager>::Instance(); }

    /// Hides the boulders of those child indices and records them as removed.
    virtual void RemoveBoulders(const std::vector<int>& ids) = 0;
    /// A copy of the child indices of the boulders removed so far.
    virtual std::vector<int> GetCurrentRemovedBoulders() const = 0;
};

/// A surface the hero's hook can take (a component on the surface's collider object).
class IHookSurface {
public:
    virtual ~IHookSurface() = default;
    /// The surface can take the hook now.
    virtual bool Active() const = 0;
};

/// A counter of killed creatures, the parent of their objects (a component of the world's
/// level objects); its children tell it of each kill.
class IKillProgressionManager {
public:
    virtual ~IKillProgressionManager() = default;
    /// One child was killed.
    virtual void Progress() = 0;
};

/// The on-screen banner that names treasures.
class ITreasureTextManager {
public:
    virtual ~ITreasureTextManager() = default;
    static ITreasureTextManager* Instance() { return SceneSingleton<ITreasureTextManager>::Instance(); }

    /// Shows the item's localized name.
    virtual void DisplayMessage(ItemTypes item) = 0;
    /// Shows the text of the localization term `key`, formatted with `parameters`, holding it
    /// `overrideTime` seconds when that is 0 or more (else the banner's own hold time), then calls
    /// `onComplete` when set.
    virtual void DisplayMessageByLocalizationKey(const std::string& key, float overrideTime = -1,
                                                 std::function<void()> onComplete = {},
                                                 const std::vector<std::string>& parameters = {}) = 0;
};

}  // namespace Brem::Services
