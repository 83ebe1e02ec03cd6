#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class Collider2D;
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class Chronometer;
class CinematicManager;
namespace Services {
class IEventService;
class IInputService;
class ISessionService;
}  // namespace Services

/// Starts the wake-up cinematic of a run (the cinematic on its own object) when the run director
/// asks for the opening: the hero's full bed shows, the kingdom's ambience area goes quiet and
/// an idle timer starts; a hero left in bed for `triggerEndingPast` seconds of game time takes
/// the day off. When the opening text of this run was read in an earlier one, any key skips the
/// cinematic (not in the first `timeBeforeSkip` seconds of the scene), and a key, a wait for
/// input inside the cinematic or the scene's own call ends the idle timer. Otherwise the scene
/// ends the timer itself (CancelEndingCounter or DisableComponent bound to a step).
class InitialCinematicReferences : public Engine::Component {
public:
    /// Its first frame decides whether a key may skip the run's wake-up; that must come before
    /// the run director (100) asks for the opening, because the decision, when it turns skipping
    /// off, also stops an idle timer that would already be running.
    static constexpr int ExecutionOrder = 50;

    Engine::Handle<Engine::Collider2D> kingdomAmbient;
    Engine::Handle<Engine::SceneObject> fullBed;
    float triggerEndingPast = 300;
    float timeBeforeSkip = 0.3f;

    static void Describe(Engine::TypeBuilder<InitialCinematicReferences>& t);

    /// Stops the idle timer.
    void CancelEndingCounter();
    /// Stops the idle timer and key skipping for the rest of the scene.
    void DisableComponent();

    /// The idle timer runs.
    bool EndingCounterRunning() const { return triggerEndingSequence_.IsActive(); }
    /// A key may skip the wake-up in this run (decided on the first frame).
    bool SkipByKey() const { return skipByKey_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTriggerInitialCinematic();

    std::shared_ptr<Services::ISessionService> session_;
    std::shared_ptr<Services::IEventService> events_;
    std::shared_ptr<Services::IInputService> input_;
    Engine::Handle<CinematicManager> initialCinematic_;
    Engine::Sequence triggerEndingSequence_;
    std::shared_ptr<Chronometer> chronometer_;
    bool skipByKey_ = false;
    bool listeningForWait_ = false;
};

}  // namespace Brem
