#include "engine/text/TextTypes.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"

namespace Engine {

void RegisterTextTypes() {
    TypeRegistry::Component<TextLabel, Renderer>("TextLabel")
        .Field("text", &TextLabel::text)
        .Field("color", &TextLabel::color)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("alignment", &TextLabel::alignment)
        .Field("richText", &TextLabel::richText)
        .Field("maxVisibleCharacters", &TextLabel::maxVisibleCharacters)
        .Field("wordWrap", &TextLabel::wordWrap)
        .Field("size", &TextLabel::size)
        .Field("alignByVisibleDescender", &TextLabel::alignByVisibleDescender);
}

}  // namespace Engine
