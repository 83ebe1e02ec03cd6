#pragma once
#include <cstdint>
#include <string>

#include "services/database/MemoryDatabase.hpp"

namespace Brem::Services {

/// The console edition's database: a MemoryDatabase that warns that it stands in for a real
/// console save store. The arguments say what that store would hold; they are not used.
class NSDatabase : public MemoryDatabase {
public:
    NSDatabase(const std::string& fileName, std::int64_t size, bool usesOverlay);
};

}  // namespace Brem::Services
