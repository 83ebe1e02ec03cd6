#pragma once

namespace Brem {

/// Registers the run's component, asset and record types and their by-name messages (once).
void RegisterRunTypes();

}  // namespace Brem
