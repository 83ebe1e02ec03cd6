#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/Resource.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

class DialogueCommand;
class Response;

/// One line of a dialogue (a data asset): its text as a localization term, the answers the
/// player may give (none for a line that ends the dialogue) and a command run when the line's
/// narration vanishes. Lines and answers refer to each other by resource path, so a dialogue is
/// a graph of files; it may branch and join but not loop back.
class Dialogue : public Engine::DataAsset {
public:
    std::string text;
    std::vector<std::shared_ptr<Response>> responses;
    std::shared_ptr<DialogueCommand> OnNextStepCommand;

    using ResponseSelected = std::function<void(const std::shared_ptr<Response>&)>;

    static void Describe(Engine::TypeBuilder<Dialogue>& t);

    /// Whether the line has an answer (empty slots of the list are no answers).
    bool HasResponses() const;

    /// The line as a narration request: the box translates `text`; without answers it waits
    /// with the prompt "[" + translation of `noResponsesKey` + "]", with answers it offers them
    /// as options (a single one too), each running its command and then `onResponseSelected`.
    std::shared_ptr<Services::E_Narrate> ToNarrate(const std::string& noResponsesKey,
                                                   ResponseSelected onResponseSelected) const;
    std::shared_ptr<Services::INarrrationInteraction> GetInteractions(const std::string& noResponsesKey,
                                                                      ResponseSelected onResponseSelected) const;
};

/// One answer to a line (a data asset): its text as a term, the line it leads to (none ends
/// the dialogue) and a command run when it is chosen.
class Response : public Engine::DataAsset {
public:
    std::string text;
    std::shared_ptr<Dialogue> Next;
    std::shared_ptr<DialogueCommand> action;

    static void Describe(Engine::TypeBuilder<Response>& t);

    /// Runs the answer's command, when it has one.
    void Select() const;
};

/// A key with a list of terms, kept with the dialogues' data; the game reads none of it.
class DialogueTag : public Engine::DataAsset {
public:
    std::string Key;
    std::vector<std::string> values;

    static void Describe(Engine::TypeBuilder<DialogueTag>& t);
};

}  // namespace Brem
