/*
 * Plays a dialogue by turning its lines into narration requests and letting the narration box's
 * events decide when to go on. PlayDialogue hands the first line to the DialogueSystem, attaches
 * three listeners to the box and raises the request. A line with answers then moves on when the
 * box has vanished, while a line without answers arms endWithInput and leaves the end to Update.
 * Awake must run before PlayDialogue, because it creates the dialogue system.
 */
#include "presentation/dialogue/NarrativeDialogController.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/dialogue/Dialogue.hpp"
#include "presentation/dialogue/DialogueSystem.hpp"
#include "presentation/narration/NarrativeController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using Services::E_Dialogue;

void NarrativeDialogController::Describe(Engine::TypeBuilder<NarrativeDialogController>& t) {
    t.Field("stayBackground", &NarrativeDialogController::stayBackground)
        .Field("endWithInput", &NarrativeDialogController::endWithInput)
        .Field("textCanvasGroup", &NarrativeDialogController::textCanvasGroup)
        .Field("backgroundImage", &NarrativeDialogController::backgroundImage)
        .Field("pressAnyKey", &NarrativeDialogController::pressAnyKey);
}

// The listeners capture a bare this, so they must be off the box before the controller is gone.
NarrativeDialogController::~NarrativeDialogController() { RemoveBoxListeners(); }

void NarrativeDialogController::Awake() {
    input_ = Core::Get<Services::IInputService>();
    dialogueSystem_ = std::make_shared<DialogueSystem>();
    dialogueSystem_->SetPressAnyKey(pressAnyKey);
    narrativeController_ = GetComponent<NarrativeController>();
    Services::Events::Subscribe<E_Dialogue>(&Owner(),
                                            std::function<void(const std::shared_ptr<E_Dialogue>&)>(
                                                [this](const std::shared_ptr<E_Dialogue>& e) { PlayDialogue(e); }));
}

void NarrativeDialogController::PlayDialogue(const std::shared_ptr<E_Dialogue>& request) {
    if (!request) return;
    currentDialogue_ = request;
    // The previous dialogue may still be waiting for its closing key; left set, the flag would let
    // that key end the new dialogue.
    endWithInput = false;
    dialogueSystem_->SetDialogue(request->dialogue);
    if (!request->dialogue) {
        // Nothing to say: the one waiting for the dialogue must not wait for ever.
        Finish();
        return;
    }
    // Listening starts before the first request is raised, so that no end event of that narration
    // is missed.
    AddBoxListeners();
    StepDialogue();
}

void NarrativeDialogController::StepDialogue() {
    std::shared_ptr<Services::E_Narrate> request = dialogueSystem_->CurrentNarrateEvent();
    if (!request) return;
    // The map zone setting belongs to the whole dialogue, so it is copied onto the request of each
    // line.
    if (currentDialogue_) request->hideMapZone = currentDialogue_->hideMapZone;
    dialogueSystem_->Step(request);
}

void NarrativeDialogController::AddBoxListeners() {
    // A dialogue that starts while another plays takes over the same listeners.
    RemoveBoxListeners();
    NarrativeController* box = narrativeController_.Get();
    if (!box) return;
    displayedId_ = box->OnEndDisplaying.AddListener([this] { OnEndDisplaying(); });
    narratedId_ = box->OnEndNarrating.AddListener([this] { OnEndNarrating(); });
    vanishedId_ = box->OnEndVanishing.AddListener([this] { OnEndVanishing(); });
}

void NarrativeDialogController::RemoveBoxListeners() {
    if (NarrativeController* box = narrativeController_.Get()) {
        box->OnEndDisplaying.RemoveListener(displayedId_);
        box->OnEndNarrating.RemoveListener(narratedId_);
        box->OnEndVanishing.RemoveListener(vanishedId_);
    }
    // Listening() compares displayedId_ with 0, so the ids are cleared together with the removal.
    displayedId_ = narratedId_ = vanishedId_ = 0;
}

void NarrativeDialogController::OnEndDisplaying() { stayBackground = true; }

void NarrativeDialogController::OnEndNarrating() {
    if (dialogueSystem_->HasMoreDialogues()) return;
    stayBackground = false;
    endWithInput = true;
    Services::Events::Trigger<Services::E_ShowInteraction>();
}

void NarrativeDialogController::OnEndVanishing() {
    // After an answer the system already holds the line that follows it, so Ended() speaks of the
    // next line, not of the one that has just vanished.
    if (!dialogueSystem_->Ended()) {
        StepDialogue();
        return;
    }
    // The chosen answer led to no further line: the dialogue is over, and the box has vanished.
    Finish();
}

void NarrativeDialogController::Finish() {
    // The listeners go before the event is raised: a handler that starts another dialogue attaches
    // new ones, which a later removal would take away.
    RemoveBoxListeners();
    stayBackground = false;
    endWithInput = false;
    Services::Events::Trigger<Services::E_DialogueFinished>();
}

void NarrativeDialogController::Update() {
    if (!endWithInput || !input_ || !input_->AnyKeyDown()) return;
    // The last line is still the current one here. With the listeners attached, the box's
    // vanishing would reach OnEndVanishing, find the dialogue not ended and narrate that line
    // again.
    RemoveBoxListeners();
    if (NarrativeController* box = narrativeController_.Get()) box->VanishNarration();
    Services::Events::Trigger<Services::E_DialogueFinished>();
    endWithInput = false;
}

void NarrativeDialogController::LateUpdate() {
    if (!stayBackground) return;
    Engine::UIImage* image = backgroundImage.Get();
    NarrativeController* box = narrativeController_.Get();
    if (!image || !box) return;
    image->SetAlpha(box->BackgroundAlpha());
}

NarrativeController* NarrativeDialogController::Box() const { return narrativeController_.Get(); }

}  // namespace Brem
