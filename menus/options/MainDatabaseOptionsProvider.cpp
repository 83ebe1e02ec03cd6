/*
 * Keeps the screamer permission in memory, backed by the database under one key. Reads are
 * answered from the cached flag, while a write updates the flag, then the database, then the
 * listeners if asked.
 */
#include "menus/options/MainDatabaseOptionsProvider.hpp"

#include "services/container/Core.hpp"
#include "services/database/IDataBase.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

MainDatabaseOptionsProvider::MainDatabaseOptionsProvider() : db_(Core::Get<Services::IDataBase>()) { Reload(); }

void MainDatabaseOptionsProvider::Reload() {
    if (db_) {
        // A missing key gives false, and a failed read is logged and leaves the flag at its
        // initial false.
        db_->Load<bool>(screamersAllowedKey, false)
            .Then([this](bool allowed) { screamersAllowed_ = allowed; })
            .Catch([](const std::exception_ptr& error) {
                if (auto log = Core::Log())
                    log->Error("The screamer option cannot be read: {0}", Engine::ErrorMessage(error));
            });
    }
    Announce();
}

void MainDatabaseOptionsProvider::SetScreamersAllowed(bool value, bool triggerChangedEvent) {
    screamersAllowed_ = value;
    // Without a database the value still holds in memory for the life of this service.
    if (db_) db_->Set<bool>(screamersAllowedKey, value);
    if (triggerChangedEvent) Announce();
}

void MainDatabaseOptionsProvider::Announce() {
    if (onDataChanged_.HasHandlers()) onDataChanged_.Invoke(Services::MainDatabaseOptionsData{screamersAllowed_});
}

}  // namespace Brem
