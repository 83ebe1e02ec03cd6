#pragma once
// The records of the final journey: one place of it, and the camera pans and zooms played there.

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/tween/Ease.hpp"

namespace Engine {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// A camera move along the points of `path` (each taken at the camera's own depth).
struct PanSecuenceStep {
    std::vector<Engine::Handle<Engine::SceneObject>> path;
    float time = 0;  // seconds
    Engine::Ease ease = Engine::Ease::OutQuad;

    static void Describe(Engine::TypeBuilder<PanSecuenceStep>& t);
};

/// A change of the camera's orthographic size to `target`; a negative target is no change.
struct ZoomSecuenceStep {
    float target = 0;
    float time = 0;  // seconds
    Engine::Ease ease = Engine::Ease::OutQuad;

    static void Describe(Engine::TypeBuilder<ZoomSecuenceStep>& t);
};

/// One place of the final journey: what the camera shows, for how long, what is typed there and
/// the title card that may follow it.
struct EndingSequenceStep {
    /// The journey has reached the step (it marks every step it reaches).
    bool active = true;
    /// Seconds the place is shown; 0 or less skips the step altogether.
    float seqTime = 1;
    bool setDarkBg = false;
    /// The object of the place: the camera is put over it, and it is shown only during its step.
    Engine::Handle<Engine::SceneObject> seqTarget;
    /// Orthographic size at the start of the step; 0 or less keeps the current size.
    float seqZoom = -1;
    /// Localization terms of the narration's variants; `narrationVariant` is typed.
    std::vector<std::string> narrations;
    int narrationVariant = 0;
    float panDelay = 0;  // seconds
    std::vector<PanSecuenceStep> panningTo;
    float zoomDelay = 0;  // seconds
    std::vector<ZoomSecuenceStep> zoomTo;
    /// A title card after the step, `narrativeTime` seconds long with its fades.
    bool useNarrativeMessage = false;
    float narrativeTime = 0;
    std::string narrativeMessage;

    static void Describe(Engine::TypeBuilder<EndingSequenceStep>& t);
};

}  // namespace Brem
