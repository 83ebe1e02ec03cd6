/*
 * Fills a skin collection from the mod service on demand and holds requests back until the records
 * are there. Public calls wrap their answer in Request, which runs it at once or queues it in
 * onLoaded; Load runs the query, fills the dictionary and then wakes the queue. Storing a skin
 * goes through the same states: OnLoadedSet marks the collection as loading until the skin
 * arrives. Each load or store takes a new generation number, and a callback whose number is no
 * longer the newest leaves the state and the queue alone.
 */
#include "skins/skins/SkinLazyCollection.hpp"

#include <exception>
#include <random>
#include <stdexcept>

#include "engine/Console.hpp"
#include "services/container/Core.hpp"
#include "skins/skins/HeroSpriteSheetUtils.hpp"

namespace Brem {

using Services::SkinDataInfo;

namespace {
// One generator for all collections, seeded on first use, so successive picks continue a single
// sequence.
std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
}  // namespace

SkinLazyCollection::SkinLazyCollection() : modService(Core::Get<Services::IModService>()) {}

CreatedSkinCollection::CreatedSkinCollection() {
    // The base constructor has already set modService here. The query keeps its own share of the
    // service and does not refer to the collection.
    SetModServiceQuery([service = modService] { return service->QueryAllPublishedMods(); });
}

SubscribedSkinCollection::SubscribedSkinCollection() {
    SetModServiceQuery([service = modService] { return service->QueryInstalledMods(); });
}

std::shared_ptr<Services::SkinData> SkinLazyCollection::AddItem(SkinDictionary& dictionary,
                                                                Services::IModService& service,
                                                                const std::shared_ptr<CharacterModItem>& item,
                                                                bool download) {
    if (!item) return nullptr;
    if (download) service.Download(item);
    auto data = std::make_shared<Services::SkinData>();
    data->ID = item->fileId;
    data->name = item->title;
    data->owner = item->owner;
    data->item = item;
    if (!item->spritesheetTex.Value()) {
        data->sprites = HeroSpriteSheetUtils::Instance().PlaceholderSpriteSheet;
        // A strong pointer would form a cycle: the record owns the item, the item owns this
        // listener, and the listener would own the record.
        std::weak_ptr<Services::SkinData> weak = data;
        item->spritesheetTex.onValueChanged.Add([weak](const Texture2D& texture) {
            auto skin = weak.lock();
            if (!skin) return;
            // A texture that cannot be cut leaves the skin on the placeholder.
            try {
                // A null texture also ends in the catch below, since CreateSpriteSheet throws for
                // it.
                skin->sprites = HeroSpriteSheetUtils::Instance().CreateSpriteSheet(texture);
            } catch (const std::exception& e) {
                Engine::Console::Warning("Skin " + skin->name + " keeps the placeholder: " + e.what());
            }
        });
    }
    dictionary.Set(data->ID, data);
    return data;
}

void SkinLazyCollection::FillDictionary(const Services::ModItemList& items) {
    for (const auto& item : items) AddItem(dictionary, *modService, item, true);
}

void SubscribedSkinCollection::FillDictionary(const Services::ModItemList& items) {
    const std::uint64_t player = modService->GetPlayerID();
    // Null items are dropped before ownerID is read. For player 7, items owned by 7 and 9 leave
    // only the one owned by 9.
    for (const auto& item : items)
        if (item && item->ownerID != player) AddItem(dictionary, *modService, item, true);
}

void SkinLazyCollection::ResolveAllRequests(const std::exception_ptr& error) {
    // The queue is moved out first because a waiter may issue new requests; those join the emptied
    // member instead of growing the vector being walked.
    std::vector<Waiter> waiting = std::move(onLoaded);
    onLoaded.clear();
    for (auto& waiter : waiting) waiter(error);
}

// Without a connection the answer is given from whatever the dictionary holds, which may be
// nothing. Otherwise it waits, and only the first request of an unloaded collection starts the
// load; later ones find it loading and just queue.
template <class T> Engine::Promise<T> SkinLazyCollection::Request(std::function<Engine::Promise<T>()> answer) {
    if (!modService->Available()) state = LoadState::NoConection;
    if (state == LoadState::Loaded || state == LoadState::NoConection) return answer();
    Engine::Promise<T> result;
    // Queued before Load is called, so a load that finishes immediately still finds this request.
    // The answer is computed when the waiter runs and therefore sees the filled dictionary.
    onLoaded.push_back([result, answer](const std::exception_ptr& error) mutable {
        if (error) result.Reject(error);
        else answer().Forward(result);
    });
    if (state == LoadState::ClassInstanced) Load();
    return result;
}

Engine::Promise<void> SkinLazyCollection::Load() {
    if (!modService->Available()) return Engine::Promise<void>::Resolved();
    state = LoadState::Loading;
    // Captured by both callbacks: if this load is number 3 and another starts as number 4, the
    // result of 3 is discarded when it arrives, though its promise still resolves.
    const std::uint64_t load = ++generation;
    Engine::Promise<void> done;
    Engine::Promise<Services::ModItemList> query =
        modServiceQuery ? modServiceQuery() : Engine::Promise<Services::ModItemList>::Resolved({});
    query
        .Then([this, load, done](const Services::ModItemList& items) mutable {
            if (load != generation) return done.Resolve();  // a newer load owns the collection
            FillDictionary(items);
            // Set before the waiters run, so a request made from inside one is answered directly
            // instead of queueing again.
            state = LoadState::Loaded;
            ResolveAllRequests(nullptr);
            done.Resolve();
        })
        .Catch([this, load, done](const std::exception_ptr& error) mutable {
            if (load != generation) return done.Resolve();
            // The waiting requests get the error; the next request loads again.
            auto failure = std::make_exception_ptr(std::runtime_error(Engine::ErrorMessage(error) + "\n"));
            // Reset before the waiters hear of the failure, so one that asks again at once starts
            // a new load.
            state = LoadState::ClassInstanced;
            ResolveAllRequests(failure);
            done.Reject(failure);
        });
    return done;
}

Engine::Promise<void> SkinLazyCollection::Reload() {
    dictionary.Clear();
    return Load();
}

Engine::Promise<void> SkinLazyCollection::Refresh() {
    if (state == LoadState::Loading) {
        // Reloading now would overtake the running load, so it is queued behind it, and it runs
        // even if that load fails. The promise returned here is already resolved and does not wait
        // for it.
        onLoaded.push_back([this](const std::exception_ptr&) { Reload(); });
        return Engine::Promise<void>::Resolved();
    }
    return Reload();
}

Engine::Promise<std::vector<SkinDataInfo>> SkinLazyCollection::AllAvailableSkins() {
    return Request<std::vector<SkinDataInfo>>([this] {
        std::vector<SkinDataInfo> skins;
        for (const auto& [id, data] : dictionary.Entries()) skins.push_back(Wrap(data));
        return Engine::Promise<std::vector<SkinDataInfo>>::Resolved(std::move(skins));
    });
}

Engine::Promise<int> SkinLazyCollection::AvailableCount() {
    return Request<int>([this] { return Engine::Promise<int>::Resolved(static_cast<int>(dictionary.Count())); });
}

Engine::Promise<std::uint64_t> SkinLazyCollection::RandomID() {
    return Request<std::uint64_t>([this] {
        // Must be ruled out first: the count is unsigned, so 0 - 1 would wrap to a huge upper
        // bound. The range is inclusive; three records give indices 0 to 2.
        if (dictionary.Count() == 0)
            return Engine::Promise<std::uint64_t>::Rejected(std::runtime_error("Random is not working"));
        std::uniform_int_distribution<std::size_t> pick(0, dictionary.Count() - 1);
        return Engine::Promise<std::uint64_t>::Resolved(dictionary.Entries()[pick(Random())].first);
    });
}

Engine::Promise<SkinDataInfo> SkinLazyCollection::Get(std::uint64_t ID) {
    return Request<SkinDataInfo>([this, ID] {
        if (!dictionary.Contains(ID))
            return Engine::Promise<SkinDataInfo>::Rejected(std::runtime_error("Skin not found"));
        return Engine::Promise<SkinDataInfo>::Resolved(Wrap(ID));
    });
}

Engine::Promise<bool> SkinLazyCollection::Remove(std::uint64_t id) {
    return Request<bool>([this, id] { return Engine::Promise<bool>::Resolved(dictionary.Remove(id)); });
}

void SkinLazyCollection::Set(std::uint64_t id, Engine::Promise<SkinDataInfo> skinRequest) {
    Request<SkinDataInfo>([this, id, skinRequest] { return OnLoadedSet(id, skinRequest); });
}

Engine::Promise<SkinDataInfo> SkinLazyCollection::SetAsync(std::uint64_t id,
                                                           Engine::Promise<SkinDataInfo> skinRequest) {
    return Request<SkinDataInfo>([this, id, skinRequest] { return OnLoadedSet(id, skinRequest); });
}

Engine::Promise<SkinDataInfo> SkinLazyCollection::OnLoadedSet(std::uint64_t id,
                                                              Engine::Promise<SkinDataInfo> skinRequest) {
    // Requests arriving from here on wait for the skin, so they see the collection with it stored.
    state = LoadState::Loading;
    const std::uint64_t load = ++generation;
    Engine::Promise<SkinDataInfo> result;
    skinRequest
        .Then([this, id, load, result](SkinDataInfo skin) mutable {
            // Stored even when a newer load or store has taken over; only the newest one may
            // change the state and wake the queue.
            dictionary.Set(id, skin.data);
            if (load == generation) state = LoadState::Loaded;
            if (auto item = skin.Item()) modService->Download(item);
            skin.source = SourceType();
            result.Resolve(skin);
            if (load == generation) ResolveAllRequests(nullptr);
        })
        .Catch([this, load, result](const std::exception_ptr& error) mutable {
            // Nothing was stored; the collection holds what it held and the waiters go on.
            if (load == generation) state = LoadState::Loaded;
            result.Reject(error);
            if (load == generation) ResolveAllRequests(nullptr);
        });
    return result;
}

}  // namespace Brem
