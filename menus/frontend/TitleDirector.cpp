/*
 * Drives the title screen with a state machine: the prompt leads to the save slots and a chosen
 * slot to loading, while cancel leads back from the slots to the prompt and from the prompt to the
 * quit popup. Start registers the states and enters the first; Update then runs the current one.
 * Both panel changes are tween sequences sharing one member, so starting one first kills the
 * other. The prompt and slot states read no input of their own while the options menu is open or
 * in the frame it closes. Deferred callbacks that use the director hold a handle and check it
 * first.
 */
#include "menus/frontend/TitleDirector.hpp"

#include "engine/Input.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/PopupPanel.hpp"
#include "menus/frontend/SaveSlotController.hpp"
#include "menus/options/OptionsMenuOpener.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using namespace Services;

namespace {

// Holds a handle, not an owning pointer: Awake points it at the newest title, and Instance yields
// nullptr while none is set.
Engine::Handle<TitleDirector>& CurrentTitle() {
    static Engine::Handle<TitleDirector> current;
    return current;
}

// Input pressed in the first quarter second of the application (counted on scaled time from
// its start, not from the scene's load) is ignored by the title.
constexpr double StartGuardSeconds = 0.25;

// Clears the selection now and selects the button one frame later. The handle is taken by value so
// the coroutine keeps its own copy across the wait, and it is resolved only afterwards because the
// button may be gone by then.
Engine::Routine SelectNextFrame(Engine::Handle<Engine::Button> button) {
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->ClearSelection();
    co_await Engine::NextFrame{};
    if (Engine::Button* b = button.Get()) b->Select();
}

}  // namespace

void TitleDirector::Describe(Engine::TypeBuilder<TitleDirector>& t) {
    t.Field("fader", &TitleDirector::fader)
        .Field("optionsButton", &TitleDirector::optionsButton)
        .Field("PressStartButton", &TitleDirector::PressStartButton)
        .Field("canvasGroup", &TitleDirector::canvasGroup)
        .Field("pressStart", &TitleDirector::pressStart)
        .Field("logoTween", &TitleDirector::logoTween)
        .Field("savePanelTween", &TitleDirector::savePanelTween)
        .Field("startPressedSound", &TitleDirector::startPressedSound)
        .Field("saveSlots", &TitleDirector::saveSlots)
        .Field("popupExit", &TitleDirector::popupExit)
        .Field("description", &TitleDirector::description)
        .Field("acceptLabel", &TitleDirector::acceptLabel)
        .Field("cancelLabel", &TitleDirector::cancelLabel);
}

TitleDirector* TitleDirector::Instance() { return CurrentTitle().Get(); }

void TitleDirector::Awake() {
    CurrentTitle() = Engine::Handle<TitleDirector>(this);
    pressStartTittleAction_.Button = PressStartButton;
    Engine::Handle<TitleDirector> self(this);
    pressStartTittleAction_.onInteraction.Add([self] {
        if (self) self->ToSelectSaveFile();
    });
    pressStartTittleAction_.Initialize();
}

void TitleDirector::OnDestroy() {
    // Another title may have registered itself in its own Awake before this one is destroyed; its
    // entry must stay.
    if (CurrentTitle().Get() == this) CurrentTitle() = {};
    if (hasSequence_) sequence_.Kill();
}

void TitleDirector::Start() {
    audioSource_ = GetComponent<Engine::AudioSource>();
    optionsService_ = Core::Get<IOptionsService>();
    input_ = Core::Get<IInputService>();
    Engine::Handle<TitleDirector> self(this);
    if (Engine::Button* options = optionsButton.Get())
        options->onClick.AddListener([self] {
            if (self) self->OpenOptions();
        });
    // Undoes OpenOptions once the menu closes: the frame is noted for OptionsHoldInput, the
    // options button gets the selection back on the next frame, and the canvas group takes input
    // again.
    Events::Subscribe<E_OnOptionsClosed>(&Owner(), [self](const E_OnOptionsClosed&) {
        TitleDirector* me = self.Get();
        if (!me) return;
        me->optionsClosedFrame_ = Engine::Time::FrameCount();
        me->StartRoutine(SelectNextFrame(me->optionsButton));
        me->SetCanvasGroupActive(true);
    });

    // Turns a member function into a callback that does nothing once the director is gone.
    auto bind = [self](void (TitleDirector::*f)()) {
        return [self, f] {
            if (TitleDirector* me = self.Get()) (me->*f)();
        };
    };
    titleStateMachine_.AddState(TitleStates::WaitForPlayerStart, bind(&TitleDirector::EnterWaitForPlayerStart),
                                bind(&TitleDirector::UpdateWaitForPlayerStart), [self] {
                                    if (self) self->pressStartTittleAction_.SetEnableEvent(false);
                                });
    titleStateMachine_.AddState(TitleStates::SelectSaveFile, bind(&TitleDirector::EnterSelectSaveFile),
                                bind(&TitleDirector::UpdateSelectSaveFile));
    titleStateMachine_.AddState(TitleStates::LoadingSaveFile, bind(&TitleDirector::EnterLoadingSaveFile));
    titleStateMachine_.AddState(TitleStates::Quit, [self] {
        if (self && self->popupExit) self->popupExit->Display();
    }, bind(&TitleDirector::UpdateQuit));

    SetPopupDisplayData();
    // Has to follow the AddState calls, since it enters a state registered there, whose enter
    // function starts the first panel sequence.
    titleStateMachine_.ChangeState(TitleStates::WaitForPlayerStart);
    SetHighlightToNormalIfMobile();

    // Alpha is forced to 1 first, so the half-second fade starts from full cover whatever alpha
    // the scene stored.
    if (Engine::UIImage* image = fader.Get()) {
        Engine::Color c = image->color;
        c.a = 1;
        image->color = c;
        Engine::Tweens::Fade(*image, 0, 0.5);
    }
}

void TitleDirector::Update() { titleStateMachine_.Update(); }

// Switches clicks and raycast blocking together, for the options menu. The panel changes switch
// `interactable` alone.
void TitleDirector::SetCanvasGroupActive(bool active) {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    group->interactable = active;
    group->blocksRaycasts = active;
}

void TitleDirector::OpenOptions() {
    OptionsMenuOpener::Open();
    SetCanvasGroupActive(false);
}

// The prompt and slot updates call this before reading cancel, so the press that closes the
// options menu does not also change the title's state. If the menu closes in frame 500, the
// comparison still holds input in frame 500 and frees it in 501. The initial -1 stands for a menu
// that has not closed yet.
bool TitleDirector::OptionsHoldInput() {
    if (optionsService_ && optionsService_->IsDisplayed()) {
        // Cancel closes the options menu only; submit belongs to the menu's own rows.
        if (input_ && input_->CancelDown()) optionsService_->Hide();
        return true;
    }
    // The frame the menu closed in: its apply button took this submit.
    return Engine::Time::FrameCount() == optionsClosedFrame_;
}

bool TitleDirector::PastStartGuard() const { return Engine::Time::TimeSinceStart() > StartGuardSeconds; }

// Hands the popup its texts and both actions once, from Start. Accept asks the world to quit;
// cancel takes the state machine from Quit back to the prompt.
void TitleDirector::SetPopupDisplayData() {
    PopupPanel* popup = popupExit.Get();
    if (!popup) return;
    Engine::Handle<TitleDirector> self(this);
    PopupPanelData data;
    data.descriptionKey = description;
    data.accept.labelKey = acceptLabel;
    data.accept.action = [self] {
        if (self) self->GetWorld().RequestQuit();
    };
    data.cancel.labelKey = cancelLabel;
    data.cancel.action = [self] {
        if (self) self->titleStateMachine_.ChangeState(TitleStates::WaitForPlayerStart);
    };
    popup->SetData(std::move(data));
}

// Makes each slot button's highlighted sprite the same as its image's current one, so highlighting
// shows no different picture. No platform is checked here, and target graphics that are not a
// UIImage are skipped because they have no sprite to copy.
void TitleDirector::SetHighlightToNormalIfMobile() {
    for (const auto& slot : saveSlots) {
        SaveSlotController* controller = slot.Get();
        if (!controller) continue;
        Engine::Button* button = controller->button.Get();
        if (!button) continue;
        if (auto* image = dynamic_cast<Engine::UIImage*>(button->targetGraphic.Get()))
            button->spriteState.highlightedSprite = image->sprite;
    }
}

void TitleDirector::ToSelectSaveFile() { titleStateMachine_.ChangeState(TitleStates::SelectSaveFile); }

// Only the slot state accepts a choice. A second click after the first finds LoadingSaveFile and
// returns, so the game is not started twice; the group is then locked as well.
void TitleDirector::OnSaveSlotSelected() {
    if (titleStateMachine_.CurrentState() != TitleStates::SelectSaveFile) return;
    titleStateMachine_.ChangeState(TitleStates::LoadingSaveFile);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
}

// Entered at start-up and again on each return from the slots or the quit popup. The canvas group
// stays locked while the save panel goes back, the logo follows 0.125 s later, and the prompt
// appears after another 0.25 s, 0.375 s in all, when the group is unlocked.
void TitleDirector::EnterWaitForPlayerStart() {
    pressStartTittleAction_.SetEnableEvent(true);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    // The flag is false only before the first panel change, when there is no sequence to kill yet.
    if (hasSequence_) sequence_.Kill(true);
    Engine::Handle<TitleDirector> self(this);
    sequence_ = Engine::Tweens::NewSequence();
    hasSequence_ = true;
    sequence_.AppendCallback([self] {
        if (self && self->savePanelTween) self->savePanelTween->PlayBackwards();
    });
    sequence_.AppendInterval(0.125);
    sequence_.AppendCallback([self] {
        if (self && self->logoTween) self->logoTween->PlayBackwards();
    });
    sequence_.AppendInterval(0.25);
    sequence_.AppendCallback([self] {
        TitleDirector* me = self.Get();
        if (!me) return;
        if (Engine::SceneObject* prompt = me->pressStart.Get()) prompt->SetActive(true);
        if (Engine::CanvasGroup* group = me->canvasGroup.Get()) group->interactable = true;
    });
}

void TitleDirector::UpdateWaitForPlayerStart() {
    // During the start guard the second test is skipped too, so an early cancel does not reach the
    // options menu from here either.
    if (!PastStartGuard() || OptionsHoldInput()) return;
    // Cancel is tested before the press-start action and returns, so one frame cannot both open
    // the quit popup and go on to the slots.
    if (input_ && input_->CancelDown()) {
        titleStateMachine_.ChangeState(TitleStates::Quit);
        return;
    }
    pressStartTittleAction_.Update();
}

void TitleDirector::EnterSelectSaveFile() {
    if (startPressedSound && audioSource_) audioSource_->PlayOneShot(startPressedSound);
    ShowSlots();
}

// Runs the prompt's sequence the other way: the prompt is hidden and the logo moves first, then
// 0.125 s later the save panel comes in and the group is unlocked.
void TitleDirector::ShowSlots() {
    if (hasSequence_) sequence_.Kill(true);
    Engine::Handle<TitleDirector> self(this);
    sequence_ = Engine::Tweens::NewSequence();
    hasSequence_ = true;
    sequence_.AppendCallback([self] {
        TitleDirector* me = self.Get();
        if (!me) return;
        if (Engine::SceneObject* prompt = me->pressStart.Get()) prompt->SetActive(false);
        if (me->logoTween) me->logoTween->PlayForward();
    });
    sequence_.AppendInterval(0.125);
    sequence_.AppendCallback([self] {
        TitleDirector* me = self.Get();
        if (!me) return;
        if (me->savePanelTween) me->savePanelTween->PlayForward();
        if (Engine::CanvasGroup* group = me->canvasGroup.Get()) group->interactable = true;
        // The first slot is found by its number, not by its place in the list: slot 0 displays 0 +
        // 1 = 1 and is selected, slot 1 displays 2 and is not.
        for (const auto& slot : me->saveSlots)
            if (SaveSlotController* controller = slot.Get(); controller && controller->GetDisplaySlotNumber() == 1)
                controller->Select();
    });
}

void TitleDirector::UpdateSelectSaveFile() {
    if (!PastStartGuard() || OptionsHoldInput()) return;
    if (input_ && input_->CancelDown()) titleStateMachine_.ChangeState(TitleStates::WaitForPlayerStart);
}

// StartGame is not called here but travels in the event as the transition's callback. That lambda
// captures nothing, so it does not depend on this title still existing. The state has no update
// function, so the title reads no input of its own from here on.
void TitleDirector::EnterLoadingSaveFile() {
    Events::Trigger<E_CameraTransitionExit>(
        E_CameraTransitionExit{[] { Core::Get<ISceneService>()->StartGame(); }, false});
}

// Reads Escape from the keyboard directly, not through the input service, and leaves the change of
// state to the popup's cancel action.
void TitleDirector::UpdateQuit() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        if (PopupPanel* popup = popupExit.Get()) popup->Cancel();
}

}  // namespace Brem
