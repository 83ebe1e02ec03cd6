#pragma once
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "skins/skins/SaveUtils.hpp"
#include "skins/skins/SkinCollection.hpp"
#include "skins/skins/UnlockableSkinCollection.hpp"
#include "skins/skins/UnsubscribedSkinsCollection.hpp"

namespace Brem {

/// The state behind both skin services: the current skin, the available skins and the
/// collections they come from. One instance, shared by the services that use it: it is made on
/// first use and lives as long as they do (for the game, the whole process).
class HeroSkinsUtils {
public:
    static constexpr const char* EGG_SKIN_OPTIONAL_PROGRESSION = "CHICKEN_TO_THE_BARN";

    /// The hub, made now when nobody holds it.
    static std::shared_ptr<HeroSkinsUtils> Instance();

    HeroSkinsUtils();
    ~HeroSkinsUtils();
    HeroSkinsUtils(const HeroSkinsUtils&) = delete;
    HeroSkinsUtils& operator=(const HeroSkinsUtils&) = delete;

    /// Raised with the sprites whenever the current skin or its sprites change.
    MulticastEvent<const Services::SpriteDictionary&> onSpritesChange;

    const Services::SkinDataInfo& Current() const { return current; }
    const ObservableList<Services::SkinDataInfo>& Available() const { return available; }
    bool AllDownloaded() const { return allDownloaded; }
    const std::array<HeroSkinTypes, 2>& NotSaveableSkins() const { return notSaveableSkins; }

    Engine::Promise<Services::SkinDataInfo> Find(const Services::SkinDataInfo& skin);
    Engine::Promise<void> Set(const Services::SkinDataInfo& skin);
    Engine::Promise<Services::SkinDataInfo> Subscribe(std::uint64_t ID);
    Engine::Promise<void> Unsubscribe(std::uint64_t ID);
    void Refresh();
    void SetRandomAvailable();
    Engine::Promise<Services::SkinDataInfo> RandomNew();
    /// Registers the collections of these sources (a source already there keeps its own).
    void ProvideCollectionType(const std::vector<Services::SkinSourceType>& sources);
    /// Refresh, then the current slot's skin.
    void RequestRefresh();
    /// Normal, then the current slot's stored skin when the slot holds a game.
    void LoadCurrentSkin();
    /// A built-in skin newly unlocked: listed right after Normal until the next refresh.
    void AddUnlockableSkin(HeroSkinTypes skin);
    Services::SkinDataInfo Default() const;
    Services::SkinDataInfo Placeholder() const;
    /// Shows the placeholder sheet, without storing it.
    void PutPlaceholder();

    /// The registered collection of a source (nullptr when none is).
    SkinCollection* Collection(Services::SkinSourceType source) const;

private:
    void ProvideToDictionary(Services::SkinSourceType source, std::unique_ptr<SkinCollection> collection);
    UnlockableSkinCollection& Builtin() const;
    /// Makes the skin current and follows its sprites; fires when asked.
    void Replace(const Services::SkinDataInfo& skin, bool fire);

    bool allDownloaded = false;
    ObservableList<Services::SkinDataInfo> available;
    std::array<HeroSkinTypes, 2> notSaveableSkins{HeroSkinTypes::Super, HeroSkinTypes::SuperDark};
    std::shared_ptr<Services::IModService> modService;
    std::vector<std::pair<Services::SkinSourceType, std::unique_ptr<SkinCollection>>> availableCollections;
    std::unique_ptr<UnsubscribedSkinsCollection> unsubscribedCollection;
    Services::SkinDataInfo current;
    std::unique_ptr<SaveUtils> saveUtils;

    std::shared_ptr<Services::IProgressionService> progression;
    std::shared_ptr<Services::IOptionalProgressionService> optional;
    std::shared_ptr<Services::ISaveSlotService> saveSlots;
    EventToken loadedToken = 0;
    EventToken endingToken = 0;
    EventToken optionalToken = 0;
    EventToken slotToken = 0;
    /// The relay from the current skin's sprites.
    std::shared_ptr<Services::SkinData> followed;
    EventToken followToken = 0;
    /// Counts refreshes, so that late answers of an earlier one add nothing.
    std::uint64_t refreshes = 0;
};

}  // namespace Brem
