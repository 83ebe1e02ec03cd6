#include "services/database/DatabaseBremProvider.hpp"

#include "engine/World.hpp"
#include "services/container/BootstrapperUtils.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/NSDatabase.hpp"
#include "services/database/SaveInProgressController.hpp"

namespace Brem::Services::Bootstrapper {

std::shared_ptr<IOptionsDatabase> CreateDatabase(DatabaseType mode, const char* fileName, std::int64_t size) {
    // The file databases persist through the saving indicator: the first one built puts it on
    // the global canvas, where it stays for the rest of the game.
    if (mode == DatabaseType::Standard || mode == DatabaseType::NinSwitch)
        if (Engine::World* world = Engine::World::Current()) SaveInProgressController::PlaceOnGlobalCanvas(*world);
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
