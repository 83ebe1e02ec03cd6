#pragma once
// What the services and the run need of the level world: the minion arena's spawn rule, and the
// level objects the hero and the run director act on (tiles, boulders, hookable surfaces, the
// treasure banner). The world's components implement these interfaces; a scene holds at most one
// manager of each kind, which registers itself when it wakes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class SceneObject;
class Sprite;
class Tilemap;
}  // namespace Engine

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

/// The pause menu's map: places the hero's, the marked ending's, the gems' and the jails'
/// markers over the level's picture. The map's component (on the pause menu's map section)
/// implements it; the pause menu refreshes it each time it opens.
class IMinimapController : public Engine::Component {
public:
    /// The scene's map section, registered when it wakes; none without one.
    static IMinimapController* Instance() { return SceneSingleton<IMinimapController>::Instance(); }
    /// Places the markers again; the pause menu calls it whenever it refreshes its pages.
    virtual void Refresh() = 0;
};

/// The level's map picture, baked beforehand from its tilemaps (one per level scene).
class IMinimapManager {
public:
    virtual ~IMinimapManager() = default;
    static IMinimapManager* Instance() { return SceneSingleton<IMinimapManager>::Instance(); }
    /// The picture the pause menu shows under the markers.
    virtual std::shared_ptr<const Engine::Sprite> MinimapSprite() const = 0;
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

/// A boulder that a bomb's blast scatters (a component on the trigger object inside the boulder).
class IBoulder {
public:
    virtual ~IBoulder() = default;
    virtual void Explode() = 0;
};

/// A surface the hero's hook can take (a component on the surface's collider object).
class IHookSurface {
public:
    virtual ~IHookSurface() = default;
    /// The surface can take the hook now.
    virtual bool Active() const = 0;
};

/// What collects rupees (the hero's bag).
class IRupeeBag {
public:
    virtual ~IRupeeBag() = default;
    virtual void AddRupees(int amount) = 0;
};

/// A rupee lying in the level (a component on its collider's object): picked once, it plays its
/// collect animation and then adds itself to the bag.
class IRupee {
public:
    virtual ~IRupee() = default;
    virtual void Pick(IRupeeBag& bag) = 0;
};

/// A level character the hero's hug item can hug (a component on the character or one of the
/// parents of its collider). The hugged object is told "OnHugStart" and "OnHugEnd" by name.
class IHuggable {
public:
    virtual ~IHuggable() = default;
    /// The object that is hugged.
    virtual Engine::SceneObject* HugTarget() = 0;
    virtual void Hug() = 0;
    virtual bool IsHugEnabled() = 0;
    /// May be hugged through obstacles.
    virtual bool CanPassObstacles() = 0;
};

/// The covers over the level's hidden places (one per scene).
class ITilemapCoversManager {
public:
    virtual ~ITilemapCoversManager() = default;
    static ITilemapCoversManager* Instance() { return SceneSingleton<ITilemapCoversManager>::Instance(); }
    /// Shows or hides the covers and enables or disables their fader; nothing without a manager.
    static void EnableCovers(bool enabled, bool show) {
        if (ITilemapCoversManager* covers = Instance()) covers->SetCovers(enabled, show);
    }

    virtual void SetCovers(bool enabled, bool show) = 0;
    /// Fades the covers out for good and disables the fader.
    virtual void DisablePermanently() = 0;
};

/// The trigger among the hero's children that breaks what the super form's head runs into: once
/// enabled, every object entering it is told "Break".
class ISuperViriHeadbutts {
public:
    virtual ~ISuperViriHeadbutts() = default;
    virtual void EnableHeadbutts() = 0;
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

/// The level's dark world background: fades in or out, with the parallax layers' sprites
/// switched to match; nothing when it is in that state already.
class IDarkBgController {
public:
    virtual ~IDarkBgController() = default;
    static IDarkBgController* Instance() { return SceneSingleton<IDarkBgController>::Instance(); }

    /// Fades the dark background in (nothing when it is already dark).
    virtual void SetDarkBg() = 0;
    /// Fades it out again (nothing when it is already light).
    virtual void SetLightBg() = 0;
};

}  // namespace Brem::Services
