#pragma once

namespace Stridekit {

/// Registers the character's health with its immunity and death-action rows, the hurt and hit
/// boxes, and the damage and death reactions with their serialized fields.
void RegisterHealthTypes();

}  // namespace Stridekit
