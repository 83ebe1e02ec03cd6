#include "engine/serialization/TypeRegistry.hpp"
#include "services/log/LogData.hpp"

namespace Brem::Services {

void RegisterLogTypes() {
    Engine::TypeRegistry::Asset<LogData>("LogData")
        .Field("logLevel", &LogData::logLevel)
        .Field("providerType", &LogData::providerType)
        .Field("fileName", &LogData::fileName);
}

}  // namespace Brem::Services
