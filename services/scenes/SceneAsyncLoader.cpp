/*
 * Carries a background load through its states: Start begins it and holds activation back,
 * ReadyToActivate is polled, and Show releases it.
 */
#include "services/scenes/SceneAsyncLoader.hpp"

#include <stdexcept>

namespace Brem::Services {

void SceneAsyncLoader::Start() {
    if (loadingOperation_) return;
    Engine::World* world = Engine::World::Current();
    if (!world) throw std::logic_error("No world to load scene '" + scene_ + "' into");
    loadingOperation_ = world->LoadSceneAsync(scene_);
    // Held back before the engine's end of frame can prepare and activate it.
    loadingOperation_->SetAllowSceneActivation(false);
    state_ = LoadingState::Loading;
}

bool SceneAsyncLoader::ReadyToActivate() const {
    if (!loadingOperation_) return false;
    // The state test makes this false again after Show, though the progress stays high.
    return loadingOperation_->Progress() >= 0.9f && state_ == LoadingState::Loading;
}

void SceneAsyncLoader::Show() {
    if (loadingOperation_) loadingOperation_->SetAllowSceneActivation(true);
    // Set before the event, so listeners already see Activated.
    state_ = LoadingState::Activated;
    onSceneActivated.Invoke();
}

}  // namespace Brem::Services
