#pragma once
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/ui/Selectable.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
class AudioSource;
class Localize;
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class NarrativeInteractionOptionsController;

/// One option of the narration box's option list: a selectable label with a pointer image shown
/// beside it while it is selected. Pointing at it selects it, pressing on it or submitting it
/// chooses it: the entry's action runs, the box vanishes and every option of the list is
/// switched off until the list is set up again.
class NarrativeInteractionOptionElementController : public Engine::Selectable, public Engine::ISubmitHandler {
public:
    /// The pointer shown beside the selected option.
    Engine::Handle<Engine::UIImage> selector;
    /// The label's localize component, which shows the entry's term.
    Engine::Handle<Engine::Localize> localizeComponent;
    Engine::Handle<Engine::AudioSource> clickSound;
    Engine::Handle<Engine::AudioSource> selectSound;
    Engine::Handle<NarrativeInteractionOptionsController> controller;

    static void Describe(Engine::TypeBuilder<NarrativeInteractionOptionElementController>& t);

    /// Shows the entry's text, keeps its action, and shows and enables the option.
    void Setup(NarrativeInteractionOptionsController* owner, const Services::NarrationInteractionData& entry);
    void SetVisible(bool visible);
    /// Plays the select sound and shows the pointer.
    void ShowPointer();
    void HidePointer();
    /// What choosing the option does (a submit, a press with a pointer); nothing while the
    /// option is not interactable, so one choice runs its action once.
    void Choose();

    void OnSelect(Engine::BaseEventData& e) override;
    void OnDeselect(Engine::BaseEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnSubmit(Engine::BaseEventData& e) override;

    /// The action of the entry it shows.
    Engine::SceneEvent& OnSubmitAction() { return onSubmit_; }

protected:
    void OnDisable() override;

private:
    Engine::SceneEvent onSubmit_;
};

}  // namespace Brem
