/*
 * Registers the element's fields by name with the type builder; the text that is shown, compared
 * and hashed isn't registered, since Text() works it out from `text` and `localizedText`.
 */
#include "menus/options/OptionElement.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void OptionElement::Describe(Engine::TypeBuilder<OptionElement>& t) {
    t.Field("text", &OptionElement::text)
        .Field("localizedText", &OptionElement::localizedText)
        .Field("stringValue", &OptionElement::stringValue)
        .Field("boolValue", &OptionElement::boolValue)
        .Field("floatValue", &OptionElement::floatValue)
        .Field("intValue", &OptionElement::intValue)
        .Field("onOptionSelected", &OptionElement::onOptionSelected);
}

}  // namespace Brem
