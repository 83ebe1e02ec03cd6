/*
 * Checks how the skin collections list, load, change and reject, on their own and through the skin
 * service. One group of tests unlocks built-in skins by endings and goals, one runs on the null
 * content service, and one holds the service's answers back. In the last group a test makes a
 * request, checks that it is pending, then settles the queued query and looks at what the waiting
 * requests received. That makes the order of answers part of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HeroSkinsFixture.hpp"
#include "ScriptedMods.hpp"
#include "skins/skins/HeroSpriteSheetUtils.hpp"
#include "skins/skins/SkinLazyCollection.hpp"
#include "skins/skins/UnlockableSkinCollection.hpp"
#include "skins/skins/UnsubscribedSkinsCollection.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using SkinsTests::RejectionOf;
using SkinsTests::ScriptedMods;

// --- the built-in skins as endings unlock them ---

/// The service is built first, as the game builds it at start-up, and then the endings come.
class BuiltInSkins : public SkinsTests::SkinsFixture {
protected:
    // The kind of skin service has to be chosen before the first Skins() call, which builds it.
    // Unlocks made after Start therefore reach a running service as live changes.
    void Start(bool withUserMadeSkins = false) {
        if (withUserMadeSkins) UseModSkins();
        else UseStandardSkins();
        Skins();
    }
};

TEST_F(BuiltInSkins, EndingsAndTheChickenGoalFillTheCacheInUnlockOrderEachSkinOnce) {
    Start();
    // Skins 55, none and 55 again, then the goal of the egg (54).
    Progression().UnlockEnding(EndingTypes::CrushedByOwnStuff);
    Progression().UnlockEnding(EndingTypes::ClimbMountain);
    Progression().UnlockEnding(EndingTypes::DragonWithShield);
    Optional().Unlock("CHICKEN_TO_THE_BARN");
    // Each new skin is inserted at index 1. First 55 gives {0, 55}, the ending without a skin and
    // the repeated 55 add nothing, and 54 then pushes 55 back to {0, 54, 55}.
    const std::vector<std::uint64_t> live = AvailableIds();
    EXPECT_EQ(live, (std::vector<std::uint64_t>{0, 54, 55})) << "newly unlocked skins come right after Normal";

    Slots().SetCurrentSlot(Slots().CurrentSlot());  // the slot loads again
    // Loading rebuilds the list in the order of unlocking, so 55 now precedes 54, the reverse of
    // the live order.
    EXPECT_EQ(AvailableIds(), (std::vector<std::uint64_t>{0, 55, 54}));
}

TEST_F(BuiltInSkins, AnotherSlotListsItsOwnSkins) {
    Start();
    StartGameInSlot();
    Progression().UnlockEnding(EndingTypes::GetIntoThePipe);
    Optional().Unlock("CHICKEN_TO_THE_BARN");
    const int first = Slots().CurrentSlot();
    Slots().SetCurrentSlot(first + 1);
    // The unlocks were stored in the first slot, so its neighbour has just Normal, and going back
    // must bring 12 and 54 again.
    EXPECT_EQ(AvailableIds(), std::vector<std::uint64_t>{0});
    Slots().SetCurrentSlot(first);
    EXPECT_EQ(AvailableIds(), (std::vector<std::uint64_t>{0, 12, 54}));
}

TEST_F(BuiltInSkins, LiveUnlocksListTheNewestFirstUntilTheNextRefresh) {
    Start(true);                                               // its Refresh lists the collections again
    Progression().UnlockEnding(EndingTypes::GetIntoThePipe);   // 12
    Progression().UnlockEnding(EndingTypes::CaughtByOwnBomb);  // 1
    EXPECT_EQ(AvailableIds(), (std::vector<std::uint64_t>{0, 1, 12}));
    // Refresh drops the newest-first order: {0, 1, 12} becomes {0, 12, 1}, the order in which the
    // endings came.
    Skins().Refresh();
    EXPECT_EQ(AvailableIds(), (std::vector<std::uint64_t>{0, 12, 1}));
    EXPECT_TRUE(console.Contains("Refresh skins"));
}

TEST_F(BuiltInSkins, AnEndingWithoutASkinChangesNothing) {
    Start();
    Progression().UnlockEnding(EndingTypes::GetIntoThePipe);
    int notices = 0;
    // The listener is added after the first unlock, so a notice could come only from the ending
    // that has no skin.
    Skins().AllAvailable().onChanged.Add([&](ListChange, std::size_t, const SkinDataInfo*) { ++notices; });
    Progression().UnlockEnding(EndingTypes::ClimbMountain);
    EXPECT_EQ(AvailableIds(), (std::vector<std::uint64_t>{0, 12}));
    EXPECT_EQ(notices, 0);
}

// Nothing is unlocked here, so Find must resolve a built-in skin whether or not the player has it.
// The sprite count is measured against the placeholder sheet, and a name still holding
// "ui/options" would be an untranslated key.
TEST_F(BuiltInSkins, EveryBuiltInSkinHasItsArtAndName) {
    Start();
    for (HeroSkinTypes skin : EnumUtils<HeroSkinTypes>::GetValues()) {
        const auto found = Skins().Find(skin);
        ASSERT_TRUE(found.IsResolved()) << EnumUtils<HeroSkinTypes>::ToString(skin);
        EXPECT_EQ(found.Value().Sprites()->size(), HeroSpriteSheetUtils::Instance().PlaceholderSpriteSheet.size()) << found.Value().Name();
        EXPECT_EQ(found.Value().Name().find("ui/options"), std::string::npos) << "a translated name";
    }
}

// A refused change is a warning and a settled promise, not a rejection: Remove resolves to false
// and SetAsync resolves. The cache still holds only 0, which leaves 0 as the one id a random draw
// can return.
TEST_F(BuiltInSkins, TheReadOnlyCollectionRefusesChanges) {
    UnlockableSkinCollection builtin;
    EXPECT_FALSE(builtin.Remove(3).Value());
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Cannot remove: unlockable collection is readonly"));
    const auto stored = builtin.SetAsync(3, Engine::Promise<SkinDataInfo>::Resolved(builtin.Default()));
    EXPECT_TRUE(stored.IsResolved());
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Cannot set: unlockable collection is readonly"));
    EXPECT_EQ(builtin.UnlockedSkinsCache(), std::vector<std::uint64_t>{0});
    EXPECT_EQ(builtin.RandomID().Value(), 0u);
}

// --- the user-made collections with the null content service ---

class NullContentService : public SkinsTests::SkinsFixture {
protected:
    NullContentService() {
        UseModSkins();
        Skins();
    }
};

// A lookup or a random draw that cannot succeed must reject with a message; a promise left pending
// would keep its caller waiting.
TEST_F(NullContentService, UserMadeCollectionsListNothingAndFindNothing) {
    EXPECT_EQ(AvailableIds(), std::vector<std::uint64_t>{0});
    EXPECT_EQ(RejectionOf(Skins().Find(SkinDataInfo(SkinSourceType::Created, 3))), "Skin not found");
    EXPECT_EQ(RejectionOf(Skins().Find(SkinDataInfo(SkinSourceType::Subscribed, 3))), "Skin not found");
    EXPECT_EQ(RejectionOf(Skins().RandomNew()), "You have all skins Downloaded");
}

// The null provider calls itself available yet reports page size 0 and player 0. List queries give
// empty lists, while the lookup of one item still gives a non-null pointer, so callers may read
// through it.
TEST_F(NullContentService, EveryQuerySettlesBeforeTheCallReturns) {
    DummyModProvider service;
    EXPECT_TRUE(service.Available());
    EXPECT_EQ(service.MaxItemsPerPage(), 0u);
    EXPECT_EQ(service.GetPlayerID(), 0u);
    // The explicit argument types choose the overload: 32 bits ask for a page, a vector for
    // several items, and the 64-bit value further down for a single item.
    const std::vector<Engine::Promise<ModItemList>> lists = {
        service.QueryInstalledMods(), service.QueryPublishedMods(1), service.QueryAllPublishedMods(),
        service.QueryModsFromDatabase(std::uint32_t{1}), service.QueryModsFromDatabase(std::vector<std::uint64_t>{4})};
    for (const auto& list : lists) {
        ASSERT_TRUE(list.IsResolved());
        EXPECT_TRUE(list.Value().empty());
    }
    const auto one = service.QueryModsFromDatabase(std::uint64_t{4});
    ASSERT_TRUE(one.IsResolved());
    EXPECT_NE(one.Value(), nullptr);
    EXPECT_TRUE(service.Subscribe(4).IsResolved());
    EXPECT_TRUE(service.Unsubscribe(4).IsResolved());
}

TEST_F(NullContentService, ASecondRegistrationKeepsTheFirstCollection) {
    auto hub = HeroSkinsUtils::Instance();
    SkinCollection* created = hub->Collection(SkinSourceType::Created);
    hub->ProvideCollectionType({SkinSourceType::Unlockable, SkinSourceType::Created, SkinSourceType::Unsubscribed});
    // The addresses are compared, not the contents, so the second registration must leave the
    // existing object in place.
    EXPECT_EQ(hub->Collection(SkinSourceType::Created), created);
    EXPECT_TRUE(console.Contains("Created Skins are provided"));
}

// --- the user-made collections while the content service answers late ---

class LateContentService : public SkinsTests::SkinsFixture {
protected:
    // The initializer of service runs before this body, although it is declared below, so UseMods
    // receives a ready object.
    LateContentService() { UseMods(service); }
    std::shared_ptr<ScriptedMods> service = std::make_shared<ScriptedMods>();
};

TEST_F(LateContentService, RequestsWaitForTheFirstLoad) {
    SubscribedSkinCollection installed;
    // The first request starts the load and the second joins it, which is why a single query is
    // queued.
    const auto skins = installed.AllAvailableSkins();
    const auto count = installed.AvailableCount();
    ASSERT_TRUE(skins.IsPending());
    ASSERT_EQ(service->installedQueries.size(), 1u) << "one load for both requests";
    // The player's own item (owner 1) belongs to the published collection.
    ScriptedMods::Answer(service->installedQueries,
                         {ScriptedMods::Item(10), ScriptedMods::Item(11, 1), ScriptedMods::Item(12)});
    ASSERT_TRUE(skins.IsResolved());
    // Item 11 is left out because its owner equals the player id 1. That leaves 10 and 12 for the
    // list, the count and the downloads alike.
    ASSERT_EQ(skins.Value().size(), 2u);
    EXPECT_EQ(skins.Value()[0].ID, 10u);
    EXPECT_EQ(skins.Value()[1].ID, 12u);
    EXPECT_EQ(skins.Value()[0].source, SkinSourceType::Subscribed);
    EXPECT_EQ(skins.Value()[0].Owner(), "Author 2");
    EXPECT_EQ(count.Value(), 2);
    EXPECT_EQ(service->downloads, (std::vector<std::uint64_t>{10, 12}));
    EXPECT_EQ(*skins.Value()[0].Sprites(), HeroSpriteSheetUtils::Instance().PlaceholderSpriteSheet) << "the placeholder until the sheet arrives";
}

// A failed load must reject each waiting request and put the state back to ClassInstanced. If it
// stayed in a loading state, the next request would wait for an answer that never comes.
TEST_F(LateContentService, AFailedLoadHandsItsErrorToTheWaitingRequestsAndLoadsAgainLater) {
    CreatedSkinCollection published;
    const auto waiting = published.Get(10);
    const auto all = published.AllAvailableSkins();
    ScriptedMods::Fail(service->publishedQueries, "service down");
    EXPECT_EQ(RejectionOf(waiting), "service down\n");
    EXPECT_EQ(RejectionOf(all), "service down\n");
    EXPECT_EQ(published.State(), LoadState::ClassInstanced);

    const auto again = published.Get(10);
    // Fail took the first query off the queue, so the one counted here is new.
    ASSERT_EQ(service->publishedQueries.size(), 1u) << "the next request loads again";
    ScriptedMods::Answer(service->publishedQueries, {ScriptedMods::Item(10)});
    ASSERT_TRUE(again.IsResolved());
    EXPECT_EQ(again.Value().Name(), "Skin 10");
}

// Three loads overlap in this test. The first answer releases both waiting refreshes, and each of
// them starts its own reload. A request made after that belongs to the newer reload: the answer
// with two items leaves it pending, and the answer with three items settles it.
TEST_F(LateContentService, AnOverlappingReloadDoesNotReleaseTheNewerOnesRequests) {
    CreatedSkinCollection published;
    published.AvailableCount();  // the first load
    published.Refresh();         // both wait for it, then reload
    published.Refresh();
    ScriptedMods::Answer(service->publishedQueries, {ScriptedMods::Item(1)});
    ASSERT_EQ(service->publishedQueries.size(), 2u) << "two reloads started";

    const auto skins = published.AllAvailableSkins();
    ScriptedMods::Answer(service->publishedQueries, {ScriptedMods::Item(1), ScriptedMods::Item(2)});
    EXPECT_TRUE(skins.IsPending()) << "the overtaken reload answers nobody";
    ScriptedMods::Answer(service->publishedQueries,
                         {ScriptedMods::Item(1), ScriptedMods::Item(2), ScriptedMods::Item(3)});
    ASSERT_TRUE(skins.IsResolved());
    EXPECT_EQ(skins.Value().size(), 3u);
}

TEST_F(LateContentService, ARejectedSkinRequestSettlesTheWaitingRequests) {
    SubscribedSkinCollection installed;
    installed.AvailableCount();
    ScriptedMods::Answer(service->installedQueries, {ScriptedMods::Item(10)});

    Engine::Promise<SkinDataInfo> request;
    // Storing a skin that is still on its way makes the collection busy, so even a Get for skin
    // 10, which it already holds, has to wait.
    const auto stored = installed.SetAsync(20, request);
    const auto waiting = installed.Get(10);
    ASSERT_TRUE(waiting.IsPending());
    // The rejection goes to the caller of SetAsync alone. The waiting Get still resolves, and the
    // collection returns to Loaded.
    request.Reject(std::make_exception_ptr(std::runtime_error("Skin not found")));
    EXPECT_EQ(RejectionOf(stored), "Skin not found");
    ASSERT_TRUE(waiting.IsResolved());
    EXPECT_EQ(installed.State(), LoadState::Loaded);
}

TEST_F(LateContentService, ALazyCollectionWithOneSkinAlwaysDrawsIt) {
    CreatedSkinCollection published;
    // This draw is made before anything is loaded, so it waits for the list and then picks from
    // its single entry.
    const auto first = published.RandomID();
    ScriptedMods::Answer(service->publishedQueries, {ScriptedMods::Item(42)});
    EXPECT_EQ(first.Value(), 42u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(published.RandomID().Value(), 42u);
    // The first removal resolves to true and the repeated one to false. With the collection empty,
    // a draw has nothing to pick and rejects.
    EXPECT_TRUE(published.Remove(42).Value());
    EXPECT_FALSE(published.Remove(42).Value());
    EXPECT_EQ(RejectionOf(published.RandomID()), "Random is not working");
}

TEST_F(LateContentService, AnUnavailableServiceAnswersWithWhatTheCollectionHolds) {
    // Availability is switched off before the collection gets its first request, so no query is
    // needed for the answer.
    service->available = false;
    SubscribedSkinCollection installed;
    const auto skins = installed.AllAvailableSkins();
    ASSERT_TRUE(skins.IsResolved());
    EXPECT_TRUE(skins.Value().empty());
    // The installed collection resolves with an empty list and remembers the missing connection in
    // its state, whereas the catalogue below rejects, with one message for Get and another for
    // Random.
    EXPECT_EQ(installed.State(), LoadState::NoConection);
    UnsubscribedSkinsCollection catalogue;
    EXPECT_EQ(RejectionOf(catalogue.Get(5)), "Mod Service not available");
    EXPECT_EQ(RejectionOf(catalogue.Random({}, true)), "Service not available");
}

// A page as long as pageSize (2) may be followed by another, while a shorter one ends the
// catalogue. Page 1 brings 1 and 2, and 1 is already available, so 2 is the only possible pick.
// Once 2 is available as well, page 2 is needed; it holds one item, fewer than 2, and nothing new,
// so the draw rejects and the state becomes Full.
TEST_F(LateContentService, RandomNewSkinsSkipTheAvailableOnesAndPageOnUntilTheCatalogueEnds) {
    UnsubscribedSkinsCollection catalogue;
    ObservableList<SkinDataInfo> available;
    available.Add(SkinDataInfo(SkinSourceType::Subscribed, 1));
    // This refused draw asks for no page; otherwise pagesAsked could not be {1, 2} at the end.
    EXPECT_EQ(RejectionOf(catalogue.Random(available, false)), "Service not available");

    std::set<std::uint64_t> drawn;
    for (int i = 0; i < 3; ++i) {
        // Only the first page is ever answered inside the loop, so the later draws must resolve
        // from what the catalogue already holds.
        const auto pick = catalogue.Random(available, true);
        if (!service->pageQueries.empty()) {
            // Page 1 holds 1 (available) and 2; page 2 is short: the last.
            if (service->pagesAsked.size() == 1)
                ScriptedMods::Answer(service->pageQueries, {ScriptedMods::Item(1), ScriptedMods::Item(2)});
        }
        ASSERT_TRUE(pick.IsResolved()) << i;
        drawn.insert(pick.Value().ID);
        EXPECT_EQ(pick.Value().source, SkinSourceType::Unsubscribed);
    }
    EXPECT_EQ(drawn, std::set<std::uint64_t>{2});
    available.Add(SkinDataInfo(SkinSourceType::Subscribed, 2));
    const auto more = catalogue.Random(available, true);
    ASSERT_EQ(service->pagesAsked, (std::vector<std::uint32_t>{1, 2}));
    ScriptedMods::Answer(service->pageQueries, {ScriptedMods::Item(2)});  // short page: nothing new
    EXPECT_EQ(RejectionOf(more), "You have all skins Downloaded");
    EXPECT_EQ(catalogue.State(), CollectionState::Full);
}

TEST_F(LateContentService, SubscribingMovesACatalogueSkinIntoTheInstalledOnes) {
    UseModSkins();
    Skins();  // the service asks the content service for its collections
    // Both first loads are answered with empty lists, so the subscription starts from loaded,
    // empty collections.
    ScriptedMods::Answer(service->publishedQueries, {});
    ScriptedMods::Answer(service->installedQueries, {});
    // ScriptedMods resolves a subscription and an item lookup at once, so the result can be
    // checked without answering a query.
    const auto subscribed = Skins().Subscribe(77);
    ASSERT_TRUE(subscribed.IsResolved());
    EXPECT_EQ(subscribed.Value().source, SkinSourceType::Subscribed);
    EXPECT_EQ(subscribed.Value().Name(), "Skin 77");
    EXPECT_EQ(Skins().Find(SkinDataInfo(SkinSourceType::Subscribed, 77)).Value().ID, 77u);

    EXPECT_TRUE(Skins().Unsubscribe(77).IsResolved());
    EXPECT_EQ(RejectionOf(Skins().Find(SkinDataInfo(SkinSourceType::Subscribed, 77))), "Skin not found");
    // The skin is already gone, and the repeated call must end in a warning.
    Skins().Unsubscribe(77);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Skin not found to remove: 77"));
}

TEST_F(LateContentService, AUserMadeSkinsArrivingSheetReachesTheHero) {
    UseModSkins();
    Skins();  // the service asks the content service for its collections
    // The test keeps the shared item, so it can deliver the texture long after the collection has
    // listed the skin.
    auto item = ScriptedMods::Item(30);
    ScriptedMods::Answer(service->publishedQueries, {item});
    ScriptedMods::Answer(service->installedQueries, {});
    // The item's owner is 2, not the player, yet the published collection lists it: it takes what
    // the query returns.
    EXPECT_EQ(AvailableIds(), (std::vector<std::uint64_t>{0, 30}));
    Skins().Set(SkinDataInfo(SkinSourceType::Created, 30));
    EXPECT_EQ(Stored<int>("heroSkinSource", -1), 1);

    int changes = 0;
    SpriteDictionary last;
    Skins().AddOnSpritesChange([&](const SpriteDictionary& sprites) {
        ++changes;
        last = sprites;
    });
    auto sheet = std::make_shared<Engine::Image>(64, 224, Engine::Color32(200, 10, 10));
    // Assigning the texture is what announces the sheet to the collection and, because skin 30 is
    // worn, to the hero's listeners.
    item->spritesheetTex = Texture2D(sheet);
    // Registering the listener brings no call by itself; the one call counted carries the new
    // sheet.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(last.count("Viri_Stand"));
    EXPECT_EQ(last.at("Viri_Stand")->texture, sheet);
}

}  // namespace
