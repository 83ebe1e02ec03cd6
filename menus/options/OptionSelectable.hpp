#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Selectable.hpp"
#include "menus/options/OptionElement.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Button;
class Localize;
class TextLabel;
}  // namespace Engine

namespace Brem {

/// A row of the options menu that steps left and right through a list of elements: its label,
/// its value text between two arrows (shown while the row is selected), and the list. Left and
/// right on the selected row, or a click of an arrow, step the value, wrapping at both ends.
/// Subclasses fill the list from data (InitializeOptionList).
class OptionSelectable : public Engine::Selectable {
public:
    Engine::Handle<Engine::Button> left;
    Engine::Handle<Engine::Button> right;
    Engine::Handle<Engine::TextLabel> optionSelectedText;
    Engine::Handle<Engine::TextLabel> optionText;
    /// Selected when the row initializes, when above 0.
    int initialElement = 0;
    std::vector<OptionElement> elements;
    int currentIndex = 0;
    OptionElementEngineEvent onValueChanged;
    OptionElementEngineEvent onDeselected;

    /// Selects the element at `index` wrapped into the list (-1 the last, n the first); raises
    /// onValueChanged unless `preventInvoke`, and the element's own event in any case. True when
    /// `index` was already inside the list.
    bool SetElement(int index, bool preventInvoke);
    /// Selects the first element whose value of type T (int, float, string, bool) equals
    /// `value`; with none, the last element, and the result is false.
    template <class T> bool SetElement(const T& value, bool preventInvoke);

    /// The current element; nullptr with an empty list (logged) or an index outside it.
    OptionElement* CurrentElement();
    bool Selected() const { return selected_; }
    int InitialElement() const { return initialElement; }
    void SetInitialElement(int value) { initialElement = value; }
    /// Writes the value text directly.
    void SetValueText(const std::string& text);
    bool Initialized() const { return initialized_; }
    /// Fills the list once (at start or at the first SetElement).
    void TryInitialize();

    void OnMove(Engine::AxisEventData& e) override;
    void OnSelect(Engine::BaseEventData& e) override;
    void OnDeselect(Engine::BaseEventData& e) override;

    static void Describe(Engine::TypeBuilder<OptionSelectable>& t);

protected:
    void Start() override;
    void Update() override;
    /// Fills the list (cleared first by the subclasses); the base row keeps its list as given.
    virtual void InitializeOptionList(std::vector<OptionElement>& list) { (void)list; }

private:
    template <class T> static bool Matches(const OptionElement& e, const T& value);
    void SetSelectedState(bool value);
    void ShowValueText();
    Engine::Routine KeepFocus();

    bool clickedElement_ = false;
    bool initialized_ = false;
    bool selected_ = false;
    bool stateSet_ = false;
    Engine::Handle<Engine::Localize> localizedValueComponent_;
};

template <class T> bool OptionSelectable::Matches(const OptionElement& e, const T& value) {
    if constexpr (std::is_same_v<T, int>) return e.intValue == value;
    else if constexpr (std::is_same_v<T, float>) return e.floatValue == value;
    else if constexpr (std::is_same_v<T, bool>) return e.boolValue == value;
    else if constexpr (std::is_convertible_v<const T&, std::string>) return e.stringValue == std::string(value);
    else static_assert(!sizeof(T), "The type is not defined in OptionElement class");
}

template <class T> bool OptionSelectable::SetElement(const T& value, bool preventInvoke) {
    TryInitialize();
    int found = -1;
    for (size_t i = 0; i < elements.size(); ++i)
        if (Matches(elements[i], value)) {
            found = static_cast<int>(i);
            break;
        }
    return SetElement(found, preventInvoke) && found != -1;
}

}  // namespace Brem
