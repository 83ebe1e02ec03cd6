#pragma once
#include <memory>

#include "services/contracts/RunServices.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/scenes/SceneModel.hpp"

namespace Engine {
class World;
}

namespace Brem::Services {

/// The game's scene flow over the scene model "DataModels/SceneModel". Every change logs
/// "Going to {0} scene", persists all databases, loads the current family's scene of the role
/// and records the previous and the current scene.
class SceneProvider : public ISceneService {
public:
    /// Takes the progression and session services from the container and the scene model from
    /// its resource path (SceneConfigurationError when it is missing).
    SceneProvider();
    /// Over a scene model made by the caller (tests).
    SceneProvider(SceneFamilyCollection scenes, std::shared_ptr<IProgressionService> progression,
                  std::shared_ptr<ISessionService> session);
    ~SceneProvider() override;
    SceneProvider(const SceneProvider&) = delete;
    SceneProvider& operator=(const SceneProvider&) = delete;

    EventToken AddOnSceneChanged(std::function<void(SceneData)> action) override {
        return onSceneChanged.Add(std::move(action));
    }
    bool RemoveOnSceneChanged(EventToken token) override { return onSceneChanged.Remove(token); }

    bool GalleryOnlyView() const override { return galleryOnlyView_; }
    SceneFamilies SceneFamily() const override { return scenes_.CurrentFamily(); }
    void SetSceneFamily(SceneFamilies family) override { scenes_.SetCurrentFamily(family); }
    SceneData PreviousScene() const override { return previousScene_; }
    SceneData SceneBeforeLoading() const override { return shownByLoading_ ? loadingEnteredFrom_ : previousScene_; }
    SceneData CurrentScene() const override { return currentScene_; }
    std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes scene) override;

    void GoTo(SceneTypes scene) override { Change(scene, SceneTypes::Undefined); }
    void GoToInitialScreen() override { Change(SceneTypes::InitialScreen, SceneTypes::Undefined); }
    void GoToTitle() override { Change(SceneTypes::Title, SceneTypes::Undefined); }
    void GoToGallery(bool readonly) override;
    void GoToGameplayAsync() override { Change(SceneTypes::Loading, SceneTypes::Gameplay); }
    void GoToGameplay() override { Change(SceneTypes::Gameplay, SceneTypes::Undefined); }
    void GoToEnding() override { Change(SceneTypes::Ending, SceneTypes::Undefined); }
    void GoToWhistleOfTime() override { Change(SceneTypes::WhistleOfTime, SceneTypes::Undefined); }
    void GoToPrototype() override { Change(SceneTypes::ProtoLoading, SceneTypes::Undefined); }
    void ExitGallery() override { GoToGameplayAsync(); }
    void ExitEnding() override;
    void ExitGameplay() override;
    void StartGame() override;
    void TryShowGallery() override;

    const SceneFamilyCollection& Scenes() const { return scenes_; }

protected:
    /// The one path of every change: log, persist, load the current family's scene of `scene`,
    /// record (family, `overrideSceneType` unless it is Undefined, else `scene`).
    void Change(SceneTypes scene, SceneTypes overrideSceneType);

    IProgressionService& Progression() const { return *progression_; }
    ISessionService& Session() const { return *session_; }

private:
    void Init();

    MulticastEvent<SceneData> onSceneChanged;
    bool galleryOnlyView_ = false;
    SceneData previousScene_ = SceneData::Undefined();
    SceneData currentScene_ = SceneData::Undefined();
    // The role of the last change, the scene the last loading screen was entered from, and
    // whether the current scene was shown by a loader while the loading screen was up.
    SceneTypes lastChange_ = SceneTypes::Undefined;
    SceneData loadingEnteredFrom_ = SceneData::Undefined();
    bool shownByLoading_ = false;
    SceneFamilyCollection scenes_;
    std::shared_ptr<IProgressionService> progression_;
    std::shared_ptr<ISessionService> session_;
    // The loaded-scene handler outlives nothing: it reads the provider through this weak link.
    std::shared_ptr<SceneProvider*> self_;
    Engine::World* world_ = nullptr;
    int sceneLoadedHandler_ = 0;
};

}  // namespace Brem::Services
