/*
 * Chooses the log service from the edition's log data: the file log for InFile, the console log
 * for every other provider type. Missing log data ends the call with an exception, so no service
 * is built without its levels.
 */
#include "services/log/LogBremProvider.hpp"

#include "services/container/BootstrapperUtils.hpp"
#include "services/container/Data.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/log/InFileLog.hpp"

namespace Brem::Services::Bootstrapper {

std::shared_ptr<ILogService> LogBremProvider::GetInstance(const std::shared_ptr<Data>& data) {
    const LogData* log = RequireData(data).log.get();
    if (!log) throw NullReferenceError("The edition data has no log data");
    std::shared_ptr<EngineEditorLog> service;
    if (log->providerType == LogProviderType::InFile)
        service = std::make_shared<InFileLog>(Utils::GenerateSavePath(log->fileName), log->logLevel);
    else
        service = std::make_shared<EngineEditorLog>(log->logLevel);
    // Needs the concrete base type, which is why the service becomes an ILogService only on
    // return.
    service->SetConsoleLogLevel(log->consoleLogLevel);
    return service;
}

}  // namespace Brem::Services::Bootstrapper
