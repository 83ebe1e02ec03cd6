#pragma once
#include <functional>

namespace Brem {

/// What a moving level piece tells of its movement: the start and the end of each move. The
/// level's tweened platform implements it; a trap that rides on one listens through it.
class IPlatformMovement {
public:
    virtual ~IPlatformMovement() = default;
    /// Subscribers to the start and the end of a move; each returns an id for the removal.
    virtual int AddOnMoveStart(std::function<void()> callback) = 0;
    virtual int AddOnMoveEnd(std::function<void()> callback) = 0;
    virtual void RemoveMovementListener(int id) = 0;
};

}  // namespace Brem
