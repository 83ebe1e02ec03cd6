#pragma once
#include "services/container/BremProvider.hpp"
#include "services/log/ILogService.hpp"

namespace Brem::Services::Bootstrapper {

/// Registers the log: with `log.providerType` InFile the file log over the data folder's
/// `log.fileName`, otherwise the console log, both with `log.logLevel`.
class LogBremProvider : public BremProvider<ILogService> {
public:
    std::shared_ptr<ILogService> GetInstance(const std::shared_ptr<Data>& data) override;
};

}  // namespace Brem::Services::Bootstrapper
