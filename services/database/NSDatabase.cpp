/*
 * Constructs the in-memory console database; the constructor ignores its arguments and issues a
 * warning.
 */
#include "services/database/NSDatabase.hpp"

#include "services/container/BootstrapperUtils.hpp"

namespace Brem::Services {

NSDatabase::NSDatabase(const std::string&, std::int64_t, bool) {
    Bootstrapper::Utils::WarningWrongService<NSDatabase, MemoryDatabase>();
}

}  // namespace Brem::Services
