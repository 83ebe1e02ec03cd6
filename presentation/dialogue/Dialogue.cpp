/*
 * Turns one line of a dialogue into the narration request that gets raised, and names the assets'
 * fields to the type registry. ToNarrate builds the request and takes from GetInteractions how the
 * player goes on: one prompt or a list of options. Both branch on HasResponses, so forceOptions
 * and the kind of interaction agree.
 */
#include "presentation/dialogue/Dialogue.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/dialogue/DialogueCommand.hpp"

namespace Brem {

using Services::NarrationInteractionData;

void Dialogue::Describe(Engine::TypeBuilder<Dialogue>& t) {
    t.Field("text", &Dialogue::text)
        .Field("responses", &Dialogue::responses)
        .Field("OnNextStepCommand", &Dialogue::OnNextStepCommand);
}

void Response::Describe(Engine::TypeBuilder<Response>& t) {
    t.Field("text", &Response::text).Field("Next", &Response::Next).Field("action", &Response::action);
}

void DialogueTag::Describe(Engine::TypeBuilder<DialogueTag>& t) {
    t.Field("Key", &DialogueTag::Key).Field("values", &DialogueTag::values);
}

void Response::Select() const {
    if (action) action->Execute();
}

bool Dialogue::HasResponses() const {
    // The list's size is not enough: two empty slots would give an option list with nothing to
    // choose.
    for (const auto& response : responses)
        if (response) return true;
    return false;
}

std::shared_ptr<Services::INarrrationInteraction> Dialogue::GetInteractions(const std::string& noResponsesKey,
                                                                            ResponseSelected onResponseSelected) const {
    if (!HasResponses()) {
        NarrationInteractionData prompt;
        prompt.textKey = noResponsesKey;
        prompt.prefix = "[";
        prompt.suffix = "]";
        return std::make_shared<Services::SimplePlayerInteraction>(std::move(prompt));
    }
    std::vector<NarrationInteractionData> options;
    options.reserve(responses.size());
    for (const std::shared_ptr<Response>& response : responses) {
        // Skipping shifts positions: slots A, empty, B give options A, B, so an option's index is
        // no index into `responses`. Each listener therefore holds its own answer.
        if (!response) continue;
        NarrationInteractionData option;
        option.textKey = response->text;
        // The captured pointer keeps the answer alive as long as the option. Its command runs
        // before the callback, which in DialogueSystem already moves on to the next line.
        option.onSubmit.AddListener([response, onResponseSelected] {
            response->Select();
            if (onResponseSelected) onResponseSelected(response);
        });
        options.push_back(std::move(option));
    }
    return std::make_shared<Services::OptionInteraction>(std::move(options));
}

std::shared_ptr<Services::E_Narrate> Dialogue::ToNarrate(const std::string& noResponsesKey,
                                                         ResponseSelected onResponseSelected) const {
    auto request = std::make_shared<Services::E_Narrate>();
    request->behaviour =
        HasResponses() ? Services::NarrationBehaviour::Secuential : Services::NarrationBehaviour::WithEvents;
    request->key = text;
    // Answers are always options to choose, even a single one: shown as a prompt it could not be
    // chosen and the dialogue would wait for ever.
    request->forceOptions = HasResponses();
    request->narrationInteraction = GetInteractions(noResponsesKey, std::move(onResponseSelected));
    // Captures the command itself and not `this`, so the request can outlive the line it was made
    // from.
    if (const std::shared_ptr<DialogueCommand> command = OnNextStepCommand)
        request->OnNarrationComplete = [command] { command->Execute(); };
    return request;
}

}  // namespace Brem
