#pragma once
// One value of a list row of the options menu, and the events the rows raise.

#include <string>

#include "engine/ui/UIEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// One value of a list row: the text it shows (its literal text, or the translation of its
/// term when the literal text is empty) and the value the row's option takes from it.
class OptionElement {
public:
    static constexpr const char* KEY_PREFIX = "[KEY]/";

    std::string text;
    /// The localization term shown when `text` is empty.
    std::string localizedText;
    std::string stringValue;
    bool boolValue = false;
    float floatValue = 0;
    int intValue = 0;
    /// Raised each time the element becomes its row's current element.
    Engine::UIEvent<> onOptionSelected;

    /// `text`, or "[KEY]/" followed by the term when `text` is empty.
    std::string Text() const { return text.empty() ? std::string(KEY_PREFIX) + localizedText : text; }
    /// Elements are equal when they show the same text.
    bool operator==(const OptionElement& other) const { return Text() == other.Text(); }

    static void Describe(Engine::TypeBuilder<OptionElement>& t);
};

/// A row's event with its current element (never null when raised).
using OptionElementEngineEvent = Engine::UIEvent<OptionElement*>;
/// A text field row's event with the edited text.
using OptionInputEngineEvent = Engine::UIEvent<std::string>;

}  // namespace Brem

template <> struct std::hash<Brem::OptionElement> {
    size_t operator()(const Brem::OptionElement& e) const noexcept { return std::hash<std::string>{}(e.Text()); }
};
