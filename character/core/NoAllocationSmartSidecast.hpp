#pragma once
#include "character/core/BasicRaycast.hpp"

namespace Stridekit {

/// The side ray of a character: it reaches as far inside the character as the character moves
/// towards its side in this frame (at least minSideLength), and counts a hit only when the
/// surface is steep enough to be a wall (the mob's MinSideAngle); a shallower slope is offered
/// to the mob's IgnoredSlope instead.
class NoAllocationSmartSidecast : public BasicRaycast, public IRaycastColliderWithIMob {
public:
    static constexpr int MAX_HITS = 4;
    static constexpr int MAX_LAYER = 16;
    static constexpr float minSideLength = 0.33f;

    float Length() const override;
    /// Has no effect: the length follows the mob's velocity.
    void SetLength(float) override {}
    void SetLayerMask(int layerMask) override;
    Engine::RaycastHit2D GetRaycastHit() override;
    const RaycastHitList& GetRaycastHits() override;
    void Init() override;
    IMob* Mob() const override { return character_; }
    void SetMob(IMob* mob) override { character_ = mob; }
    virtual int CountBits(int layerMask) const;

    /// The surface angle the per-layer walk measures for a hit with that normal (90 for a
    /// vertical wall, 0 for flat ground).
    float WallAngle(Engine::Vec2 normal) const;
    const RaycastHitList& Hits() const { return hits_; }

private:
    /// Whether a surface at that angle is a wall; a shallower one is offered to the mob.
    bool IsWall(float angle);

    IMob* character_ = nullptr;
    const Engine::RaycastHit2D emptyRaycastHit{};
};

}  // namespace Stridekit
