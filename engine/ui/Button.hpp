#pragma once
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// A selectable that does something: `onClick` runs when it is clicked with the pointer's left
/// button (or a finger), or submitted while selected, as long as it is active and interactable.
/// A submit shows the pressed state for a moment.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    /// Runs onClick when the button is active and interactable (what a click does).
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    static void Describe(TypeBuilder<Button>& t);
};

}  // namespace Engine
