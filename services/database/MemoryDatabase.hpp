#pragma once
#include <string>
#include <vector>

#include "services/database/DatabaseCache.hpp"
#include "services/database/IDataBase.hpp"

namespace Brem::Services {

/// A database kept in memory for the life of the process; it never writes. Keys are stored as
/// the caller gives them (no "db_"), and it has no version or encoding entry and no dirty flag.
class MemoryDatabase : public IOptionsDatabase {
public:
    MemoryDatabase() = default;

    Engine::Promise<bool> HasEntry(const std::string& id) const override { return cache_.HasEntry(id); }
    std::vector<std::string> FindEntriesWith(const std::string& v) const override { return cache_.FindEntriesWith(v); }
    void RemoveKeys(const std::vector<std::string>& keys) override { cache_.Remove(keys); }
    void RemoveFormattedKey(const std::string& key) override { cache_.Remove(key); }
    void Persist() override {}

    const DatabaseCache& Cache() const { return cache_; }

protected:
    void SetJson(const std::string& id, std::string json) override { cache_.SetJson(id, std::move(json)); }
    const DatabaseCache* LoadSource(const std::string& id, std::string& storedKey) const override {
        storedKey = id;
        return &cache_;
    }

private:
    DatabaseCache cache_;
};

}  // namespace Brem::Services
