#pragma once
#include <functional>
#include <memory>

#include "services/container/MulticastEvent.hpp"
#include "services/scenes/SceneAsyncLoader.hpp"
#include "services/scenes/SceneData.hpp"

namespace Brem::Services {

/// Scene flow between the game's scenes. Every change persists all databases first.
class ISceneService {
public:
    virtual ~ISceneService() = default;

    /// Raised with the current scene each time the engine reports a scene loaded.
    virtual EventToken AddOnSceneChanged(std::function<void(SceneData)> action) = 0;
    virtual bool RemoveOnSceneChanged(EventToken token) = 0;

    /// Whether the gallery is to be shown read-only (no play button).
    virtual bool GalleryOnlyView() const = 0;
    virtual SceneFamilies SceneFamily() const = 0;
    /// Selects the family; a family missing from the scene model is a SceneConfigurationError.
    virtual void SetSceneFamily(SceneFamilies family) = 0;
    virtual SceneData PreviousScene() const = 0;
    /// The scene the current one was entered from, as the loading screen sees it: for a scene
    /// that the loading screen showed, the scene before the loading screen; otherwise the
    /// previous scene. (Through the loading screen the previous scene is the loaded scene itself.)
    virtual SceneData SceneBeforeLoading() const { return PreviousScene(); }
    virtual SceneData CurrentScene() const = 0;
    /// A loader of the role's scene, not started; showing it records the scene.
    virtual std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes scene) = 0;

    virtual void GoTo(SceneTypes scene) = 0;
    virtual void GoToInitialScreen() = 0;
    virtual void GoToTitle() = 0;
    virtual void GoToGallery(bool readonly) = 0;
    /// The loading screen, which loads gameplay behind it; records Gameplay.
    virtual void GoToGameplayAsync() = 0;
    virtual void GoToGameplay() = 0;
    virtual void GoToEnding() = 0;
    virtual void GoToWhistleOfTime() = 0;
    virtual void GoToPrototype() = 0;
    virtual void ExitGallery() = 0;
    virtual void ExitEnding() = 0;
    virtual void ExitGameplay() = 0;
    virtual void StartGame() = 0;
    virtual void TryShowGallery() = 0;
};

}  // namespace Brem::Services
