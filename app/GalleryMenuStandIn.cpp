#include "app/GalleryMenuStandIn.hpp"

#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Time.hpp"
#include "engine/ui/EventSystem.hpp"
#include "menus/options/OptionsMenuOpener.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/EndingsGridController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"

namespace App {

using namespace Brem::Services;

Brem::EndingTypes& GalleryMenuStandIn::ReplayedEnding() {
    // Kept across the scene loads of a replay, as the menus that own the gallery keep it.
    static Brem::EndingTypes replayed = Brem::EndingTypes::None;
    return replayed;
}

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
    // The options menu takes the keys while it is open, and in the frame it closed in (its
    // apply button was just submitted); then the gallery's cell takes the focus again.
    if (Brem::OptionsMenuOpener::IsOpen() || Engine::Time::FrameCount() == optionsClosedFrame_) return;
    // The skin selector takes the arrows while it is open; the cancel key closes it.
    if (skinsOpen_) {
        auto selector = Brem::Core::Get<SkinSelectorService>();
        if (selector->Active() && Engine::Input::GetButtonDown("Cancel")) selector->TryHide();
        if (!selector->Active()) {
            // The gallery's cell takes the focus again, as after the options menu.
            skinsOpen_ = false;
            skinsClosedFrame_ = Engine::Time::FrameCount();
            selected_ = false;
        }
        return;
    }
    if (Engine::Time::FrameCount() == skinsClosedFrame_) return;
    // Once the grid has its cells, the ending last replayed is selected again (the gallery is a
    // new scene after the replay), else the first cell.
    if (!selected_) {
        Brem::EndingsGridController* grid = gallery->scrollController.Get();
        Engine::EventSystem* system = Engine::EventSystem::Current();
        if (grid && grid->gridLayout && system && !grid->Cells().empty()) {
            Brem::EndingCellController* replayed = grid->GetCell(ReplayedEnding());
            if (replayed && replayed->Owner().ActiveInHierarchy()) {
                system->SetSelected(&replayed->Owner());
            } else {
                for (Engine::Transform* cell : grid->gridLayout->GetTransform().Children())
                    if (cell->Owner().ActiveSelf() && cell->Owner().GetComponent<Brem::EndingCellController>()) {
                        system->SetSelected(&cell->Owner());
                        break;
                    }
            }
            ReplayedEnding() = Brem::EndingTypes::None;
            selected_ = true;
        }
    }
    if (Engine::Input::GetButtonDown("Submit")) {
        const Brem::EndingTypes ending = gallery->EndingToPlay();
        gallery->PlayEnding();
        if (gallery->PlayingEnding() && ending != Brem::EndingTypes::None) ReplayedEnding() = ending;
    }
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) || Engine::Input::GetKeyDown(Engine::KeyCode::P))
        PlayGame();
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::O))
        OpenOptions();
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::C))
        OpenSkins();
}

void GalleryMenuStandIn::OpenSkins() { skinsOpen_ = Brem::Core::Get<SkinSelectorService>()->TryDisplay(); }

void GalleryMenuStandIn::OpenOptions() {
    Brem::OptionsMenuOpener::Open([self = Engine::Handle<GalleryMenuStandIn>(this)] {
        if (GalleryMenuStandIn* menu = self.Get()) {
            menu->optionsClosedFrame_ = Engine::Time::FrameCount();
            menu->selected_ = false;
        }
    });
}

}  // namespace App
