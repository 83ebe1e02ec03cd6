#pragma once

namespace Engine {

/// Registers the audio components with the type registry. Their clips and mixer groups are
/// given in code (the sound's owner loads the clip by content path).
void RegisterAudioTypes();

}  // namespace Engine
