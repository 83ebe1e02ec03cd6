#pragma once
#include "character/core/BasicRaycast.hpp"

namespace Stridekit {

/// A ray collider that casts once per physics layer of its mask into its own preallocated
/// buffer, one slot per layer up to MAX_HITS, and returns that same buffer every time. Only
/// layers 0, 4 and 8 to 15 are cast against, in that order; the walk stops when the buffer is full.
class NoAllocationRaycast : public BasicRaycast {
public:
    static constexpr int MAX_HITS = 4;
    static constexpr int MAX_LAYER = 16;
    static inline const Engine::RaycastHit2D EmptyRaycastHit{};

    /// Stores the mask and makes a new buffer with one slot per layer in it (at most MAX_HITS).
    void SetLayerMask(int layerMask) override;
    const RaycastHitList& GetRaycastHits() override;
    /// Makes a buffer of MAX_HITS slots.
    void Init() override;
    /// The number of layers (set bits) in a mask.
    virtual int CountBits(int layerMask) const;

    const RaycastHitList& Hits() const { return hits_; }

protected:
    /// Whether a hit of the per-layer walk fills its slot.
    virtual bool Accepts(const Engine::RaycastHit2D& hit) { return hit.Collider() != nullptr; }
};

/// The feet ray of a character: it reaches as far inside the character as the character may fall
/// in this frame (at least minFeetLength), and skips the colliders the mob ignores.
class NoAllocationSmartFeetcast : public NoAllocationRaycast, public IRaycastColliderWithIMob {
public:
    static constexpr float minFeetLength = 0.33f;

    float Length() const override;
    IMob* Mob() const override { return character_; }
    void SetMob(IMob* mob) override { character_ = mob; }

protected:
    bool Accepts(const Engine::RaycastHit2D& hit) override;
    /// The mob, or null after logging that a smart ray has none.
    IMob* RequireMob() const;

    IMob* character_ = nullptr;
};

/// The head ray: as the feet ray, reaching as far as the character rises in this frame.
class NoAllocationSmartHeadcast : public NoAllocationSmartFeetcast {
public:
    float Length() const override;
};

}  // namespace Stridekit
