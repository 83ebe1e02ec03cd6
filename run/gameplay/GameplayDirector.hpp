#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/RunEvents.hpp"
#include "services/util/SharedTypes.hpp"

namespace Stridekit {
class Input;
}

namespace Brem {

class Chronometer;

namespace Services {
class FTUXComponent;
class IEndingService;
class IEventService;
class IPauseMenuController;
class IProgressionService;
class ISessionService;
}  // namespace Services

/// The run director of the gameplay scene (one per scene). It starts the run, measures its
/// time, decides which request to end the run with an ending is accepted (the first one) and
/// hands that ending to the ending service, leaves the run when the player quits, turns the
/// pause button into pause-menu toggles and holds a few run-scoped values level objects share.
/// Every ending of the game passes through LoadEnding.
class GameplayDirector : public Engine::Component {
public:
    /// The run start raises the screen's opening and, inside it, the opening or respawn request;
    /// the components that serve them subscribe on their own first frame, so they must start
    /// before the director: the camera's transitions (the stand-in at -100), the opening
    /// cinematic's references and the objects that follow the last run's item (all below 100).
    static constexpr int ExecutionOrder = 100;

    // --- settings (scene data) ---
    /// The scene's room-name label; cinematics without their own use it.
    Engine::Handle<Engine::Component> cameraZone;
    /// The input whose pause button opens and closes the pause menu.
    Engine::Handle<Stridekit::Input> input;
    /// Every frame writes the real time to the console.
    bool logCurrentTime = false;
    /// Every ending request is refused.
    bool disableEndingTriggers = false;
    Engine::Handle<Services::IPauseMenuController> pauseMenu;
    int fairyMassacreThreeshold = 5;

    // --- run state ---
    /// An ending request was accepted in this scene (never cleared).
    bool endingSelected = false;
    /// Set by the sacrifice altar; read by the level's dark background.
    bool isDarkStoneDestroyed = false;
    int currentFairyMassacreCount = 0;
    /// Endings that objects changing with progression declare disabled.
    std::vector<EndingTypes> disabledEndings;
    /// The slot had every enabled ending unlocked when the run began.
    static bool allEndingsUnlocked;

    static void Describe(Engine::TypeBuilder<GameplayDirector>& t);

    /// The scene's director (set when it wakes); nullptr when there is none.
    static GameplayDirector* Instance();

    /// The one way to end a run with an ending: the first accepted request of the scene is
    /// handed over after `delay` seconds of game time (0.5 as a rule, 0 where it follows at
    /// once); later requests, None, endings in the super form other than the ultimate one and
    /// requests while ending triggers are disabled or the run is being left are refused.
    static void LoadEnding(EndingTypes ending, float delay);
    void LoadEndingFromEvent(const E_TriggerEndingOnGameplay& e) { LoadEnding(e.ending, e.delay); }
    void LoadEndingFromButton(EndingTypes ending, float delay) { LoadEnding(ending, delay); }
    /// Leaves the run without an ending (the pause menu's quit, a story cinematic). Refused
    /// once an ending was accepted: a run ends one way only.
    static void EndGame(bool withTransition);
    /// A whistle pedestal was used: the run continues from there after the next ending.
    static void SetRespawnPoint(Engine::Vec2 point, int pedestalId);

    bool PauseBlocked() const { return pauseBlocked_; }
    void SetPauseBlocked(bool value);
    bool PauseDisabled() const { return pauseDisabled_; }
    void SetPauseDisabled(bool value);
    bool Paused() const;
    Engine::Component* CameraZone() const { return cameraZone.Get(); }
    /// The run's time so far; 0 when every ending was unlocked when the run began.
    static float CurrentRunTime();
    static void AddRunTimeToTimePlaying();
    void UpdateTimePlaying();
    /// Called by the opening cinematic: the hero's name changes as the last ending asks.
    void SetNewRunName();
    /// Called by the opening cinematic at its end.
    void SetInitialCinematicEnded();

    const std::shared_ptr<Chronometer>& Run() const { return run_; }
    /// The run is being left through EndGame.
    bool Leaving() const { return leaving_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Accept(EndingTypes ending, float delay);
    void HandOver(EndingTypes ending);
    void SetSceneState();
    void ApplyPreviousEndSettings();
    static void SetCorrectSkin();
    void EndStep();

    std::shared_ptr<Services::IEndingService> endingService_;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<Services::ISessionService> session_;
    std::shared_ptr<Services::IEventService> events_;
    Engine::Handle<Services::FTUXComponent> FTUX_;
    std::shared_ptr<Chronometer> run_;
    bool pausePressed_ = false;
    bool pauseBlocked_ = false;
    bool pauseDisabled_ = false;
    bool leaving_ = false;
};

}  // namespace Brem
