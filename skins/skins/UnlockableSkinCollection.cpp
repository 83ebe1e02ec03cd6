/*
 * Builds one record for each built-in skin at construction, then keeps the names and the list of
 * unlocked ids current through service events. Availability, count and random picks are answered
 * from that list with promises already resolved, while lookups by id use all the records. The
 * calls that would change the collection log a warning and leave it as it is. The event handlers
 * hold a bare pointer to the collection, so their tokens must be given back in the destructor.
 */
#include "skins/skins/UnlockableSkinCollection.hpp"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/Console.hpp"
#include "run/endings/EndingData.hpp"
#include "services/container/Core.hpp"
#include "skins/skins/HeroSpriteSheetUtils.hpp"

namespace Brem {

namespace {
std::string Format(const char* format, const std::string& value) {
    std::string text = format;
    // The format must contain "{0}": if it is not found, replace throws std::out_of_range. Only
    // the first one is filled in, so "ui/options/skin/viri/{0}" with "egg" gives
    // "ui/options/skin/viri/egg".
    text.replace(text.find("{0}"), 3, value);
    return text;
}

// Seeded once, on the first pick, and then shared by all later ones.
std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
}  // namespace

std::string UnlockableSkinCollection::Term(HeroSkinTypes skin) {
    std::string name = EnumUtils<HeroSkinTypes>::ToString(skin);
    // The parameter is unsigned char because tolower is undefined for negative character values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return Format(LOCALIZED_NAME_FORMAT, name);
}

UnlockableSkinCollection::UnlockableSkinCollection() {
    localization = Core::Get<Services::ILocalizationService>();
    for (HeroSkinTypes skin : EnumUtils<HeroSkinTypes>::GetValues()) {
        // Going through 32 bits keeps a negative enum value from filling the upper half of the id:
        // -1 becomes 4294967295. Rename reverses it through int32_t, so both casts must change
        // together.
        const auto id = static_cast<std::uint64_t>(static_cast<std::uint32_t>(skin));
        auto data = std::make_shared<Services::SkinData>();
        data->ID = id;
        data->name = localization->GetLocalizedString(Term(skin));
        data->sprites = HeroSpriteSheetUtils::LoadSheets(Format(SKIN_PATH_FORMAT, EnumUtils<HeroSkinTypes>::ToString(skin)));
        dictionary.Set(id, std::move(data));
    }
    progression = Core::Get<Services::IProgressionService>();
    // The first fill needs progression to be set, and comes before the subscriptions that keep the
    // list current.
    FillCache();
    localizeToken = localization->AddOnLocalizeEvent([this] { Rename(); });
    endingToken =
        progression->AddOnEndingUnlocked([this](const EndingData& ending) { AddToCache(ending.skinToChange); });
    loadedToken = progression->AddOnProgressionLoaded([this] { FillCache(); });
    // A slot change reloads the progression before the secondary goals: the egg is looked at
    // again once both hold the new slot.
    saveSlots = Core::Get<Services::ISaveSlotService>();
    slotToken = saveSlots->AddOnSlotChange([this] { FillCache(); });
}

UnlockableSkinCollection::~UnlockableSkinCollection() {
    localization->RemoveOnLocalizeEvent(localizeToken);
    progression->RemoveOnEndingUnlocked(endingToken);
    progression->RemoveOnProgressionLoaded(loadedToken);
    saveSlots->RemoveOnSlotChange(slotToken);
}

void UnlockableSkinCollection::Rename() {
    // Only the names are replaced, inside the existing records; ids and sprites stay as loaded.
    for (const auto& [id, data] : dictionary.Entries())
        data->name = localization->GetLocalizedString(Term(static_cast<HeroSkinTypes>(static_cast<std::int32_t>(id))));
}

void UnlockableSkinCollection::AddToCache(HeroSkinTypes skin) {
    const auto id = static_cast<std::uint64_t>(static_cast<std::uint32_t>(skin));
    // Endings can share a skin. The id then keeps the place of its first unlock, and the count and
    // the random pick see it once.
    if (std::find(unlockedSkinsCache.begin(), unlockedSkinsCache.end(), id) == unlockedSkinsCache.end())
        unlockedSkinsCache.push_back(id);
}

void UnlockableSkinCollection::FillCache() {
    unlockedSkinsCache.clear();
    // Normal goes in first whatever the progression holds, so the list is not empty after a fill.
    // RandomID relies on that.
    AddToCache(HeroSkinTypes::Normal);
    for (EndingTypes ending : progression->UnlockedEndings())
        if (std::shared_ptr<EndingData> data = progression->GetEndingData(ending)) AddToCache(data->skinToChange);
    // The egg hangs on a secondary goal and not on an ending, so a fill puts it behind the
    // endings' skins, whenever it was earned.
    if (Core::Get<Services::IOptionalProgressionService>()->IsUnlocked(EGG_OPTIONAL_PROGRESSION))
        AddToCache(HeroSkinTypes::Egg);
}

Engine::Promise<std::vector<Services::SkinDataInfo>> UnlockableSkinCollection::AllAvailableSkins() {
    std::vector<Services::SkinDataInfo> skins;
    skins.push_back(Default());
    // Default has already put Normal at the front, so its cached id is passed over. The result is
    // as long as AvailableCount says.
    for (std::uint64_t id : unlockedSkinsCache)
        if (id != static_cast<std::uint64_t>(HeroSkinTypes::Normal)) skins.push_back(Wrap(id));
    return Engine::Promise<std::vector<Services::SkinDataInfo>>::Resolved(std::move(skins));
}

Engine::Promise<int> UnlockableSkinCollection::AvailableCount() {
    return Engine::Promise<int>::Resolved(static_cast<int>(unlockedSkinsCache.size()));
}

Engine::Promise<std::uint64_t> UnlockableSkinCollection::RandomID() {
    // Both bounds are inclusive, hence the minus one; on an empty list it would wrap round to a
    // huge index.
    std::uniform_int_distribution<std::size_t> pick(0, unlockedSkinsCache.size() - 1);
    return Engine::Promise<std::uint64_t>::Resolved(unlockedSkinsCache[pick(Random())]);
}

Engine::Promise<bool> UnlockableSkinCollection::Remove(std::uint64_t) {
    Engine::Console::Warning("Cannot remove: unlockable collection is readonly");
    return Engine::Promise<bool>::Resolved(false);
}

Engine::Promise<void> UnlockableSkinCollection::Refresh() { return Engine::Promise<void>::Resolved(); }

Engine::Promise<Services::SkinDataInfo> UnlockableSkinCollection::SetAsync(
    std::uint64_t id, Engine::Promise<Services::SkinDataInfo> skinRequest) {
    // Once the request succeeds, Set only logs its warning, and the caller gets back the very skin
    // it passed in although nothing was stored.
    return skinRequest.Then([this, id](const Services::SkinDataInfo& skin) {
        Set(id, Engine::Promise<Services::SkinDataInfo>::Resolved(skin));
        return skin;
    });
}

void UnlockableSkinCollection::Set(std::uint64_t, Engine::Promise<Services::SkinDataInfo>) {
    Engine::Console::Warning("Cannot set: unlockable collection is readonly");
}

Engine::Promise<Services::SkinDataInfo> UnlockableSkinCollection::Get(std::uint64_t ID) {
    // This checks the records and not the unlocked list, so a skin that is still locked can be
    // fetched too.
    if (!dictionary.Contains(ID))
        return Engine::Promise<Services::SkinDataInfo>::Rejected(std::runtime_error("Skin not found"));
    return Engine::Promise<Services::SkinDataInfo>::Resolved(Wrap(ID));
}

}  // namespace Brem
