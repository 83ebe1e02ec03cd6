#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Button;
class CanvasGroup;
class ScreenTransition;
}  // namespace Engine

namespace Brem::Services {
class IPrototypeService;
class ISceneService;
}  // namespace Brem::Services

namespace Proto {

/// The mini-game's title menu: Play fades to its gameplay scene, Exit closes the screen and
/// leaves for the main game's gallery. The screen opens with the transition on the first visit
/// after each entry into the mini-game; the buttons rest while the pause popup is open.
class MainMenuOptions : public Engine::Component {
public:
    /// The title has not been shown since the last entry into the mini-game.
    static inline bool firstTime = true;

    Engine::Handle<Engine::ScreenTransition> transitions;
    Engine::Handle<Engine::CanvasGroup> buttonGroup;
    Engine::Handle<Engine::Button> playButton;
    Engine::Handle<Engine::Button> exitButton;
    Engine::Handle<Engine::CanvasGroup> fader;

    static void Describe(Engine::TypeBuilder<MainMenuOptions>& t);

    void Play();
    void Exit();
    void SelectPlayButton();
    bool Fading() const { return fading_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool interactable);

    std::shared_ptr<Brem::Services::ISceneService> sceneService_;
    std::shared_ptr<Brem::Services::IPrototypeService> protoService_;
    bool fading_ = false;
    Brem::EventToken onPause_ = 0;
    Brem::EventToken onUnpause_ = 0;
};

}  // namespace Proto
