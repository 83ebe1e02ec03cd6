/*
 * Makes the TextLabel component known to the type registry under its serialized name.
 */
#include "engine/text/TextTypes.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"

namespace Engine {

void RegisterTextTypes() { TypeRegistry::Component<TextLabel, Renderer>("TextLabel"); }

}  // namespace Engine
