#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "run/finale/CameraEndingPath.hpp"

namespace Engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class CinematicManager;

/// Ready-made actions for the options of narration launchers, bound to them in the scene.
class NarrationInteractionBehaviours : public Engine::Component {
public:
    /// Played by TransformIntoDarkLord.
    Engine::Handle<CinematicManager> transformIntoDarkLordCinematic;
    /// The final journey, started when the character starts to play.
    Engine::Handle<CameraEndingPath> cameraEndingPath;
    /// The piano-playing character of the final sequence.
    Engine::Handle<Engine::Animator> darkLordPlayingPiano;
    /// The camera's viewport for the credits.
    Engine::Rect cameraRectTarget{0, 0.2f, 1, 1};
    /// Seconds given to the viewport change.
    float timeToMoveRect = 2;

    /// Seconds of game time before the final sequence starts.
    static constexpr float PianoDelay = 2;

    static void Describe(Engine::TypeBuilder<NarrationInteractionBehaviours>& t);

    /// An option that only closes the box.
    void DoNothing() {}
    /// Leaves the run with the closing transition.
    void GoToMainMenu();
    /// Plays the transformation cinematic.
    void TransformIntoDarkLord();
    /// The final sequence: after two seconds the on-screen controls go, the camera takes the
    /// credits' viewport, and the character starts to play as the final journey starts. On game time: a paused game waits.
    void StartToPlayPiano();

protected:
    void OnDestroy() override;

private:
    Engine::Sequence piano_;
};

}  // namespace Brem
