#pragma once

namespace Engine {

/// Registers the text components and their serialized fields with the type registry, so that
/// scenes and templates can hold them: "TextLabel" with "text", "color", "fontSize",
/// "alignment", "richText", "maxVisibleCharacters", "wordWrap", "size" and
/// "alignByVisibleDescender". Calling it again changes nothing.
void RegisterTextTypes();

}  // namespace Engine
