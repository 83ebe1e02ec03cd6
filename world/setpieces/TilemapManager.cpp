/*
 * Clears cells of the removable tilemap, either on request or when a weapon hit lands on a leaf
 * tile, and shows matching effects. Each removal path appends to removedTiles, the record that
 * GetCurrentRemovedTiles copies out, and goes through Clear, which keeps the collider in step with
 * the tiles. Effects that depend on a tile's name must run or be chosen before the cell is
 * cleared, since the name is lost with the tile.
 */
#include "world/setpieces/TilemapManager.hpp"

#include <random>
#include <string>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/Damage.hpp"
#include "world/setpieces/TilemapCoversManager.hpp"

namespace Brem {

namespace {

// An empty cell, an index outside the tile set and a null entry in the set all count as no match.
// The search is case-sensitive and finds the word anywhere in the name.
bool TileNameHas(const Engine::Tilemap& map, TileCell cell, const char* word) {
    const int tile = map.GetTile(cell.x, cell.y);
    if (tile < 0 || tile >= static_cast<int>(map.tileSet.size()) || !map.tileSet[static_cast<size_t>(tile)])
        return false;
    return map.tileSet[static_cast<size_t>(tile)]->name.find(word) != std::string::npos;
}

// Cell coordinates serve directly as the map's local units: cell (3, 2) becomes local point (3, 2,
// 0), then goes to world space.
Engine::Vec3 CellCorner(const Engine::Tilemap& map, TileCell cell) {
    return map.GetTransform().TransformPoint({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
}

bool HeroIsSuper() {
    const Hero* hero = Hero::Instance();
    return hero && hero->isSuperViri;
}

}  // namespace

void TilemapManager::Describe(Engine::TypeBuilder<TilemapManager>& t) {
    t.Field("solidGroundTilemap", &TilemapManager::solidGroundTilemap)
        .Field("removableTilemap", &TilemapManager::removableTilemap)
        .Field("transparentCoversTilemap", &TilemapManager::transparentCoversTilemap)
        .Field("inTileDigEffectPosition", &TilemapManager::inTileDigEffectPosition)
        .Field("digParticles", &TilemapManager::digParticles)
        .Field("leafParticlesPrefab", &TilemapManager::leafParticlesPrefab);
}

TilemapManager* TilemapManager::Instance() {
    return dynamic_cast<TilemapManager*>(Services::ITilemapManager::Instance());
}

void TilemapManager::Awake() {
    lastDamageID = -1;
    removedTiles.clear();
    Services::SceneSingleton<Services::ITilemapManager>::Register(*this);
}

void TilemapManager::Clear(TileCell cell) {
    Engine::Tilemap* map = removableTilemap.Get();
    if (!map) return;
    // -1 marks the cell as empty. The refresh has to follow it so that the collider is rebuilt
    // from the changed tiles.
    map->SetTile(cell.x, cell.y, -1);
    if (auto* collider = map->Owner().GetComponent<Engine::TilemapCollider2D>()) collider->Refresh();
}

void TilemapManager::RemoveTiles(const std::vector<TileCell>& cells) {
    // Clears without effects and appends without checking for duplicates. The argument must not be
    // removedTiles itself, because a vector cannot insert its own range.
    removedTiles.insert(removedTiles.end(), cells.begin(), cells.end());
    for (const TileCell& cell : cells) Clear(cell);
}

void TilemapManager::RemoveTile(TileCell cell) {
    // Reads the tile's name, so it must come before Clear; afterwards no dirt would be found.
    DisplayFX(cell);
    Clear(cell);
    removedTiles.push_back(cell);
}

void TilemapManager::EnableCovers(bool enabled, bool show) {
    TilemapCoversManager* covers = transparentCoversTilemap.Get();
    if (!covers) return;
    // Forced, so the hero need not stand under a cover. It precedes the switch because Show does
    // nothing on a disabled component.
    covers->Show(show, true);
    covers->SetEnabled(enabled);
}

void TilemapManager::EnableCollisions(bool enable) {
    for (Engine::Tilemap* map : {solidGroundTilemap.Get(), removableTilemap.Get()}) {
        if (!map) continue;
        std::vector<Engine::Collider2D*> colliders;
        map->Owner().GetComponents<Engine::Collider2D>(colliders);
        for (Engine::Collider2D* c : colliders) c->SetEnabled(enable);
    }
}

void TilemapManager::OnDamage(const Damage& damage) { CutGrassTile(damage.position, damage.ID); }

void TilemapManager::CutGrassTile(Engine::Vec2 position, int id) {
    Engine::Tilemap* map = removableTilemap.Get();
    if (!map) return;
    TileCell cell;
    map->WorldToCell(position, cell.x, cell.y);
    // An empty cell leaves lastDamageID alone, so the same hit can still count elsewhere. Any tile
    // uses the id up, leaf or not: if hit 7 lands on dirt, a later call with 7 is refused even
    // over leaves, unless the hero is super.
    if ((id == lastDamageID && !HeroIsSuper()) || !map->HasTile(cell.x, cell.y)) return;
    lastDamageID = id;
    if (!TileNameHas(*map, cell, "Leaves")) return;
    removedTiles.push_back(cell);
    Clear(cell);
    // Works after the clear because it needs only the cell's position, not its tile.
    DisplayLeafParticles(cell);
}

void TilemapManager::DisplayFX(TileCell cell) {
    const Engine::Tilemap* map = removableTilemap.Get();
    if (map && TileNameHas(*map, cell, "Dirt")) DisplayDigParticles(cell);
}

void TilemapManager::DisplayLeafParticles(TileCell cell) {
    const Engine::Tilemap* map = removableTilemap.Get();
    if (!leafParticlesPrefab || !map) return;
    Engine::SceneObject* leaves = Engine::Templates::Instantiate(*leafParticlesPrefab, nullptr,
                                                                 CellCorner(*map, cell) + Engine::Vec3{0.5f, 0.5f, 0});
    if (!leaves) return;
    if (auto* sound = leaves->GetComponent<Engine::AudioSource>()) {
        // One generator shared by all calls, so successive cuts continue a single random sequence
        // instead of restarting it.
        static std::mt19937 engine{Engine::Repeatable::Seed()};
        sound->pitch = std::uniform_real_distribution<float>(0.85f, 1.15f)(engine);
        sound->Play();
    }
}

void TilemapManager::DisplayDigParticles(TileCell cell) {
    Engine::ParticleSystem* particles = digParticles.Get();
    const Engine::Tilemap* map = removableTilemap.Get();
    if (!particles || !map) return;
    // The offset is added in world units after the corner is transformed; the default (0.5, 1) is
    // the middle of the top edge of an unscaled cell.
    particles->GetTransform().SetPosition(CellCorner(*map, cell) + Engine::Vec3(inTileDigEffectPosition));
    particles->Play();
}

}  // namespace Brem
