#pragma once
#include <memory>
#include <string>

#include "services/container/MulticastEvent.hpp"
#include "services/events/EventRecords.hpp"

namespace Brem {

class Dialogue;
class Response;

/// Walks a dialogue line by line: the current line as a narration request, and the move to the
/// next line when an answer is chosen. Made and held (shared) by the dialogue controller.
class DialogueSystem : public std::enable_shared_from_this<DialogueSystem> {
public:
    /// Raised after an answer moved the dialogue on.
    MulticastEvent<> OnResponseSelectedEvent;

    void SetDialogue(std::shared_ptr<Dialogue> dialogue) { current_ = std::move(dialogue); }
    const std::shared_ptr<Dialogue>& Current() const { return current_; }
    /// No line left.
    bool Ended() const { return current_ == nullptr; }
    /// A line with answers is shown: the dialogue goes on after it.
    bool HasMoreDialogues() const;
    /// The request of the current line (none once ended).
    std::shared_ptr<Services::E_Narrate> CurrentNarrateEvent();
    /// Raises the request (the current line's when none is given); nothing once ended.
    void Step(std::shared_ptr<Services::E_Narrate> request = nullptr);
    /// The answer's next line becomes the current one.
    void OnResponseSelected(const std::shared_ptr<Response>& response);

    /// The term of the prompt under a line without answers.
    const std::string& PressAnyKey() const { return pressAnyKey_; }
    void SetPressAnyKey(std::string key) { pressAnyKey_ = std::move(key); }

private:
    std::shared_ptr<Dialogue> current_;
    std::string pressAnyKey_;
};

}  // namespace Brem
