#pragma once

namespace Engine {

/// Registers the audio components with the type registry, and WAV files as resources: a field
/// holding a clip (std::shared_ptr<AudioClip>) names it by resource path, the file's path in the
/// content folder without ".wav"; a source's clip too (its "clip" field).
void RegisterAudioTypes();

}  // namespace Engine
