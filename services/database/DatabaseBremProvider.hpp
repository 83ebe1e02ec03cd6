#pragma once
#include <memory>

#include "services/container/BremProvider.hpp"
#include "services/container/Data.hpp"
#include "services/database/IDataBase.hpp"

namespace Brem::Services::Bootstrapper {

/// The start-up step of the main database, chosen by the edition's database mode: Standard, the
/// file database over "data.sav" in the data folder with the saving indicator; NinSwitch, the
/// console stand-in; any other mode, an in-memory database.
class DatabaseBremProvider : public BremProvider<IDataBase> {
public:
    std::shared_ptr<IDataBase> GetInstance(const std::shared_ptr<Data>& data) override;
};

/// As DatabaseBremProvider, for the options database over "options.sav".
class DatabaseOptionsBremProvider : public BremProvider<IOptionsDatabase> {
public:
    std::shared_ptr<IOptionsDatabase> GetInstance(const std::shared_ptr<Data>& data) override;
};

/// The database for a mode, file name and console size (the two steps above).
std::shared_ptr<IOptionsDatabase> CreateDatabase(DatabaseType mode, const char* fileName, std::int64_t size);

}  // namespace Brem::Services::Bootstrapper
