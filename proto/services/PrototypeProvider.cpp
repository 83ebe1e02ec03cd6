#include "proto/services/PrototypeProvider.hpp"

#include "engine/SceneObject.hpp"

#include "proto/menus/PauseController.hpp"
#include "services/container/Core.hpp"
#include "services/container/GlobalUpdate.hpp"

namespace Proto::Services {

using Brem::Services::SceneFamilies;

PrototypeProvider::PrototypeProvider()
    : scenes_(Brem::Core::Get<Brem::Services::ISceneService>()),
      input_(Brem::Core::Get<Brem::Services::IInputService>()) {
    Init();
}

PrototypeProvider::PrototypeProvider(std::shared_ptr<Brem::Services::ISceneService> scenes,
                                     std::shared_ptr<Brem::Services::IInputService> input)
    : scenes_(std::move(scenes)), input_(std::move(input)) {
    Init();
}

void PrototypeProvider::Init() {
    // The step is added first: without a per-frame registry the service cannot be built, and no
    // scene subscription is left behind by the failed construction.
    update_ = Brem::GlobalUpdate::Add([this] { Step(); });
    sceneChanged_ = scenes_->AddOnSceneChanged([this](Brem::Services::SceneData scene) {
        if (PauseController* popup = Pause()) popup->SetActive(scene.family == SceneFamilies::Prototype);
    });
}

PrototypeProvider::~PrototypeProvider() {
    // The service lives as long as the process; a test's container that lets it go stops it.
    if (Brem::GlobalUpdate::Instance()) Brem::GlobalUpdate::Remove(update_);
    scenes_->RemoveOnSceneChanged(sceneChanged_);
}

bool PrototypeProvider::Loaded() const { return scenes_->CurrentScene().family == SceneFamilies::Prototype; }

PauseController* PrototypeProvider::Pause() const {
    // A popup whose destruction is under way (it goes at the end of the frame) is gone already.
    PauseController* popup = pause_.Get();
    if (!popup || popup->IsDestroyRequested() || popup->Owner().IsDestroyRequested()) return nullptr;
    return popup;
}

void PrototypeProvider::SetPause(PauseController* popup) {
    pause_ = Engine::Handle<PauseController>(popup);
    if (!popup) return;
    popup->SetActive(Loaded());
    if (popup->Paused()) popup->Continue();
}

void PrototypeProvider::Initialize() {
    // The loading scene is in the main family's table; the family changes after the request.
    scenes_->GoToPrototype();
    scenes_->SetSceneFamily(SceneFamilies::Prototype);
}

void PrototypeProvider::Shutdown() {
    // Back to the main family first, so that the main game's gallery is loaded.
    scenes_->SetSceneFamily(SceneFamilies::Main);
    scenes_->GoToGallery(false);
}

void PrototypeProvider::Reset() {
    if (Loaded()) scenes_->GoToTitle();
}

void PrototypeProvider::DisplayPause() {
    if (!Loaded()) return;
    if (PauseController* popup = Pause()) popup->SetPause();
}

void PrototypeProvider::Step() {
    if (!input_->PauseDown() || !Loaded()) return;
    if (PauseController* popup = Pause()) popup->Step();
}

}  // namespace Proto::Services
