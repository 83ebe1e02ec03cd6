#include "presentation/narration/NarrativeInteractionOptionsController.hpp"

#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/EventSystem.hpp"
#include "presentation/narration/GameplayLinks.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void NarrativeInteractionOptionsController::Describe(Engine::TypeBuilder<NarrativeInteractionOptionsController>& t) {
    t.Field("optionModel", &NarrativeInteractionOptionsController::optionModel)
        .Field("options", &NarrativeInteractionOptionsController::options);
}

void NarrativeInteractionOptionsController::Awake() { HideModel(); }

void NarrativeInteractionOptionsController::HideModel() {
    if (NarrativeInteractionOptionElementController* model = optionModel.Get()) model->SetVisible(false);
}

Services::IUIInputService& NarrativeInteractionOptionsController::UIInput() {
    if (!uiInput_) uiInput_ = Core::Get<Services::IUIInputService>();
    return *uiInput_;
}

void NarrativeInteractionOptionsController::DisableHeroInput() { GameplayLinks::SetHeroInputEnabled(false); }

void NarrativeInteractionOptionsController::Setup(const std::vector<Services::NarrationInteractionData>& entries) {
    // The list may be set up before its object first wakes (the footer is still hidden): the
    // template must not show as an option of its own then either.
    HideModel();
    DisableHeroInput();
    for (size_t i = 0; i < entries.size(); ++i) {
        AddElementIfNotCreated(i);
        if (NarrativeInteractionOptionElementController* element = options[i].Get()) element->Setup(this, entries[i]);
    }
    Hide(entries.size());
}

void NarrativeInteractionOptionsController::AddElementIfNotCreated(size_t index) {
    while (options.size() <= index) {
        NarrativeInteractionOptionElementController* model = optionModel.Get();
        if (!model) {
            options.emplace_back();
            continue;
        }
        Engine::SceneObject* copy = Engine::Templates::Instantiate(model->Owner(), &GetTransform());
        options.emplace_back(copy ? copy->GetComponent<NarrativeInteractionOptionElementController>() : nullptr);
    }
}

void NarrativeInteractionOptionsController::Hide(size_t from) {
    for (size_t i = from; i < options.size(); ++i)
        if (NarrativeInteractionOptionElementController* element = options[i].Get()) element->SetVisible(false);
}

void NarrativeInteractionOptionsController::DisableAllOptions() {
    for (auto& handle : options) {
        if (NarrativeInteractionOptionElementController* element = handle.Get()) {
            element->SetInteractable(false);
            element->HidePointer();
        }
    }
}

void NarrativeInteractionOptionsController::SelectFirst() {
    if (!Owner().ActiveInHierarchy()) return;
    Services::IUIInputService& touch = UIInput();
    // Fingers answer by tapping an option. The same edition is played with keys and pads too,
    // which can only move a selection that exists: the first option takes it unless a finger is
    // on the screen.
    if (touch.Available() && touch.Mode() != Services::UIInputMode::Gamepad && Engine::Input::TouchCount() > 0) return;
    if (options.empty()) return;
    NarrativeInteractionOptionElementController* first = options.front().Get();
    if (!first) return;
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events && events->CurrentSelected() == &first->Owner()) first->ShowPointer();
    else first->Select();
}

}  // namespace Brem
