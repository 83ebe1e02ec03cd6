#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/tween/Tween.hpp"
#include "run/finale/EndingSequenceStep.hpp"

namespace Engine {
class AudioSource;
class CameraRig;
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class IEventService;
}

/// The final journey before the ultimate ending: the screen goes dark, then the camera shows one
/// place after another with its pans, zooms and typed narration, with a title card between
/// places where a step asks for one; at the end the ending launcher on the same object ends the
/// run. The final cinematic prepares it and the piano's narration option starts it.
class CameraEndingPath : public Engine::Component {
public:
    /// Follows the camera after the rig and the tweens have placed it (the rig runs at 900).
    static constexpr int ExecutionOrder = 910;

    /// The letterbox range (off, on) in force during the journey.
    Engine::Vec2 letterboxAmount{0, 0.12f};
    /// Playback speed of the journey while it is authored; the game plays it at its own speed.
    float boostTime = 2;
    /// Shown by Prepare.
    Engine::Handle<Engine::SceneObject> firstObjectActive;
    std::vector<EndingSequenceStep> endingSequenceSteps;
    std::shared_ptr<Services::IEventService> events;
    /// The journey's music, the audio source on the path's object.
    Engine::Handle<Engine::AudioSource> music;
    bool running = false;
    Engine::Sequence currentPaningSequence;
    Engine::Sequence currentZoomSequence;
    Engine::Handle<Engine::CameraRig> camera;

    /// The journey has ended (and the ending was requested).
    bool Complete() const { return complete_; }

    /// Blocks the pause, hides the hero, stops the ambient music, frees the camera from its
    /// targets, rooms and boundaries, darkens the background and shows `firstObjectActive`.
    void Prepare();
    /// Starts the journey, once: the hero back in the normal skin, then the places in order.
    void Run();
    /// The narration variant of the step at `index` (from 0); an index out of the list is
    /// reported and changes nothing.
    void SetNarrativeVariant(int index, int variant);
    /// Sets every step's `active` flag to the opposite of the first step's.
    void ToggleActiveSteps();

    static void Describe(Engine::TypeBuilder<CameraEndingPath>& t);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::CameraRig* Rig();
    Engine::Routine Journey();
    void StartPans(const EndingSequenceStep& step);
    void StartZooms(const EndingSequenceStep& step);
    void StartNarration(const EndingSequenceStep& step);
    static void SetBackground(bool dark);

    bool complete_ = false;
    std::optional<Engine::Vec2> savedLetterboxRange_;
};

}  // namespace Brem
