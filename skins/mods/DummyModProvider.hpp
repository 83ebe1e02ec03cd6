#pragma once
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

/// The null content service: available, with an empty catalogue (page size 0); every query
/// settles before it returns, with nothing in it.
class DummyModProvider : public Services::IModService {
public:
    std::uint32_t MaxItemsPerPage() const override { return 0; }
    std::uint64_t GetPlayerID() const override { return 0; }
    bool Available() const override { return true; }
    Engine::Promise<Services::ModItemList> QueryInstalledMods() override;
    Engine::Promise<Services::ModItemList> QueryPublishedMods(std::uint32_t page) override;
    Engine::Promise<Services::ModItemList> QueryAllPublishedMods() override;
    Engine::Promise<Services::ModItemList> QueryModsFromDatabase(std::uint32_t page) override;
    /// A new, empty item.
    Engine::Promise<std::shared_ptr<CharacterModItem>> QueryModsFromDatabase(std::uint64_t publishedID) override;
    Engine::Promise<Services::ModItemList> QueryModsFromDatabase(
        const std::vector<std::uint64_t>& publishedIDs) override;
    Engine::Promise<void> Subscribe(std::uint64_t ID) override;
    Engine::Promise<void> Unsubscribe(std::uint64_t ID) override;
    void Download(const std::shared_ptr<CharacterModItem>& item) override;
};

}  // namespace Brem
