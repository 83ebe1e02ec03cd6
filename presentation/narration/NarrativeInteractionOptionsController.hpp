#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

namespace Services {
class IUIInputService;
}
class NarrativeInteractionOptionElementController;

/// The narration box's option list: one element per footer entry, made from a template element
/// under the list's own object. Elements are reused by index and never destroyed; those past the
/// current entries are hidden.
class NarrativeInteractionOptionsController : public Engine::Component {
public:
    /// The template element (hidden when the list wakes).
    Engine::Handle<NarrativeInteractionOptionElementController> optionModel;
    /// The elements made so far.
    std::vector<Engine::Handle<NarrativeInteractionOptionElementController>> options;

    static void Describe(Engine::TypeBuilder<NarrativeInteractionOptionsController>& t);

    /// Shows one element per entry (the hero's input is disabled while options are offered).
    void Setup(const std::vector<Services::NarrationInteractionData>& entries);
    /// Gives the first element the selection, where options are chosen with keys or a
    /// controller (not while a finger on the screen's touch controls is the pointer).
    void SelectFirst();
    void DisableAllOptions();
    /// Hides every element from index `from` to the end.
    void Hide(size_t from);
    void AddElementIfNotCreated(size_t index);
    void DisableHeroInput();
    Services::IUIInputService& UIInput();

protected:
    void Awake() override;

private:
    void HideModel();

    std::shared_ptr<Services::IUIInputService> uiInput_;
};

}  // namespace Brem
