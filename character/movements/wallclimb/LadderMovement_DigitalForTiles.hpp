#pragma once
#include "character/movements/wallclimb/LadderMovement_Digital.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

/// The plain ladder for ladders built from several tiles: at the end of one tile the climb goes
/// on to the ladder tile beyond it, and only the end of the last tile is the ladder's end.
class LadderMovement_DigitalForTiles : public LadderMovement_Digital {
public:
    /// How far beyond a tile's end the next tile is looked for.
    static constexpr float TileProbeDistance = 0.05f;

    static const MovementInfo& Info();

protected:
    Engine::BoxCollider2D* NextLadderPiece(int direction) override;
    bool IsLadder(const Engine::Collider2D& collider) const;
};

}  // namespace Stridekit
