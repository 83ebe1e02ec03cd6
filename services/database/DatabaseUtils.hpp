#pragma once
#include <string>

namespace Brem::Services {

/// Helpers shared by the databases and their callers.
class DatabaseUtils {
public:
    /// The form of a stored key: "db_" + the caller's id.
    static constexpr const char* IdFormat = "db_{0}";
    static std::string GetDbId(const std::string& id) { return "db_" + id; }

    /// Persists the main database (IDataBase), then the options database (IOptionsDatabase),
    /// both taken from the service container the first time and kept.
    static void PersistAllDatabases();
    /// Forgets the two databases taken from the container, so that the next use asks it again
    /// (a new container, tests).
    static void Reset();
};

}  // namespace Brem::Services
