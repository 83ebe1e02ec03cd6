#pragma once
#include <functional>
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Button;
class CanvasGroup;
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class GalleryController;

namespace Services {
class FTUXComponent;
class IInputService;
class IOptionsService;
}  // namespace Services

/// The gallery's menu around the endings gallery: Play starts the next run, the prototype button
/// enters the mini-game and Exit (or cancel) goes back to the title, each behind a closing
/// screen; once one is chosen the others are ignored until the scene changes. Submit replays
/// the gallery's selected ending. In the gallery-only view the side panel and the exit are
/// hidden and cancel does nothing.
class MainMenuDirector : public Engine::Component {
public:
    Engine::Handle<Engine::Button> playButton;
    Engine::Handle<Engine::Button> playProtoButton;
    Engine::Handle<Engine::Button> exitButton;
    Engine::Handle<GalleryController> galleryController;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Services::FTUXComponent> FTUXGalleryLoaded;
    Engine::Handle<Services::FTUXComponent> FTUXPressPlayInGallery;
    Engine::Handle<Engine::SceneObject> rightPanel;
    Engine::Handle<Engine::SceneObject> leftMargin;
    Engine::Handle<Engine::SceneObject> rightMargin;

    static void Describe(Engine::TypeBuilder<MainMenuDirector>& t);

    /// The loaded gallery menu, or none.
    static MainMenuDirector* Instance() { return instance_.Get(); }
    /// Continues to the next run through the loaded menu (nothing without one).
    static void PlayGame();

    void Play();
    void PlayProto();
    void Exit();
    void SetInteractable(bool interactable);
    bool Interactable() const { return interactable_; }
    bool Transitioning() const { return transitioning_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MakeTransitionTo(std::function<void()> onTransitionExit);
    /// Another screen (the options menu or the skin selector) is over the gallery.
    bool Covered() const;

    static inline Engine::Handle<MainMenuDirector> instance_;
    std::shared_ptr<Services::IOptionsService> optionsService_;
    std::shared_ptr<Services::IInputService> input_;
    bool transitioning_ = false;
    bool interactable_ = false;
};

}  // namespace Brem
