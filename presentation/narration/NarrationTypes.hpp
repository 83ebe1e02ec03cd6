#pragma once

namespace Brem {

/// Registers the narration box, the narration launchers, the dialogues and the speech balloons
/// with the type registry, and their by-name messages (once).
void RegisterNarrationTypes();

}  // namespace Brem
