/*
 * Keeps the current skin and the list of available ones, and joins the collections, save slots and
 * progression events that change them. A refresh empties the list and lets every collection add
 * its skins as its promise resolves, so the list can be partial in between. Choosing a skin runs
 * from Set through Find to Replace, which changes current and moves the sprites' relay to the new
 * skin. Progression loads, unlocks and slot changes reach the same methods through listeners added
 * in the constructor.
 */
#include "skins/skins/HeroSkinsUtils.hpp"

#include <random>
#include <stdexcept>
#include <string>

#include "engine/Console.hpp"
#include "run/endings/EndingData.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"
#include "skins/skins/SkinLazyCollection.hpp"

namespace Brem {

using Services::SkinDataInfo;
using Services::SkinSourceType;

namespace {
std::string SourceName(SkinSourceType source) {
    switch (source) {
        case SkinSourceType::Unlockable: return "Unlockable";
        case SkinSourceType::Created: return "Created";
        case SkinSourceType::Subscribed: return "Subscribed";
        case SkinSourceType::Unsubscribed: return "Unsubscribed";
    }
    return std::to_string(static_cast<int>(source));
}

std::weak_ptr<HeroSkinsUtils>& Shared() {
    static std::weak_ptr<HeroSkinsUtils> hub;
    return hub;
}
}  // namespace

std::shared_ptr<HeroSkinsUtils> HeroSkinsUtils::Instance() {
    if (auto hub = Shared().lock()) return hub;
    auto hub = std::make_shared<HeroSkinsUtils>();
    Shared() = hub;
    return hub;
}

HeroSkinsUtils::HeroSkinsUtils() {
    modService = Core::Get<Services::IModService>();
    unsubscribedCollection = std::make_unique<UnsubscribedSkinsCollection>();
    // Registered before Default is called below, because Builtin dereferences this entry without a
    // check.
    availableCollections.emplace_back(SkinSourceType::Unlockable, std::make_unique<UnlockableSkinCollection>());
    saveSlots = Core::Get<Services::ISaveSlotService>();
    saveUtils = std::make_unique<SaveUtils>(saveSlots);
    current = Default();

    Refresh();
    LoadCurrentSkin();

    // The built-in collection listens to the same events and was made first, so its cache is
    // up to date when these run.
    progression = Core::Get<Services::IProgressionService>();
    loadedToken = progression->AddOnProgressionLoaded([this] { RequestRefresh(); });
    endingToken =
        progression->AddOnEndingUnlocked([this](const EndingData& ending) { AddUnlockableSkin(ending.skinToChange); });
    optional = Core::Get<Services::IOptionalProgressionService>();
    optionalToken = optional->AddOnOptionalProgressionUnlocked([this](const std::string& id) {
        if (id == EGG_SKIN_OPTIONAL_PROGRESSION) AddUnlockableSkin(HeroSkinTypes::Egg);
    });
    // The built-in collection looks at the secondary goals again once a new slot's are loaded
    // (after the progression's reload): the list follows.
    slotToken = saveSlots->AddOnSlotChange([this] { Refresh(); });
}

HeroSkinsUtils::~HeroSkinsUtils() {
    progression->RemoveOnProgressionLoaded(loadedToken);
    progression->RemoveOnEndingUnlocked(endingToken);
    optional->RemoveOnOptionalProgressionUnlocked(optionalToken);
    saveSlots->RemoveOnSlotChange(slotToken);
    if (followed) followed->sprites.onValueChanged.Remove(followToken);
}

SkinCollection* HeroSkinsUtils::Collection(SkinSourceType source) const {
    for (const auto& [registered, collection] : availableCollections)
        if (registered == source) return collection.get();
    return nullptr;
}

// The cast holds because the constructor registers the Unlockable entry itself and
// ProvideToDictionary never replaces one.
UnlockableSkinCollection& HeroSkinsUtils::Builtin() const {
    return static_cast<UnlockableSkinCollection&>(*Collection(SkinSourceType::Unlockable));
}

SkinDataInfo HeroSkinsUtils::Default() const { return Builtin().Default(); }
SkinDataInfo HeroSkinsUtils::Placeholder() const { return Builtin().Placeholder(); }

void HeroSkinsUtils::ProvideToDictionary(SkinSourceType source, std::unique_ptr<SkinCollection> collection) {
    if (Collection(source)) {
        Core::Log()->Notice(SourceName(source) + " Skins are provided");
        return;
    }
    availableCollections.emplace_back(source, std::move(collection));
}

void HeroSkinsUtils::ProvideCollectionType(const std::vector<SkinSourceType>& sources) {
    for (SkinSourceType source : sources) {
        switch (source) {
            case SkinSourceType::Unlockable: Core::Log()->Notice("Unlockable Skins are provided by default"); break;
            case SkinSourceType::Created: ProvideToDictionary(source, std::make_unique<CreatedSkinCollection>()); break;
            case SkinSourceType::Subscribed:
                ProvideToDictionary(source, std::make_unique<SubscribedSkinCollection>());
                break;
            case SkinSourceType::Unsubscribed:
                // Kept apart from availableCollections, so Refresh does not list these skins; the
                // constructor has made it already, so asking for it here just logs.
                if (unsubscribedCollection) Core::Log()->Notice("Unsubscribed Skins are provided");
                else unsubscribedCollection = std::make_unique<UnsubscribedSkinsCollection>();
                break;
        }
    }
}

void HeroSkinsUtils::Refresh() {
    available.Clear();
    const std::uint64_t refresh = ++refreshes;
    const std::size_t total = availableCollections.size();
    // Shared by the callbacks, which may run after this method has returned. With three
    // collections allDownloaded becomes false, false and then true as the count goes 1, 2, 3.
    auto answered = std::make_shared<std::size_t>(0);
    for (const auto& entry : availableCollections) {
        // The raw pointer stays good when availableCollections grows, since the collections
        // themselves do not move; a reference to entry would not.
        SkinCollection* collection = entry.second.get();
        collection->Refresh()
            .Then([collection] { return collection->AllAvailableSkins(); })
            .Then([this, refresh, total, answered](const std::vector<SkinDataInfo>& skins) {
                if (refresh != refreshes) return;  // a newer refresh lists the skins again
                for (const SkinDataInfo& skin : skins) available.Add(skin);
                // A collection that fails is logged below and not counted, so the count stays
                // under total and this refresh never sets allDownloaded to true.
                ++*answered;
                allDownloaded = *answered == total;
            })
            .Catch([](const std::exception_ptr& error) { Engine::Console::Error(Engine::ErrorMessage(error)); });
    }
}

void HeroSkinsUtils::RequestRefresh() {
    Refresh();
    LoadCurrentSkin();
}

Engine::Promise<SkinDataInfo> HeroSkinsUtils::Find(const SkinDataInfo& skin) {
    SkinCollection* collection = Collection(skin.source);
    // A slot saved by an edition with user-made skins names sources this one may not have.
    if (!collection)
        return Engine::Promise<SkinDataInfo>::Rejected(
            Services::NotSupportedError(SourceName(skin.source) + " is not supported"));
    return collection->Get(skin.ID);
}

void HeroSkinsUtils::Replace(const SkinDataInfo& skin, bool fire) {
    // The old subscription goes before followed changes, so just one skin's data feeds the relay;
    // followed also keeps that data alive while the skin is current.
    if (followed) followed->sprites.onValueChanged.Remove(followToken);
    followed.reset();
    followToken = 0;
    current = skin;
    if (skin.data) {
        followed = skin.data;
        followToken = followed->sprites.onValueChanged.Add(
            [this](const Services::SpriteDictionary& sprites) { onSpritesChange.Invoke(sprites); });
    }
    if (fire) {
        static const Services::SpriteDictionary none;
        // A skin without sprites still raises the event, with an empty dictionary, so listeners
        // can drop the previous skin's sprites.
        const Services::SpriteDictionary* sprites = current.Sprites();
        onSpritesChange.Invoke(sprites ? *sprites : none);
    }
}

// Looks the skin up again by source and ID and uses the found copy, not the caller's. A failure on
// the way, such as a source with no collection, leads to a Set of Default.
Engine::Promise<void> HeroSkinsUtils::Set(const SkinDataInfo& skin) {
    return Find(skin)
        .Then([this](const SkinDataInfo& found) {
            // A super skin is worn without being stored, so the slot keeps the one saved before.
            if (!found.IsSuper()) saveUtils->SaveSkin(found);
            Replace(found, true);
        })
        .Catch([this](const std::exception_ptr&) { Set(Default()); });
}

void HeroSkinsUtils::SetRandomAvailable() {
    if (available.Empty()) return;
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are included: with 5 skins the pick is 0 to 4. The empty check above is needed
    // because Count() - 1 would wrap round for an unsigned 0.
    std::uniform_int_distribution<std::size_t> pick(0, available.Count() - 1);
    Set(available[pick(random)]);
}

void HeroSkinsUtils::LoadCurrentSkin() {
    // Default is put in place at once and without an event; Set then raises one if the slot proves
    // to hold a game.
    Replace(Default(), false);
    auto slots = saveSlots;
    saveUtils->LoadCurrentSkin().Then([this, slots](const SkinDataInfo& saved) {
        slots->IsSlotEmpty(slots->CurrentSlot()).Then([this, saved](bool empty) {
            if (!empty) Set(saved);
        });
    });
}

void HeroSkinsUtils::AddUnlockableSkin(HeroSkinTypes skin) {
    const auto id = static_cast<std::uint64_t>(static_cast<std::uint32_t>(skin));
    for (const SkinDataInfo& entry : available)
        if (entry.ID == id) return;
    std::size_t index = 0;
    for (; index < available.Count(); ++index)
        if (available[index].ID < id) break;
    // With no entry of a lower ID, as in a list just cleared by Refresh, there is no place to
    // insert after and nothing is added.
    if (index == available.Count()) return;
    Builtin().Get(id).Then([this, id](const SkinDataInfo& found) {
        // Looked up again: the list may have changed while the skin was asked for.
        std::size_t at = 0;
        for (; at < available.Count(); ++at)
            if (available[at].ID < id) break;
        // The skin goes behind the first entry with a lower ID: adding 4 to the IDs 0, 2 gives 0,
        // 4, 2. If that entry is the last one, the skin is appended.
        if (at + 1 < available.Count()) available.Insert(at + 1, found);
        else available.Add(found);
    });
}

void HeroSkinsUtils::PutPlaceholder() { Replace(Placeholder(), true); }

Engine::Promise<SkinDataInfo> HeroSkinsUtils::RandomNew() {
    return unsubscribedCollection->Random(available, allDownloaded);
}

Engine::Promise<SkinDataInfo> HeroSkinsUtils::Subscribe(std::uint64_t ID) {
    SkinCollection* subscribed = Collection(SkinSourceType::Subscribed);
    if (!subscribed)
        return Engine::Promise<SkinDataInfo>::Rejected(Services::NotSupportedError("Subscription is not supported"));
    // The skin is asked for only after the mod service's promise has resolved; the promise for it
    // goes to the subscribed collection under the same ID.
    return modService->Subscribe(ID).Then(
        [this, subscribed, ID] { return subscribed->SetAsync(ID, unsubscribedCollection->Get(ID)); });
}

Engine::Promise<void> HeroSkinsUtils::Unsubscribe(std::uint64_t ID) {
    SkinCollection* subscribed = Collection(SkinSourceType::Subscribed);
    if (!subscribed)
        return Engine::Promise<void>::Rejected(Services::NotSupportedError("Unsubscription is not supported"));
    Engine::Promise<void> unsubscription = modService->Unsubscribe(ID);
    // The removal hangs on a separate branch: the caller gets the mod service's own promise, which
    // does not wait for the collection or report a missing skin.
    unsubscription.Then([subscribed, ID] {
        subscribed->Remove(ID).Then([ID](bool found) {
            if (!found) Engine::Console::Warning("Skin not found to remove: " + std::to_string(ID));
        });
    });
    return unsubscription;
}

}  // namespace Brem
