/*
 * Samples a rectangle around the object at points one unit apart and clears the solid ground tile
 * under each, leaving debris at the sampled point. The tilemap's collider is refreshed at the end
 * if anything changed.
 */
#include "world/setpieces/BridgeBreaker.hpp"

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

void BridgeBreaker::Describe(Engine::TypeBuilder<BridgeBreaker>& t) {
    t.Field("size", &BridgeBreaker::size)
        .Field("bridgeDebrisPrefab", &BridgeBreaker::bridgeDebrisPrefab)
        .Field("broken", &BridgeBreaker::broken);
}

void BridgeBreaker::Awake() { brokeSound = GetComponent<Engine::AudioSource>(); }

std::vector<Engine::Vec2> BridgeBreaker::SamplePoints() const {
    const Engine::Vec2 centre = GetTransform().Position2D();
    std::vector<Engine::Vec2> points;
    // Both edges are included: a size of 3 gives -1.5, -0.5, 0.5 and 1.5, so 4 points per axis and
    // 16 in all.
    for (float x = -size.x / 2; x <= size.x / 2; x += 1)
        for (float y = -size.y / 2; y <= size.y / 2; y += 1) points.push_back(centre + Engine::Vec2{x, y});
    return points;
}

// Once broken is set the call cannot be repeated, even if no ground tilemap was found and no tile
// was cleared.
void BridgeBreaker::DestroyBridge() {
    if (broken) return;
    broken = true;
    if (Engine::AudioSource* sound = brokeSound.Get()) sound->Play();
    Services::ITilemapManager* tiles = Services::ITilemapManager::Instance();
    Engine::Tilemap* ground = tiles ? tiles->SolidGroundTilemap() : nullptr;
    if (!ground) return;
    bool cleared = false;
    for (const Engine::Vec2 p : SamplePoints()) {
        int cx = 0, cy = 0;
        ground->WorldToCell(p, cx, cy);
        // Also covers two points falling in one cell: the second finds it already empty and throws
        // no debris.
        if (!ground->HasTile(cx, cy)) continue;
        ground->SetTile(cx, cy, -1);
        cleared = true;
        if (bridgeDebrisPrefab) Engine::Templates::Instantiate(*bridgeDebrisPrefab, nullptr, {p.x, p.y, 0});
    }
    // One refresh after the loop serves all the cleared tiles.
    if (cleared)
        if (auto* collider = ground->Owner().GetComponent<Engine::TilemapCollider2D>()) collider->Refresh();
}

}  // namespace Brem
