/*
 * Runs the pause menu by tying the popup's animation to the run's chronometer, the hero, the music
 * filter and the pause events. Requests from the pause button arrive in TogglePause, which closes
 * an open sub-page or passes the flipped state to Pause; the menu's own buttons call Pause or
 * EndGame. Pause applies most effects at once, but on closing the hero is released and the menu
 * object switched off only when the exit tween completes. Awake must come first, since it fetches
 * the event service that Pause uses without a check.
 */
#include "menus/pause/PauseMenuController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILayout.hpp"
#include "engine/World.hpp"
#include "menus/options/OptionalService.hpp"
#include "menus/pause/HaraKiriButton.hpp"
#include "menus/pause/PauseProgressionInfoController.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "presentation/hints/HintList.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

using namespace Services;

void PauseMenuController::Describe(Engine::TypeBuilder<PauseMenuController>& t) {
    t.Field("progressionController", &PauseMenuController::progressionController)
        .Field("minimap", &PauseMenuController::minimap)
        .Field("background", &PauseMenuController::background)
        .Field("popup", &PauseMenuController::popup)
        .Field("pauseMenu", &PauseMenuController::pauseMenu)
        .Field("hintList", &PauseMenuController::hintList)
        .Field("canvasGroup", &PauseMenuController::canvasGroup)
        .Field("mapSection", &PauseMenuController::mapSection)
        .Field("mapImage", &PauseMenuController::mapImage)
        .Field("continuePlayingButton", &PauseMenuController::continuePlayingButton)
        .Field("exitButton", &PauseMenuController::exitButton)
        .Field("hintsButton", &PauseMenuController::hintsButton)
        .Field("optionsButton", &PauseMenuController::optionsButton)
        .Field("haraKiriButton", &PauseMenuController::haraKiriButton)
        .Field("animationEnterTime", &PauseMenuController::animationEnterTime)
        .Field("animationExitTime", &PauseMenuController::animationExitTime);
}

void PauseMenuController::Awake() {
    optionsService_ = OptionalService<IOptionsService>();
    events_ = Core::Get<IEventService>();
    if (Engine::UIImage* image = background.Get())
        Engine::Tweens::Fade(*image, 0, 0.01).SetTimeDomain(Engine::TimeDomain::Unscaled);
    // A menu left active in the scene is closed through ToggleMenu, not Pause, so loading the
    // scene triggers no unpause event and leaves the run and the music alone.
    if (Engine::SceneObject* menu = pauseMenu.Get(); menu && menu->ActiveSelf()) ToggleMenu();

    // The listeners keep a handle and look the controller up at each call, so one that fires after
    // the controller is gone does nothing.
    Engine::Handle<PauseMenuController> self(this);
    auto resume = [self] {
        if (PauseMenuController* m = self.Get()) m->Pause(false);
    };
    if (Engine::Button* button = continuePlayingButton.Get()) button->onClick.AddListener(resume);
    // A click on the menu's background continues too.
    if (Engine::SceneObject* menu = pauseMenu.Get())
        if (Engine::Button* button = menu->GetComponent<Engine::Button>()) button->onClick.AddListener(resume);
    if (Engine::Button* button = exitButton.Get())
        button->onClick.AddListener([self] {
            if (PauseMenuController* m = self.Get()) m->EndGame();
        });
    if (Engine::Button* button = optionsButton.Get())
        button->onClick.AddListener([self] {
            PauseMenuController* m = self.Get();
            if (!m) return;
            if (m->optionsService_) m->optionsService_->DisplayOptions();
            // The popup's controls stay off while the options are open; the E_OnOptionsClosed
            // handler below switches them on again.
            m->SetCanvasGroupActive(false);
        });
    if (Engine::Button* button = hintsButton.Get())
        button->onClick.AddListener([self] {
            PauseMenuController* m = self.Get();
            if (!m) return;
            if (HintList* list = m->hintList.Get()) list->ShowHintsMenu();
            m->SetCanvasGroupActive(false);
        });
    if (Engine::SceneObject* menu = pauseMenu.Get())
        events_->Subscribe<E_OnOptionsClosed>(menu, std::function<void()>([self] {
                                                  PauseMenuController* m = self.Get();
                                                  if (!m) return;
                                                  m->SetCanvasGroupActive(true);
                                                  m->SelectButton(m->optionsButton.Get());
                                              }));
}

void PauseMenuController::Start() {
    HintList* list = hintList.Get();
    if (!list) return;
    // The hints page is a template of its own; its back button comes back to this menu.
    if (!list->controller) list->controller = Engine::Handle<IPauseMenuController>(this);
    // Setup runs after the controller has been filled in. A controller assigned beforehand is
    // kept.
    list->Setup();
}

// Reads the popup's own active flag, and is false without a popup. Opening and closing change the
// popup's scale and the active flag of the pauseMenu object, so this is not a test for an open
// menu; Paused tells that state.
bool PauseMenuController::Available() const {
    const Engine::RectTransform* p = popup.Get();
    return p && p->Owner().ActiveSelf();
}

bool PauseMenuController::HintListOpen() const {
    const HintList* list = hintList.Get();
    return list && list->Owner().ActiveSelf();
}

// The order of the checks sets what one press does: nothing during touch adjustment, else close
// the options, else close the hints, else flip the menu. One press undoes one level, so leaving
// the game paused behind a sub-page takes a press for the page and another for the menu.
void PauseMenuController::TogglePause() {
    std::shared_ptr<IUIInputService> touch = OptionalService<IUIInputService>();
    if (touch && touch->AdjustmentMode()) return;
    if (optionsService_ && optionsService_->IsDisplayed()) {
        // The canvas group is not switched on here; that is left to the E_OnOptionsClosed handler
        // set up in Awake.
        optionsService_->Hide();
        SelectButton(optionsButton.Get());
        return;
    }
    if (!HintListOpen()) {
        // While the popup is closing the menu is still active; a press then would close it a
        // second time (and announce the unpause twice), so it waits for the close to end.
        if (hiding_) return;
        const Engine::SceneObject* menu = pauseMenu.Get();
        // The new state is the opposite of the menu object's active flag, not of paused_. A
        // missing menu object counts as closed, so the press asks to pause.
        Pause(!(menu && menu->ActiveSelf()));
        return;
    }
    if (HintList* list = hintList.Get()) list->Owner().SetActive(false);
    // The selection lands a frame later, so the canvas group enabled on the next line is already
    // interactable when the hints button is selected.
    SelectButton(hintsButton.Get());
    SetCanvasGroupActive(true);
}

// There is no check against paused_: calling this twice with the same state repeats the effects,
// the event included. Callers decide whether a change is due, as TogglePause does with hiding_ and
// the menu's active flag.
void PauseMenuController::Pause(bool state) {
    Show(state);
    // The chronometer is handed in through SetRun and may be absent; the rest of the menu works
    // without it.
    if (run_) {
        if (state) run_->Pause();
        else run_->Continue();
    }
    paused_ = state;
    // On closing, the controls go off before the exit animation has ended, so those under the
    // group take no further clicks while the popup shrinks.
    SetCanvasGroupActive(state);
    MusicDirector::LowPassFilter(state);
    if (state) {
        if (!initialized_) {
            initialized_ = true;
            // The first opening lays the canvases out once, so that the popup's rows have their
            // sizes before the first frame shows them.
            for (Engine::Transform* root : GetWorld().Roots())
                if (Engine::RectTransform* rect = root->Owner().GetComponent<Engine::RectTransform>())
                    Engine::UILayout::Rebuild(*rect);
        }
        // The progress and the map are read anew at each opening, before the pause event goes out,
        // so its listeners run after the menu has been refreshed.
        if (PauseProgressionInfoController* info = progressionController.Get()) info->Refresh();
        if (IMinimapController* map = minimap.Get()) map->Refresh();
        events_->Trigger<E_OnGamePaused>();
        // The sword is checked only when the menu opens, so an item gained or lost since the last
        // opening shows its effect at the next one. Without a hero the button counts as
        // unavailable.
        const Hero* hero = Hero::Instance();
        if (HaraKiriButton* button = haraKiriButton.Get())
            button->SetAvailableToDisplay(hero && hero->HasItem(ItemTypes::Sword));
    } else {
        events_->Trigger<E_OnGameUnpaused>();
    }
}

void PauseMenuController::Show(bool state) {
    if (state) ShowPopup();
    else HidePopup();
}

void PauseMenuController::ShowPopup() {
    hiding_ = false;
    const Hero* hero = Hero::Instance();
    // The map section is decided at each opening, before the menu object is activated, so it does
    // not appear for a hero who lacks the item.
    if (Engine::SceneObject* section = mapSection.Get()) section->SetActive(hero && hero->HasItem(ItemTypes::Map));
    if (Engine::UIImage* image = mapImage.Get())
        if (const IMinimapManager* manager = IMinimapManager::Instance()) image->sprite = manager->MinimapSprite();
    if (Engine::SceneObject* menu = pauseMenu.Get()) menu->SetActive(true);
    if (Hero* h = Hero::Instance()) h->Pause(true);
    if (Engine::Button* button = exitButton.Get()) button->SetInteractable(true);
    // These tweens run on unscaled time, so they play even if scaled time is slowed or stopped.
    // The background takes half as long as the popup: 0.25 of the default 0.5 seconds.
    if (Engine::RectTransform* p = popup.Get())
        Engine::Tweens::Scale(p->GetTransform(), 1, animationEnterTime)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeDomain(Engine::TimeDomain::Unscaled);
    if (Engine::UIImage* image = background.Get())
        Engine::Tweens::Fade(*image, 0.8f, animationEnterTime / 2).SetTimeDomain(Engine::TimeDomain::Unscaled);
    SelectButton(continuePlayingButton.Get());
}

void PauseMenuController::HidePopup() {
    if (Engine::UIImage* image = background.Get())
        Engine::Tweens::Fade(*image, 0, animationExitTime / 2).SetTimeDomain(Engine::TimeDomain::Unscaled);
    Engine::RectTransform* p = popup.Get();
    if (!p) return;
    // Set before the tween starts and cleared when it completes, so TogglePause ignores presses
    // for the length of the exit, 0.3 seconds by default.
    hiding_ = true;
    Engine::Handle<PauseMenuController> self(this);
    Engine::Tweens::Scale(p->GetTransform(), 0, animationExitTime)
        .SetTimeDomain(Engine::TimeDomain::Unscaled)
        .OnComplete([self] {
            PauseMenuController* m = self.Get();
            if (!m) return;
            // Everything that must wait for the popup to vanish happens here. The menu object has
            // to stay active until now, or the shrinking would not be seen, and the hero stays
            // paused until the menu is gone, although Pause has already let the chronometer
            // continue.
            m->hiding_ = false;
            m->SelectButton(m->continuePlayingButton.Get());
            if (Engine::SceneObject* menu = m->pauseMenu.Get()) menu->SetActive(false);
            if (Hero* hero = Hero::Instance()) hero->Pause(false);
        });
}

// Sets the end states of the animations directly: scale 1 when shown, 0 when hidden. It skips
// Pause, so the hero, the chronometer, the music and the events are untouched, and the map section
// follows the menu without asking for the map item.
void PauseMenuController::ToggleMenu() {
    Engine::SceneObject* menu = pauseMenu.Get();
    const bool show = !(menu && menu->ActiveSelf());
    if (menu) menu->SetActive(show);
    if (Engine::RectTransform* p = popup.Get()) p->GetTransform().SetLocalScale(show ? Engine::Vec3{1, 1, 1} : Engine::Vec3{0, 0, 0});
    if (Engine::SceneObject* section = mapSection.Get()) section->SetActive(show);
}

void PauseMenuController::ToggleHintList() {
    const Engine::SceneObject* menu = pauseMenu.Get();
    // The menu is opened through ToggleMenu, so showing the hints this way does not pause the run.
    if (!(menu && menu->ActiveSelf())) ToggleMenu();
    if (HintList* list = hintList.Get()) list->Owner().SetActive(!list->Owner().ActiveSelf());
}

void PauseMenuController::EndGame() {
    // The menu is closed first, so the chronometer, the music filter and the unpause event are
    // dealt with before the director ends the game.
    Pause(false);
    GameplayDirector::EndGame(true);
}

void PauseMenuController::SetCanvasGroupActive(bool active) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = active;
        group->blocksRaycasts = active;
    }
}

Engine::EventSystem* PauseMenuController::CurrentEventSystem() const { return Engine::EventSystem::Current(); }

// The change of selection is spread over two frames by the routine, so code after this call cannot
// rely on the button being selected yet. A null button leaves the current selection alone.
void PauseMenuController::SelectButton(Engine::Button* button) {
    if (!button) return;
    StartRoutine(SelectButtonRoutine(Engine::Handle<Engine::Button>(button)));
}

// Clears the selection, waits a frame, then selects. The button is held by handle and the event
// system is looked up again after the wait, because either may have gone in between; then the
// selection just stays cleared.
Engine::Routine PauseMenuController::SelectButtonRoutine(Engine::Handle<Engine::Button> button) {
    if (Engine::EventSystem* system = CurrentEventSystem()) system->ClearSelection();
    co_await Engine::NextFrame{};
    if (Engine::EventSystem* system = CurrentEventSystem())
        if (Engine::Button* b = button.Get()) system->SetSelected(&b->Owner());
}

}  // namespace Brem
