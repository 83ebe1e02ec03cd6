#pragma once

namespace Brem {

/// Registers the run's opening and respawn cinematics and the between-runs screen.
void RegisterRunStartTypes();

}  // namespace Brem
