/*
 * Enters Localize into the type registry under the fixed name "Localize".
 */
#include "engine/localization/LocalizationTypes.hpp"

#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterLocalizationTypes() { TypeRegistry::Component<Localize>("Localize"); }

}  // namespace Engine
