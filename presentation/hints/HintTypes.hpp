#pragma once

namespace Brem {

/// Registers the hint areas, papers, the hints page and its button (once).
void RegisterHintTypes();

}  // namespace Brem
