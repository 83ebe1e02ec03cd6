#pragma once
// What the final journey asks of the scene's presentation, which lives in a higher folder: the
// presentation fills these in when its types are registered. Each one left empty is a scene
// without that part, and the journey goes on without it.

#include <functional>
#include <optional>

#include "engine/Math.hpp"

namespace Brem::FinalEndingStage {

struct Links {
    /// Stops the ambient music and keeps the ambient areas from switching it again.
    std::function<void()> stopAmbientMusic;
    /// The letterbox's range of the scene's camera (x: off, y: on); none without a letterbox.
    std::function<std::optional<Engine::Vec2>()> letterboxRange;
    std::function<void(Engine::Vec2)> setLetterboxRange;
    /// Slides the bars to the on or the off end of the range.
    std::function<void(bool)> setLetterbox;
};

/// The links in force (empty until the presentation fills them in).
Links& Current();

}  // namespace Brem::FinalEndingStage
