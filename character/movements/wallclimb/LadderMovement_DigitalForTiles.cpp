/*
 * Lets the plain ladder climb run across a stack of separate tiles. When the base class reaches
 * the end of a tile, NextLadderPiece probes one point just beyond it and returns the ladder box
 * found there, which becomes the tile being climbed.
 */
#include "character/movements/wallclimb/LadderMovement_DigitalForTiles.hpp"

#include <array>

#include "character/core/Character.hpp"
#include "character/movements/wallclimb/LadderGeometry.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Stridekit {

const MovementInfo& LadderMovement_DigitalForTiles::Info() {
    static const MovementInfo info("Climb/Ladder/Digital with Tiles", "Climbs ladders built from several tiles.");
    return info;
}

bool LadderMovement_DigitalForTiles::IsLadder(const Engine::Collider2D& collider) const {
    // This movement's own ladder setting when it has one, else the character's.
    const bool useOwn = !ladderLayerOrTagName.empty();
    // The flag and the name come from the same source, so a tag is never compared with a layer
    // setting. The character must be set, which NextLadderPiece checks before calling.
    const bool byTag = useOwn ? detectLaddersByTag : character->detectLaddersByTag;
    const std::string& name = useOwn ? ladderLayerOrTagName : character->ladderLayerOrTagName;
    const Engine::SceneObject& o = collider.Owner();
    if (byTag) return o.Tag() == name;
    return o.Layer() == Engine::LayerMask::NameToLayer(name);
}

Engine::BoxCollider2D* LadderMovement_DigitalForTiles::NextLadderPiece(int direction) {
    Engine::BoxCollider2D* current = ladderCollider.Get();
    if (!character || !current) return nullptr;
    // A tile with its top at 2 is probed at 2.05 going up, and one with its bottom at 1 at 0.95
    // going down.
    const float y = direction > 0 ? LadderGeometry::Top(*current) + TileProbeDistance
                                  : LadderGeometry::Bottom(*current) - TileProbeDistance;
    // Room for eight colliders at the probed point, ladder or not.
    std::array<Engine::Collider2D*, 8> found{};
    const int count =
        Engine::Physics2D::OverlapPointNonAlloc({LadderGeometry::CentreX(*current), y}, Engine::AllLayers, found);
    for (int i = 0; i < count; ++i) {
        auto* box = dynamic_cast<Engine::BoxCollider2D*>(found[static_cast<size_t>(i)]);
        // The current tile is skipped because an overlapping neighbour can leave the probe inside
        // it.
        if (box && box != current && box->IsActiveAndEnabled() && IsLadder(*box)) return box;
    }
    // Null makes the base class treat this end as the end of the whole ladder.
    return nullptr;
}

}  // namespace Stridekit
