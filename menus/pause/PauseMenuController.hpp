#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
class Button;
class CanvasGroup;
class EventSystem;
class RectTransform;
class SceneObject;
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class HaraKiriButton;
class HintList;
class PauseProgressionInfoController;

namespace Services {
class IEventService;
class IMinimapController;
}  // namespace Services

/// The gameplay scene's pause menu. The run director opens and closes it on the pause button
/// (the menu never reads the pause input itself): opening stops the run's chronometer and the
/// hero, muffles the music and shows the popup with continue, exit, options, hints, the
/// progress, the map (with the map item) and the self-destruction (with the sword). The hints
/// page and the options menu are sub-pages: while one is open the popup's controls wait and the
/// pause button closes the sub-page instead of the menu.
class PauseMenuController : public Services::IPauseMenuController {
public:
    Engine::Handle<PauseProgressionInfoController> progressionController;
    Engine::Handle<Services::IMinimapController> minimap;
    Engine::Handle<Engine::UIImage> background;
    Engine::Handle<Engine::RectTransform> popup;
    Engine::Handle<Engine::SceneObject> pauseMenu;
    Engine::Handle<HintList> hintList;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::SceneObject> mapSection;
    Engine::Handle<Engine::UIImage> mapImage;
    Engine::Handle<Engine::Button> continuePlayingButton;
    Engine::Handle<Engine::Button> exitButton;
    Engine::Handle<Engine::Button> hintsButton;
    Engine::Handle<Engine::Button> optionsButton;
    Engine::Handle<HaraKiriButton> haraKiriButton;
    float animationEnterTime = 0.5f;
    float animationExitTime = 0.3f;

    static void Describe(Engine::TypeBuilder<PauseMenuController>& t);

    bool Available() const override;
    bool Paused() const override { return paused_; }
    void SetRun(std::shared_ptr<Chronometer> run) override { run_ = std::move(run); }
    void TogglePause() override;

    /// Opens (true) or closes (false) the menu with all its effects.
    void Pause(bool state);
    /// Only the popup's animation.
    void Show(bool state);
    /// Flips the menu at once, without animation.
    void ToggleMenu();
    /// Flips the hints page (opening the menu at once first when it is closed).
    void ToggleHintList();
    /// Leaves the run without an ending.
    void EndGame();
    void SetCanvasGroupActive(bool active);
    /// The scene's event system the menu selects its buttons in.
    Engine::EventSystem* CurrentEventSystem() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowPopup();
    void HidePopup();
    void SelectButton(Engine::Button* button);
    Engine::Routine SelectButtonRoutine(Engine::Handle<Engine::Button> button);
    bool HintListOpen() const;

    bool paused_ = false;
    bool initialized_ = false;
    /// The close animation is running: a pause press now must not close the menu a second time.
    bool hiding_ = false;
    std::shared_ptr<Chronometer> run_;
    std::shared_ptr<Services::IOptionsService> optionsService_;
    std::shared_ptr<Services::IEventService> events_;
};

}  // namespace Brem
