#pragma once
#include <memory>
#include <string>

#include "engine/World.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem::Services {

/// A scene loaded in the background with its activation held back: the loading screen starts
/// it, waits until it is ready and then shows it.
class SceneAsyncLoader {
public:
    enum class LoadingState { Start = 0, Loading = 1, Activated = 2 };

    explicit SceneAsyncLoader(std::string sceneName) : scene_(std::move(sceneName)) {}

    MulticastEvent<> onSceneActivated;

    /// Starts the engine's background load of the scene, activation held back. A loader that
    /// was started already is not started again.
    void Start();
    /// True once the load has reached the engine's held-back mark (progress 0.9) and the scene
    /// has not been shown yet; false before Start.
    bool ReadyToActivate() const;
    /// Lets the engine activate the loaded scene and raises onSceneActivated.
    void Show();
    /// True when the engine could not load the scene (it was reported on the console); the
    /// loader then never becomes ready, and the caller decides where to go instead.
    bool Failed() const { return loadingOperation_ && loadingOperation_->Failed(); }

    const std::string& Scene() const { return scene_; }
    LoadingState State() const { return state_; }
    const std::shared_ptr<Engine::AsyncLoad>& Operation() const { return loadingOperation_; }

private:
    std::string scene_;
    LoadingState state_ = LoadingState::Start;
    std::shared_ptr<Engine::AsyncLoad> loadingOperation_;
};

}  // namespace Brem::Services
