#include "services/database/DatabaseBremProvider.hpp"

#include "services/container/BootstrapperUtils.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/NSDatabase.hpp"

namespace Brem::Services::Bootstrapper {

std::shared_ptr<IOptionsDatabase> CreateDatabase(DatabaseType mode, const char* fileName, std::int64_t size) {
    switch (mode) {
        case DatabaseType::Standard:
            return std::make_shared<BinaryFileDatabase>(Utils::GenerateSavePath(fileName), true);
        case DatabaseType::NinSwitch: return std::make_shared<NSDatabase>(fileName, size, true);
        default: return std::make_shared<MemoryDatabase>();
    }
}

std::shared_ptr<IDataBase> DatabaseBremProvider::GetInstance(const std::shared_ptr<Data>& data) {
    return CreateDatabase(RequireData(data).databaseMode, Utils::DataFileName, Utils::DataFileSize);
}

std::shared_ptr<IOptionsDatabase> DatabaseOptionsBremProvider::GetInstance(const std::shared_ptr<Data>& data) {
    return CreateDatabase(RequireData(data).databaseMode, Utils::OptionsFileName, Utils::OptionsFileSize);
}

}  // namespace Brem::Services::Bootstrapper
