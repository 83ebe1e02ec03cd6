#pragma once

namespace Brem {

/// Registers the presentation's component, asset and record types (camera control, rooms and
/// letterbox, parallax, music, ambience and sounds, the slides player) and their by-name
/// messages (once).
void RegisterPresentationTypes();

}  // namespace Brem
