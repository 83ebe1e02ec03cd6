#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "skins/mods/CharacterModItem.hpp"
#include "skins/skins/SkinCollection.hpp"

namespace Brem {

/// How far a user-made collection has loaded.
enum class LoadState { ClassInstanced = 0, Loading = 1, Loaded = 2, NoConection = 3 };

/// A collection of user-made skins that fills itself from the content service on its first
/// request or refresh. Requests made while it loads wait for the load; a failed load hands its
/// error to them and leaves the collection to load again on the next request.
class SkinLazyCollection : public SkinCollection {
public:
    using Query = std::function<Engine::Promise<Services::ModItemList>()>;

    SkinLazyCollection();

    Engine::Promise<std::vector<Services::SkinDataInfo>> AllAvailableSkins() override;
    Engine::Promise<int> AvailableCount() override;
    Engine::Promise<std::uint64_t> RandomID() override;
    Engine::Promise<bool> Remove(std::uint64_t id) override;
    Engine::Promise<void> Refresh() override;
    Engine::Promise<Services::SkinDataInfo> SetAsync(std::uint64_t id,
                                                     Engine::Promise<Services::SkinDataInfo> skinRequest) override;
    Engine::Promise<Services::SkinDataInfo> Get(std::uint64_t ID) override;
    void Set(std::uint64_t id, Engine::Promise<Services::SkinDataInfo> skinRequest) override;

    virtual void FillDictionary(const Services::ModItemList& items);
    const Query& ModServiceQuery() const { return modServiceQuery; }
    void SetModServiceQuery(Query query) { modServiceQuery = std::move(query); }

    LoadState State() const { return state; }

    /// Adds the record of an item (replacing an older one of its id); with `download`, asks the
    /// content service for its textures first. Until the item's sprite sheet arrives the skin
    /// shows the placeholder sheet.
    static std::shared_ptr<Services::SkinData> AddItem(SkinDictionary& dictionary, Services::IModService& service,
                                                       const std::shared_ptr<CharacterModItem>& item, bool download);

protected:
    std::shared_ptr<Services::IModService> modService;

private:
    using Waiter = std::function<void(const std::exception_ptr&)>;

    template <class T> Engine::Promise<T> Request(std::function<Engine::Promise<T>()> answer);
    Engine::Promise<void> Load();
    Engine::Promise<void> Reload();
    Engine::Promise<Services::SkinDataInfo> OnLoadedSet(std::uint64_t id,
                                                        Engine::Promise<Services::SkinDataInfo> skinRequest);
    /// Runs and clears the waiting requests (with the load's error, or none).
    void ResolveAllRequests(const std::exception_ptr& error);

    LoadState state = LoadState::ClassInstanced;
    std::vector<Waiter> onLoaded;
    Query modServiceQuery;
    /// Counts the loads started, so that a load overtaken by a newer one changes nothing.
    std::uint64_t generation = 0;
};

/// The skins the player published.
class CreatedSkinCollection : public SkinLazyCollection {
public:
    CreatedSkinCollection();
    Services::SkinSourceType SourceType() const override { return Services::SkinSourceType::Created; }
};

/// The skins the player installed, without the player's own.
class SubscribedSkinCollection : public SkinLazyCollection {
public:
    SubscribedSkinCollection();
    Services::SkinSourceType SourceType() const override { return Services::SkinSourceType::Subscribed; }
    void FillDictionary(const Services::ModItemList& items) override;
};

}  // namespace Brem
