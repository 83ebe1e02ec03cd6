#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"
#include "run/endings/IEndingCinematic.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

class CameraZoneController;
class LetterboxController;
namespace Services {
class IEventService;
}

/// Plays a cinematic: its ordered list of steps, one after another. While it plays the hero is
/// driven by script input, pause is unavailable (asserted every frame), the speech balloon is
/// hidden, the letterbox closes in and the room label is hidden. A skippable play shows the skip
/// button; a skip closes the screen, then runs every remaining step to its end state at once and
/// opens the screen again.
///
/// Frame rule: a step starts, gets its first update and its first check of IsDone in the same
/// frame; the next step starts in the frame in which the one before it ended. A play's steps
/// that need no time therefore all run in the frame of PlayCinematic. After a skip, each
/// remaining step gets its start, one update and its end in the frame in which the screen is
/// reported closed (at the running step's next check).
class CinematicManager : public Engine::Component, public IEndingCinematic {
public:
    /// Raised last when a play ends.
    MulticastEvent<> OnCinematicComplete;
    bool playOnAwake = false;
    bool useLetterbox = true;
    /// Opens the letterbox again at the end (only together with useLetterbox).
    bool restoreLetterbox = true;
    bool skippable = true;
    /// The room label's visibility at the end.
    bool returnCameraZone = true;
    /// Hides the shown speech balloon at the start.
    bool hideChats = true;
    std::vector<std::shared_ptr<CinematicStepBase>> cinematicStepList;
    /// The letterbox; when not set, the one on the camera rig's object.
    Engine::Handle<LetterboxController> letterBox;
    /// The room label; when not set, the run director's.
    Engine::Handle<CameraZoneController> cameraZone;

    static void Describe(Engine::TypeBuilder<CinematicManager>& t);

    /// Starts a play; `onCinematicFinished` (may be empty) runs at its end, skipped or not.
    void PlayCinematic(std::function<void()> onCinematicFinished) override;
    void Play() { PlayCinematic(nullptr); }
    /// The skip handler: answered only while a skippable play runs, once per request.
    void SkipCinematic();

    /// True once a skip has closed the screen; false again at the start of every play.
    bool Skipped() const { return skipped_; }
    void SetSkipped(bool value) { skipped_ = value; }
    /// The room label (the run director's when this one has none).
    CameraZoneController* CameraZone();
    LetterboxController* LetterBox();
    bool Playing() const { return playing_; }

protected:
    void Awake() override;
    void Start() override;

private:
    /// AwakeStep on every step, once for the manager's life.
    void WakeSteps();
    Engine::Routine PlayingCinematic();
    void EndCinematic();
    /// Runs one call of a step; an exception out of it is reported with the step's place and
    /// kind, and false is answered.
    bool RunGuarded(CinematicStepBase& step, size_t index, const char* call, const std::function<void()>& body);
    void ReportFailedStep(CinematicStepBase& step, size_t index, const char* call, const std::string& what);
    void OnScreenClosedForSkip(uint64_t play);
    static void DisablePause(bool disabled);

    std::shared_ptr<Services::IEventService> eventService_;
    std::function<void()> onCinematicFinished_;
    uint64_t play_ = 0;
    bool playing_ = false;
    bool skipped_ = false;
    bool listeningForSkip_ = false;
    bool subscribedToSkip_ = false;
    bool stepsAwoken_ = false;
    bool reportedEmptyStep_ = false;
};

}  // namespace Brem
