/*
 * Enters the saving indicator's component in the engine's type registry, under the name passed
 * here as text.
 */
#include "services/database/DatabaseTypes.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "services/database/SaveInProgressController.hpp"

namespace Brem::Services {

void RegisterDatabaseTypes() { Engine::TypeRegistry::Component<SaveInProgressController>("SaveInProgressController"); }

}  // namespace Brem::Services
