#pragma once
// The cinematic player lives in the presentation, above the run: an ending launcher reaches the
// cinematic it plays before its ending through this interface, which the player implements.

#include <functional>

namespace Brem {

/// A cinematic that an ending launcher plays before it requests its ending.
class IEndingCinematic {
public:
    virtual ~IEndingCinematic() = default;
    /// Starts a play; `onCinematicFinished` (may be empty) runs at its end, skipped or not.
    virtual void PlayCinematic(std::function<void()> onCinematicFinished) = 0;
};

}  // namespace Brem
