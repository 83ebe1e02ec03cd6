/*
 * Finds skins in a remote catalogue and remembers each one it has seen in a dictionary. Random
 * searches the known records first, then reads page after page through LoadNextPage until a page
 * offers a skin that is not excluded or the catalogue is full. The state ties the requests
 * together: while it is Loading, page requests wait in onLoaded, and ChangeState lets them go.
 * Callbacks capture this, so the collection must outlive its pending requests.
 */
#include "skins/skins/UnsubscribedSkinsCollection.hpp"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "services/container/Core.hpp"
#include "skins/skins/SkinLazyCollection.hpp"

namespace Brem {

using Services::SkinDataInfo;
using Services::SkinSourceType;

namespace {
std::mt19937& Generator() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
}  // namespace

UnsubscribedSkinsCollection::UnsubscribedSkinsCollection() : modService(Core::Get<Services::IModService>()) {}

SkinDataInfo UnsubscribedSkinsCollection::Wrap(std::uint64_t ID) const {
    // An id without a record still gives an info, carrying just the source and the id.
    if (auto data = dictionary.Find(ID)) return SkinCollectionUtils::Wrap(SkinSourceType::Unsubscribed, data);
    return SkinDataInfo(SkinSourceType::Unsubscribed, ID);
}

void UnsubscribedSkinsCollection::ChangeState(CollectionState next) {
    state = next;
    // Requests queued behind a page run once it is in; after the last page they find the
    // catalogue full rather than waiting for ever.
    if (next == CollectionState::Loading) return;
    // The list is moved out before the loop because a waiter can start a load, and requests made
    // meanwhile append to onLoaded; iterating over the member itself could then break.
    std::vector<std::function<void()>> waiting = std::move(onLoaded);
    onLoaded.clear();
    for (auto& waiter : waiting) waiter();
}

Engine::Promise<SkinDataInfo> UnsubscribedSkinsCollection::Get(std::uint64_t ID) {
    if (dictionary.Contains(ID)) return Engine::Promise<SkinDataInfo>::Resolved(Wrap(ID));
    if (!modService->Available())
        return Engine::Promise<SkinDataInfo>::Rejected(std::runtime_error("Mod Service not available"));
    // A single fetch also counts as loading, so pages asked for in the meantime queue up until it
    // ends, well or badly.
    state = CollectionState::Loading;
    Engine::Promise<SkinDataInfo> result;
    modService->QueryModsFromDatabase(ID)
        .Then([this, result](const std::shared_ptr<CharacterModItem>& item) mutable {
            // The throw leads to the Catch below, which rejects the caller's promise and releases
            // the queue.
            if (!item) throw std::runtime_error("Skin not found");
            // The record must be in the dictionary before Wrap runs, or the caller would get an
            // info without data.
            SkinLazyCollection::AddItem(dictionary, *modService, item, false);
            modService->Download(item);
            result.Resolve(Wrap(item->fileId));
            ChangeState(CollectionState::Loaded);
        })
        .Catch([this, result](const std::exception_ptr& error) mutable {
            result.Reject(error);
            // The catalogue holds what it held; paging goes on.
            if (state == CollectionState::Loading) ChangeState(CollectionState::Loaded);
        });
    return result;
}

Engine::Promise<SkinDataInfo> UnsubscribedSkinsCollection::Random(const ObservableList<SkinDataInfo>& excludedRequest,
                                                                  bool allDownloaded) {
    if (!modService->Available() || !allDownloaded)
        return Engine::Promise<SkinDataInfo>::Rejected(std::runtime_error("Service not available"));
    // The ids are copied because the search may go on across several page loads; later changes to
    // the list do not affect it.
    std::vector<std::uint64_t> excluded;
    for (const SkinDataInfo& skin : excludedRequest) excluded.push_back(skin.ID);
    Skins all;
    for (const auto& [id, data] : dictionary.Entries()) all.push_back(data);
    Engine::Promise<SkinDataInfo> promise;
    TryGetRandomSkin(std::move(excluded), all, promise);
    return promise;
}

// Calls itself once for each further page, passing only that page's new records since the earlier
// ones held no candidate. With 5 and 8 known and 5, 8 and 9 excluded, nothing is left; a page
// bringing 9 and 12 then yields 12.
void UnsubscribedSkinsCollection::TryGetRandomSkin(std::vector<std::uint64_t> excluded, const Skins& skins,
                                                   Engine::Promise<SkinDataInfo> promise) {
    std::vector<std::uint64_t> candidates;
    for (const auto& skin : skins)
        if (skin) candidates.push_back(skin->ID);
    for (std::uint64_t id : excluded)
        if (auto it = std::find(candidates.begin(), candidates.end(), id); it != candidates.end()) candidates.erase(it);
    if (!candidates.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        promise.Resolve(Wrap(candidates[pick(Generator())]));
        return;
    }
    // This ends the recursion. A page without candidates is not the end by itself, as long as the
    // state is not Full.
    if (state == CollectionState::Full) {
        promise.Reject(std::make_exception_ptr(std::runtime_error("You have all skins Downloaded")));
        return;
    }
    LoadNextPage()
        .Then([this, excluded, promise](const Skins& page) { TryGetRandomSkin(excluded, page, promise); })
        .Catch([promise](const std::exception_ptr& error) mutable { promise.Reject(error); });
}

Engine::Promise<UnsubscribedSkinsCollection::Skins> UnsubscribedSkinsCollection::LoadNextPage() {
    Engine::Promise<Skins> result;
    // The request is a closure so that it can run at once or later from the queue. It looks at the
    // state when it runs, since the catalogue may have filled up in between.
    auto run = [this, result]() mutable {
        if (state == CollectionState::Full) {
            // The catalogue ran out while this request waited: nothing new.
            result.Resolve({});
            return;
        }
        state = CollectionState::Loading;
        // The number is taken when the request starts and not when it is queued, so each query
        // asks for a different page, from 1 upwards.
        const std::uint32_t page = nextPage++;
        modService->QueryModsFromDatabase(page)
            .Then([this, result](const Services::ModItemList& items) mutable {
                Skins added;
                for (const auto& item : items) {
                    // A skin fetched earlier by Get can turn up again on its page. Skipping it
                    // keeps its record and leaves only new skins in the answer.
                    if (!item || dictionary.Contains(item->fileId)) continue;
                    added.push_back(SkinLazyCollection::AddItem(dictionary, *modService, item, true));
                }
                // A short page is the last one: with 50 to a page, 37 items mean Full. Exactly 50
                // mean Loaded, and the end shows on the next page, which may be empty.
                if (items.empty() || items.size() < modService->MaxItemsPerPage()) ChangeState(CollectionState::Full);
                else ChangeState(CollectionState::Loaded);
                // The answer comes after the state change, so that a search resumed by it can see
                // Full and stop.
                result.Resolve(std::move(added));
            })
            .Catch([this, result](const std::exception_ptr& error) mutable {
                const auto failure = std::make_exception_ptr(std::runtime_error(Engine::ErrorMessage(error) + "\n"));
                // A failed page puts the state back to Loaded, so waiting requests still run, with
                // the page numbers that follow.
                ChangeState(CollectionState::Loaded);
                result.Reject(failure);
            });
    };
    if (state == CollectionState::Loading) onLoaded.push_back(std::move(run));
    else run();
    return result;
}

}  // namespace Brem
