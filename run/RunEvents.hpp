#pragma once
// Event records of the run that other subsystems raise or listen to.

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

}  // namespace Brem
