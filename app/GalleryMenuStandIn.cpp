#include "app/GalleryMenuStandIn.hpp"

#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/EventSystem.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/EndingsGridController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"

namespace App {

using namespace Brem::Services;

void GalleryMenuStandIn::OnEnable() {
    GalleryMenu::SetPlayGame([this] { PlayGame(); });
}

void GalleryMenuStandIn::OnDisable() { GalleryMenu::SetPlayGame({}); }

void GalleryMenuStandIn::Start() { transitioning_ = false; }

void GalleryMenuStandIn::PlayGame() {
    if (transitioning_) return;
    transitioning_ = true;
    Events::Trigger<E_CameraTransitionExit>(
        E_CameraTransitionExit{[] { Brem::Core::Get<ISceneService>()->ExitGallery(); }, false});
}

void GalleryMenuStandIn::Update() {
    Brem::GalleryController* gallery = galleryController.Get();
    if (!gallery || gallery->OnlyView() || transitioning_ || gallery->PlayingEnding()) return;
    // The first cell is selected once the grid has its cells.
    if (!selected_) {
        Brem::EndingsGridController* grid = gallery->scrollController.Get();
        Engine::EventSystem* system = Engine::EventSystem::Current();
        if (grid && grid->gridLayout && system && !grid->Cells().empty()) {
            for (Engine::Transform* cell : grid->gridLayout->GetTransform().Children())
                if (cell->Owner().ActiveSelf() && cell->Owner().GetComponent<Brem::EndingCellController>()) {
                    system->SetSelected(&cell->Owner());
                    break;
                }
            selected_ = true;
        }
    }
    if (Engine::Input::GetButtonDown("Submit")) gallery->PlayEnding();
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) || Engine::Input::GetKeyDown(Engine::KeyCode::P))
        PlayGame();
}

}  // namespace App
