/*
 * Persists the main and the options database together, holding both services between calls.
 */
#include "services/database/DatabaseUtils.hpp"

#include <memory>

#include "services/container/Core.hpp"
#include "services/database/IDataBase.hpp"

namespace Brem::Services {

namespace {
std::shared_ptr<IDataBase> g_main;
std::shared_ptr<IOptionsDatabase> g_options;
}  // namespace

void DatabaseUtils::PersistAllDatabases() {
    // Each pointer is looked up just while it is empty, so a replaced service goes unnoticed until
    // Reset.
    if (!g_main) g_main = Core::Get<IDataBase>();
    if (!g_options) g_options = Core::Get<IOptionsDatabase>();
    g_main->Persist();
    g_options->Persist();
}

void DatabaseUtils::Reset() {
    g_main.reset();
    g_options.reset();
}

}  // namespace Brem::Services
