#include "presentation/dialogue/DialogueSystem.hpp"

#include "presentation/dialogue/Dialogue.hpp"
#include "services/events/Events.hpp"

namespace Brem {

bool DialogueSystem::HasMoreDialogues() const { return !Ended() && current_->HasResponses(); }

std::shared_ptr<Services::E_Narrate> DialogueSystem::CurrentNarrateEvent() {
    if (Ended()) return nullptr;
    // The options hold the answer's action beyond this system's life (the box keeps the
    // request): an answer chosen after the dialogue's owner is gone does nothing more.
    std::weak_ptr<DialogueSystem> self = weak_from_this();
    return current_->ToNarrate(pressAnyKey_, [self](const std::shared_ptr<Response>& response) {
        if (auto system = self.lock()) system->OnResponseSelected(response);
    });
}

void DialogueSystem::Step(std::shared_ptr<Services::E_Narrate> request) {
    if (Ended()) return;
    if (!request) request = CurrentNarrateEvent();
    Services::Events::Trigger<Services::E_Narrate>(request);
}

void DialogueSystem::OnResponseSelected(const std::shared_ptr<Response>& response) {
    current_ = response ? response->Next : nullptr;
    OnResponseSelectedEvent.Invoke();
}

}  // namespace Brem
