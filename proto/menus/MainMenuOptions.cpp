/*
 * Drives the main menu from opening to leaving. Awake fetches the services and finds a screen
 * transition, Start hooks up pause, unpause and button clicks and opens the screen, and Play or
 * Exit leaves the menu. Pausing disables the buttons; unpausing enables them and selects the play
 * button again. The fading_ flag is shared by both ways out, so the first one chosen wins, and
 * firstTime decides whether the opening animation plays.
 */
#include "proto/menus/MainMenuOptions.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Proto {

void MainMenuOptions::Describe(Engine::TypeBuilder<MainMenuOptions>& t) {
    t.Field("transitions", &MainMenuOptions::transitions)
        .Field("buttonGroup", &MainMenuOptions::buttonGroup)
        .Field("playButton", &MainMenuOptions::playButton)
        .Field("exitButton", &MainMenuOptions::exitButton)
        .Field("fader", &MainMenuOptions::fader);
}

void MainMenuOptions::Awake() {
    sceneService_ = Brem::Core::Get<Brem::Services::ISceneService>();
    protoService_ = Brem::Core::Get<Brem::Services::IPrototypeService>();
    // The camera rig's transition, when the scene does not name one.
    if (!transitions)
        for (Engine::ScreenTransition* t : Engine::World::Current()->Enabled<Engine::ScreenTransition>()) {
            // The first enabled transition is taken; the handle stays empty if there is none.
            transitions = t;
            break;
        }
}

void MainMenuOptions::Start() {
    // The callbacks hold a handle, not a raw pointer, because the service can outlive the menu; a
    // call after its destruction does nothing.
    const Engine::Handle<MainMenuOptions> self(this);
    onPause_ = protoService_->AddOnPause([self] {
        if (self) self->SetButtonsInteractable(false);
    });
    onUnpause_ = protoService_->AddOnUnpause([self] {
        if (!self) return;
        self->SetButtonsInteractable(true);
        self->SelectPlayButton();
    });
    if (Engine::Button* b = playButton.Get()) b->onClick.AddListener([self] {
            if (self) self->Play();
        });
    if (Engine::Button* b = exitButton.Get()) b->onClick.AddListener([self] {
            if (self) self->Exit();
        });
    if (Engine::ScreenTransition* t = transitions.Get()) {
        if (firstTime) {
            t->PlayEnter();
            firstTime = false;
        } else {
            // Back from a game, an ending or a reset: the screen is simply open.
            t->Clear();
        }
    } else {
        firstTime = false;
    }
    SelectPlayButton();
}

void MainMenuOptions::OnDestroy() {
    // The service is empty if Awake has not run, and then there is nothing to remove.
    if (!protoService_) return;
    protoService_->RemoveOnPause(onPause_);
    protoService_->RemoveOnUnpause(onUnpause_);
}

void MainMenuOptions::SetButtonsInteractable(bool interactable) {
    if (Engine::Button* b = playButton.Get()) b->interactable = interactable;
    if (Engine::Button* b = exitButton.Get()) b->interactable = interactable;
    if (Engine::CanvasGroup* group = buttonGroup.Get()) group->interactable = interactable;
}

void MainMenuOptions::SelectPlayButton() {
    if (Engine::EventSystem* system = Engine::EventSystem::Current(); system && playButton)
        system->SetSelectedNextFrame(&playButton->Owner());
}

void MainMenuOptions::Play() {
    if (fading_) return;
    fading_ = true;
    // A copy of the pointer keeps the service alive for the callback even if this menu is gone by
    // the time the fade ends.
    const std::shared_ptr<Brem::Services::ISceneService> scenes = sceneService_;
    if (Engine::CanvasGroup* group = fader.Get())
        Engine::Tweens::Fade(*group, 1.0f, 0.5).OnComplete([scenes] { scenes->GoToGameplay(); });
    else
        scenes->GoToGameplay();
}

void MainMenuOptions::Exit() {
    if (fading_) return;
    fading_ = true;
    const std::shared_ptr<Brem::Services::IPrototypeService> proto = protoService_;
    auto leave = [proto] {
        // Set again so that the next menu to start with a transition plays the opening animation.
        firstTime = true;
        proto->Shutdown();
    };
    if (Engine::ScreenTransition* t = transitions.Get()) {
        // Assigned before PlayExit, so that the callback is in place however soon the exit ends.
        t->onExitEnded = leave;
        t->PlayExit();
    } else {
        leave();
    }
}

}  // namespace Proto
