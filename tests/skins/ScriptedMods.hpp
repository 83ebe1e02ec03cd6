/*
 * Stands in for the content service so that a test decides when, in what order and with what
 * result its queries settle. The installed, published and catalogue page queries each queue a
 * pending promise, and Answer or Fail settles the oldest one in the queue it is given. The
 * remaining queries and the subscription calls resolve before they return. Page numbers and
 * download ids are recorded for the test to compare.
 */
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "services/contracts/PlatformServices.hpp"
#include "skins/mods/CharacterModItem.hpp"

namespace SkinsTests {

/// A content service whose queries wait until the test answers them, in the order asked.
class ScriptedMods : public Brem::Services::IModService {
public:
    using List = Brem::Services::ModItemList;

    std::uint32_t pageSize = 2;
    std::uint64_t player = 1;
    bool available = true;
    std::deque<Engine::Promise<List>> installedQueries;
    std::deque<Engine::Promise<List>> publishedQueries;
    std::deque<Engine::Promise<List>> pageQueries;
    std::vector<std::uint32_t> pagesAsked;
    std::vector<std::uint64_t> downloads;

    // The default owner 2 differs from the default player 1, so an item belongs to somebody else
    // unless the test says otherwise.
    static std::shared_ptr<Brem::CharacterModItem> Item(std::uint64_t id, std::uint64_t owner = 2) {
        auto item = std::make_shared<Brem::CharacterModItem>();
        item->fileId = id;
        item->ownerID = owner;
        item->title = "Skin " + std::to_string(id);
        item->owner = "Author " + std::to_string(owner);
        return item;
    }
    /// Answers the oldest waiting query of a kind.
    static void Answer(std::deque<Engine::Promise<List>>& queries, List items) {
        if (queries.empty()) {
            ADD_FAILURE() << "no query waits for an answer";
            return;
        }
        // The promise leaves the queue before it is resolved, so a callback that asks again finds
        // only unanswered queries there.
        auto promise = queries.front();
        queries.pop_front();
        promise.Resolve(std::move(items));
    }
    static void Fail(std::deque<Engine::Promise<List>>& queries, const char* message) {
        if (queries.empty()) {
            ADD_FAILURE() << "no query waits for an answer";
            return;
        }
        auto promise = queries.front();
        queries.pop_front();
        promise.Reject(std::make_exception_ptr(std::runtime_error(message)));
    }

    std::uint32_t MaxItemsPerPage() const override { return pageSize; }
    std::uint64_t GetPlayerID() const override { return player; }
    bool Available() const override { return available; }
    // The caller gets a copy of the queued promise, and settling the queued one settles the
    // caller's too.
    Engine::Promise<List> QueryInstalledMods() override { return installedQueries.emplace_back(); }
    Engine::Promise<List> QueryPublishedMods(std::uint32_t) override { return Engine::Promise<List>::Resolved({}); }
    Engine::Promise<List> QueryAllPublishedMods() override { return publishedQueries.emplace_back(); }
    Engine::Promise<List> QueryModsFromDatabase(std::uint32_t page) override {
        pagesAsked.push_back(page);
        return pageQueries.emplace_back();
    }
    // Only the argument type separates this lookup from the page query: 64 bits mean an item id,
    // 32 bits a page number.
    Engine::Promise<std::shared_ptr<Brem::CharacterModItem>> QueryModsFromDatabase(std::uint64_t id) override {
        return Engine::Promise<std::shared_ptr<Brem::CharacterModItem>>::Resolved(Item(id));
    }
    Engine::Promise<List> QueryModsFromDatabase(const std::vector<std::uint64_t>&) override {
        return Engine::Promise<List>::Resolved({});
    }
    Engine::Promise<void> Subscribe(std::uint64_t) override { return Engine::Promise<void>::Resolved(); }
    Engine::Promise<void> Unsubscribe(std::uint64_t) override { return Engine::Promise<void>::Resolved(); }
    // Nothing is fetched; a test that needs a sheet sets the item's texture itself.
    void Download(const std::shared_ptr<Brem::CharacterModItem>& item) override { downloads.push_back(item->fileId); }
};

}  // namespace SkinsTests
