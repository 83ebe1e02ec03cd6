/*
 * Enters LogData in the type registry under the name "LogData".
 */
#include "engine/serialization/TypeRegistry.hpp"
#include "services/log/LogData.hpp"

namespace Brem::Services {

void RegisterLogTypes() { Engine::TypeRegistry::Asset<LogData>("LogData"); }

}  // namespace Brem::Services
