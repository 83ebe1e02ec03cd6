#pragma once
#include <string>
#include <vector>

#include "services/database/IDataBase.hpp"

namespace Brem::Services {

/// The null form of the main database: keeps nothing, and every load resolves its default.
class DummyDatabase : public IDataBase {
public:
    DummyDatabase() = default;

    Engine::Promise<bool> HasEntry(const std::string&) const override { return Engine::Promise<bool>::Resolved(false); }
    std::vector<std::string> FindEntriesWith(const std::string&) const override { return {}; }
    void RemoveKeys(const std::vector<std::string>&) override {}
    void RemoveFormattedKey(const std::string&) override {}
    void Persist() override {}

protected:
    void SetJson(const std::string&, std::string) override {}
    const DatabaseCache* LoadSource(const std::string&, std::string&) const override { return nullptr; }
};

}  // namespace Brem::Services
