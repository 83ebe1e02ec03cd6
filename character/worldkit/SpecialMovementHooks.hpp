#pragma once

namespace Stridekit {

class IMob;

/// What the special movements ask of the world kit's enemies and rails. The kit's components
/// implement these interfaces beside their own.

/// A world-kit enemy (the kit's enemy implements it beside IMob): a head stomp damages only
/// the hurt boxes of enemies, and kicks only enemies that are hiding.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    /// The enemy is in its hiding state (drawn in, waiting to be kicked).
    virtual bool IsHiding() const = 0;
};

/// A rail platform of the kit, which carries a locked character along its track.
class IRailPlatform {
public:
    virtual ~IRailPlatform() = default;
    /// The mob is locked to this rail and rides it.
    virtual bool IsLocked(const IMob& mob) const = 0;
    /// The rail is carrying its rider along at the moment.
    virtual bool IsMoving() const = 0;
};

}  // namespace Stridekit
