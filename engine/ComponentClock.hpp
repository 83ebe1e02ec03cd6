#pragma once
#include <cstdint>

namespace Engine {

/// Counts components added to and taken from any object, so that what was found among an
/// object's components can be kept until it may have changed.
uint64_t ComponentClock();

namespace Detail {
/// Called by the world whenever a component is added to or taken from an object.
void TickComponentClock();
}  // namespace Detail

}  // namespace Engine
