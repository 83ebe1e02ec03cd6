#include "app/LoadingScreenStandIn.hpp"

#include "services/container/Core.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/scenes/SceneAsyncLoader.hpp"

namespace App {

void LoadingScreenStandIn::Start() {
    loader_ = Brem::Core::Get<Brem::Services::ISceneService>()->GetAsyncLoader(Brem::Services::SceneTypes::Gameplay);
    loader_->Start();
}

void LoadingScreenStandIn::Update() {
    // A load that failed was reported by the engine; the screen then stays.
    if (shown_ || !loader_ || !loader_->ReadyToActivate()) return;
    shown_ = true;
    loader_->Show();
}

}  // namespace App
