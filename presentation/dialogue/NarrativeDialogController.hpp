#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
class CanvasGroup;
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class IInputService;
}
class DialogueSystem;
class NarrativeController;

/// Plays dialogues (E_Dialogue) in the narration box beside it, one line per narration: a line
/// with answers offers them and, once one is chosen and the box has vanished, the next line
/// follows; a line without answers shows the "[" press-any-key "]" prompt and the next key
/// ends the dialogue with E_DialogueFinished. An answer that leads nowhere ends the dialogue as
/// well, when the box has vanished. The background stays up while the box vanishes and comes
/// back between lines.
class NarrativeDialogController : public Engine::Component {
public:
    /// Hold the background opaque between lines.
    bool stayBackground = false;
    /// The next key press ends the dialogue.
    bool endWithInput = false;
    /// Scene data the controller does not use.
    Engine::Handle<Engine::CanvasGroup> textCanvasGroup;
    Engine::Handle<Engine::UIImage> backgroundImage;
    /// The prompt's term.
    std::string pressAnyKey;

    static void Describe(Engine::TypeBuilder<NarrativeDialogController>& t);
    ~NarrativeDialogController() override;

    void PlayDialogue(const std::shared_ptr<Services::E_Dialogue>& request);

    DialogueSystem* System() const { return dialogueSystem_.get(); }
    NarrativeController* Box() const;
    const std::shared_ptr<Services::E_Dialogue>& CurrentDialogue() const { return currentDialogue_; }
    /// The box's events are listened to (a dialogue plays).
    bool Listening() const { return displayedId_ != 0; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void StepDialogue();
    void AddBoxListeners();
    void RemoveBoxListeners();
    void OnEndDisplaying();
    void OnEndNarrating();
    void OnEndVanishing();
    void Finish();

    std::shared_ptr<DialogueSystem> dialogueSystem_;
    Engine::Handle<NarrativeController> narrativeController_;
    std::shared_ptr<Services::IInputService> input_;
    std::shared_ptr<Services::E_Dialogue> currentDialogue_;
    int displayedId_ = 0;
    int narratedId_ = 0;
    int vanishedId_ = 0;
};

}  // namespace Brem
