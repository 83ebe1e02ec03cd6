#pragma once

namespace Stridekit {

/// Registers the swim movements (so that a special movement finds them by class name), the
/// breath meter and the swim direction rotator with their serialized fields.
void RegisterSwimmingTypes();

}  // namespace Stridekit
