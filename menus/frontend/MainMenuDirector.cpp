/*
 * Drives the menu around the endings gallery. Awake registers the component as the current
 * instance and takes its services, Start sets the view mode and binds the buttons, and Update
 * turns submit and cancel into a replay or an exit. Leaving goes through an E_CameraTransitionExit
 * event that carries the scene change as a callback, so the buttons do not switch scenes directly.
 * The first chosen destination sets transitioning_, which is not cleared here, so a later choice
 * of destination has no effect.
 */
#include "menus/frontend/MainMenuDirector.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "menus/options/OptionalService.hpp"
#include "run/endings/EndingData.hpp"
#include "run/gallery/GalleryController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using namespace Services;

void MainMenuDirector::Describe(Engine::TypeBuilder<MainMenuDirector>& t) {
    t.Field("playButton", &MainMenuDirector::playButton)
        .Field("playProtoButton", &MainMenuDirector::playProtoButton)
        .Field("exitButton", &MainMenuDirector::exitButton)
        .Field("galleryController", &MainMenuDirector::galleryController)
        .Field("canvasGroup", &MainMenuDirector::canvasGroup)
        .Field("FTUXGalleryLoaded", &MainMenuDirector::FTUXGalleryLoaded)
        .Field("FTUXPressPlayInGallery", &MainMenuDirector::FTUXPressPlayInGallery)
        .Field("rightPanel", &MainMenuDirector::rightPanel)
        .Field("leftMargin", &MainMenuDirector::leftMargin)
        .Field("rightMargin", &MainMenuDirector::rightMargin);
}

void MainMenuDirector::PlayGame() {
    if (MainMenuDirector* menu = Instance()) menu->Play();
}

void MainMenuDirector::Awake() {
    instance_ = Engine::Handle<MainMenuDirector>(this);
    optionsService_ = OptionalService<IOptionsService>();
    input_ = Core::Get<IInputService>();
    // Gives the play button the focus at once, so that submit and navigation have a starting point
    // without a pointer.
    if (Engine::Button* button = playButton.Get())
        if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->SetSelected(&button->Owner());
}

// The gallery reaches the menu's Play through its hook while the menu is loaded.
void MainMenuDirector::OnEnable() { GalleryMenu::SetPlayGame([] { PlayGame(); }); }

// An empty function takes the hook away, so the gallery holds no way into a disabled menu.
void MainMenuDirector::OnDisable() { GalleryMenu::SetPlayGame({}); }

void MainMenuDirector::OnDestroy() {
    // Clears the handle only when it still points here: a newer menu may already have registered
    // itself in its own Awake.
    if (instance_.Get() == this) instance_ = {};
}

void MainMenuDirector::Start() {
    SetInteractable(!Core::Get<ISceneService>()->GalleryOnlyView());
    Engine::Handle<MainMenuDirector> self(this);
    // Binds a button to a member function through a handle, so a click after the menu is gone does
    // nothing. A button that is not set in the scene is skipped.
    auto bind = [self](Engine::Handle<Engine::Button>& button, void (MainMenuDirector::*action)()) {
        if (Engine::Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (MainMenuDirector* menu = self.Get()) (menu->*action)();
            });
    };
    bind(playButton, &MainMenuDirector::Play);
    bind(playProtoButton, &MainMenuDirector::PlayProto);
    bind(exitButton, &MainMenuDirector::Exit);
    if (FTUXComponent* ftux = FTUXGalleryLoaded.Get()) ftux->TriggerEvent();

    // The last ending's skin that waits for the screen before the next run goes on here.
    const EndingData& lastEnding = Core::Get<IProgressionService>()->EndingUnlockedInLastRun();
    std::shared_ptr<ISessionService> session = Core::Get<ISessionService>();
    // The skin goes on only after at least one run, while the ending's text is not yet marked as
    // read, and when the ending asks for the change on the load screen.
    if (session->Runs() > 0 && !session->IsInitialTextReaded(lastEnding.endingType) &&
        lastEnding.changeSkinMode == ChangeSkinModes::OnLoadScreen)
        Core::Get<IHeroSkinsService>()->Set(lastEnding.skinToChange);
}

bool MainMenuDirector::Covered() const {
    if (optionsService_ && optionsService_->IsDisplayed()) return true;
    // Looked up on each call, unlike the options service, which is kept from Awake. Either may be
    // missing.
    std::shared_ptr<SkinSelectorService> skins = OptionalService<SkinSelectorService>();
    return skins && skins->Active();
}

void MainMenuDirector::Update() {
    // A submit meant for the options menu or the skin selector replays nothing behind them.
    if (input_->SubmitDown() && !Covered())
        if (GalleryController* gallery = galleryController.Get()) gallery->PlayEnding();
    // Cancel is not held back by Covered, because Exit itself closes an open options menu or skin
    // selector before it thinks of leaving.
    if (input_->CancelDown() && interactable_) Exit();
}

void MainMenuDirector::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (Engine::SceneObject* o = rightPanel.Get()) o->SetActive(interactable);
    if (Engine::Button* b = exitButton.Get()) b->Owner().SetActive(interactable);
    // The margins take the opposite state of the side panel, so one of the two sets is shown at a
    // time.
    if (Engine::SceneObject* o = rightMargin.Get()) o->SetActive(!interactable);
    if (Engine::SceneObject* o = leftMargin.Get()) o->SetActive(!interactable);
}

void MainMenuDirector::Play() {
    MakeTransitionTo([] { Core::Get<ISceneService>()->ExitGallery(); });
}

void MainMenuDirector::PlayProto() {
    MakeTransitionTo([] { Core::Get<IPrototypeService>()->Initialize(); });
}

void MainMenuDirector::MakeTransitionTo(std::function<void()> onTransitionExit) {
    // Protects against a second click, or a call through PlayGame, while the first transition is
    // under way.
    if (transitioning_) return;
    transitioning_ = true;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    if (FTUXComponent* ftux = FTUXPressPlayInGallery.Get()) ftux->TriggerEvent();
    Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{std::move(onTransitionExit), false});
}

void MainMenuDirector::Exit() {
    // Closes one layer per call: the options menu first, then the skin selector, and only then the
    // gallery. TryHide is evaluated before transitioning_, so the selector can still be closed
    // during a transition.
    if (optionsService_ && optionsService_->IsDisplayed()) {
        optionsService_->Hide();
        return;
    }
    std::shared_ptr<SkinSelectorService> skins = OptionalService<SkinSelectorService>();
    if ((skins && skins->TryHide()) || transitioning_) return;
    transitioning_ = true;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    // Raised here rather than through MakeTransitionTo, which would also trigger the FTUX event
    // tied to pressing play.
    Events::Trigger<E_CameraTransitionExit>(
        E_CameraTransitionExit{[] { Core::Get<ISceneService>()->GoToTitle(); }, false});
}

}  // namespace Brem
