#pragma once
#include <array>
#include <string>

#include "engine/EnumNames.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/log/ILogService.hpp"

namespace Brem::Services {

PIXELRUN_ENUM(LogProviderType, int, Engine = 0, InFile = 1)

/// Which log an edition uses: its minimum level, whether it also writes a file, the file's name
/// without extension (in the application's data folder), and the lowest level the terminal shows
/// (lines below it, down to the minimum, go to the file only).
class LogData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<LogData>& t) {
        t.Field("logLevel", &LogData::logLevel)
            .Field("providerType", &LogData::providerType)
            .Field("fileName", &LogData::fileName)
            .Field("consoleLogLevel", &LogData::consoleLogLevel);
    }

    LogLevel logLevel = LogLevel::Debug;
    LogProviderType providerType = LogProviderType::Engine;
    std::string fileName;
    LogLevel consoleLogLevel = LogLevel::Info;
};

/// Registers the log's data asset types with the engine's type registry.
void RegisterLogTypes();

}  // namespace Brem::Services
