#pragma once

namespace Engine {

/// Registers the audio components with the type registry, and WAV files as resources: a field
/// holding a clip (std::shared_ptr<AudioClip>) names it by resource path, the file's path in the
/// content folder without ".wav". A source's clip and mixer group are given in code.
void RegisterAudioTypes();

}  // namespace Engine
