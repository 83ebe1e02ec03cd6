#pragma once

namespace Brem {

/// Registers the platform services' component, asset and record types (achievements' store
/// start-up, the first-time-user funnel, the event seasons).
void RegisterPlatformTypes();

}  // namespace Brem
