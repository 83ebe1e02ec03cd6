#pragma once
// Event records of the run that other subsystems raise or listen to.

#include <functional>

#include "services/util/SharedTypes.hpp"

namespace Brem {

/// A story milestone was achieved in the current slot for the first time.
struct E_MilestoneAchieved {
    MilestoneTypes milestone = MilestoneTypes::None;
};

/// Asks the run director to end the run with an ending after a delay in seconds; any object may
/// raise it instead of calling the director.
struct E_TriggerEndingOnGameplay {
    EndingTypes ending = EndingTypes::None;
    float delay = 0;
};

/// A run ends with this ending (raised by the ending service as the hand-over begins).
struct E_EndingTriggered {
    EndingTypes ending = EndingTypes::None;
};

/// Asks the game camera to close the screen and to run `OnTransitionExitEnded` once it is
/// closed; `blocked` makes the camera ignore every later close request of the scene.
struct E_CameraTransitionExit {
    std::function<void()> OnTransitionExitEnded;
    bool blocked = false;
};

}  // namespace Brem
