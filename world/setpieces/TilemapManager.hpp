#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class ObjectTemplate;
class ParticleSystem;
}  // namespace Engine

namespace Brem {

struct Damage;
class TilemapCoversManager;

/// The level's tilemaps: the solid ground and the removable one (dirt that the shovel digs,
/// leaves that a blade cuts). It keeps every cell cleared in the scene, so that a respawn at a
/// pedestal can clear them again.
class TilemapManager : public Engine::Component, public Services::ITilemapManager {
public:
    Engine::Handle<Engine::Tilemap> solidGroundTilemap;
    Engine::Handle<Engine::Tilemap> removableTilemap;
    /// The covers over the level's hidden places.
    Engine::Handle<TilemapCoversManager> transparentCoversTilemap;
    /// Where the dig particles show, from the dug cell's corner.
    Engine::Vec2 inTileDigEffectPosition{0.5f, 1};
    Engine::Handle<Engine::ParticleSystem> digParticles;
    /// Made at each cut leaf tile; its audio source plays at a random pitch.
    std::shared_ptr<Engine::ObjectTemplate> leafParticlesPrefab;
    /// The id of the last hit that reached the tiles.
    int lastDamageID = -1;
    std::vector<TileCell> removedTiles;

    static TilemapManager* Instance();
    static void Describe(Engine::TypeBuilder<TilemapManager>& t);

    Engine::Tilemap* SolidGroundTilemap() const override { return solidGroundTilemap.Get(); }
    Engine::Tilemap* RemovableTilemap() const override { return removableTilemap.Get(); }
    void RemoveTile(TileCell cell) override;
    void RemoveTiles(const std::vector<TileCell>& cells) override;
    std::vector<TileCell> GetCurrentRemovedTiles() const override { return removedTiles; }

    /// Shows (`show`, forced) or hides the covers, then switches their fader on or off
    /// (`enabled`): (true, false) opaque and responsive, (false, true) revealed and inert.
    void EnableCovers(bool enabled, bool show);
    /// Switches the colliders of both tilemaps on or off.
    void EnableCollisions(bool enable);
    /// The by-name message "OnDamage": a weapon's hit on the removable tiles.
    void OnDamage(const Damage& damage);
    /// Cuts the leaf tile at a world point; one hit (one id) cuts one tile, except in the super
    /// form.
    void CutGrassTile(Engine::Vec2 position, int id);
    void DisplayFX(TileCell cell);
    void DisplayLeafParticles(TileCell cell);
    void DisplayDigParticles(TileCell cell);

protected:
    void Awake() override;

private:
    /// Clears a cell of the removable tilemap and lets its collider follow.
    void Clear(TileCell cell);
};

}  // namespace Brem
