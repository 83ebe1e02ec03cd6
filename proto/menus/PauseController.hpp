#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Button;
class CanvasGroup;
class SceneObject;
class Selectable;
class Transform;
class UIImage;
}  // namespace Engine

namespace Brem::Services {
class IOptionsService;
class IPrototypeService;
}  // namespace Brem::Services

namespace Proto {

namespace Services {
/// Resource paths of the mini-game's objects.
struct ServiceResources {
    /// The pause popup's template; the popup registers itself when it wakes, so nothing loads it
    /// by this path.
    static constexpr const char* PAUSE = "Architecture/ProtoPause";
};
}  // namespace Services

/// The mini-game's pause popup: stops the game clock and offers Continue, Options and Reset.
/// It registers itself with the prototype service when it wakes; the service keeps its object
/// active only inside the prototype family and toggles it from the pause key. Its opening runs
/// on unscaled time (the clock is stopped), its closing scale in game time once the clock runs.
class PauseController : public Engine::Component {
public:
    bool pause = false;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::SceneObject> structure;
    /// The panel that scales in and out.
    Engine::Handle<Engine::SceneObject> popup;
    Engine::Handle<Engine::UIImage> background;
    float animationEnterTime = 0.5f;
    float animationExitTime = 0.1f;
    Engine::Handle<Engine::Button> continueButton;
    Engine::Handle<Engine::Button> optionsButton;
    Engine::Handle<Engine::Button> resetButton;
    Engine::Handle<Engine::SceneObject> dummySelectable;

    static void Describe(Engine::TypeBuilder<PauseController>& t);

    /// The pause key: nothing while inactive; closes the options menu when it is open, else
    /// toggles the pause.
    void Step();
    void Toggle() { SetPaused(!Paused()); }
    bool Paused() const { return pause; }
    /// Setting the current value does nothing.
    void SetPaused(bool value);
    /// Opens the popup (again, when it is open: the clock is stopped and the opening replayed).
    void SetPause();
    void Show() { SetPause(); }
    /// Closes the popup.
    void Continue();
    /// The popup object's own active flag.
    bool Active() const;
    void SetActive(bool active);

    void DisplayOptions();
    void ResetProto();

protected:
    void Awake() override;
    void Start() override;

private:
    Brem::Services::IPrototypeService& ProtoService();
    void SetControlsLive(bool live);
    void Select(Engine::SceneObject* target);

    std::shared_ptr<Brem::Services::IPrototypeService> protoService_;
    std::shared_ptr<Brem::Services::IOptionsService> options_;
};

}  // namespace Proto
