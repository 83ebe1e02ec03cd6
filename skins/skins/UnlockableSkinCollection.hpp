#pragma once
#include <memory>
#include <vector>

#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "skins/skins/SkinCollection.hpp"

namespace Brem {

/// The built-in skins: a record for every HeroSkinTypes value, and the ones the current slot
/// has unlocked (Normal, then the skins of the unlocked endings in unlock order, then the egg of
/// the secondary goal). Read-only.
class UnlockableSkinCollection : public SkinCollection {
public:
    static constexpr const char* SKIN_PATH_FORMAT = "Sprites/Skins/Hero/{0}";
    static constexpr const char* LOCALIZED_NAME_FORMAT = "ui/options/skin/viri/{0}";
    static constexpr const char* EGG_OPTIONAL_PROGRESSION = "CHICKEN_TO_THE_BARN";

    UnlockableSkinCollection();
    ~UnlockableSkinCollection() override;

    Engine::Promise<std::vector<Services::SkinDataInfo>> AllAvailableSkins() override;
    Engine::Promise<int> AvailableCount() override;
    Engine::Promise<std::uint64_t> RandomID() override;
    Engine::Promise<bool> Remove(std::uint64_t id) override;
    Engine::Promise<void> Refresh() override;
    Engine::Promise<Services::SkinDataInfo> SetAsync(std::uint64_t id,
                                                     Engine::Promise<Services::SkinDataInfo> skinRequest) override;
    Services::SkinSourceType SourceType() const override { return Services::SkinSourceType::Unlockable; }
    Engine::Promise<Services::SkinDataInfo> Get(std::uint64_t ID) override;
    void Set(std::uint64_t id, Engine::Promise<Services::SkinDataInfo> skinRequest) override;

    Services::SkinDataInfo Default() const { return Wrap(static_cast<std::uint64_t>(HeroSkinTypes::Normal)); }
    Services::SkinDataInfo Placeholder() const { return Wrap(static_cast<std::uint64_t>(HeroSkinTypes::Placeholder)); }
    /// The unlocked skins' ids in unlock order.
    const std::vector<std::uint64_t>& UnlockedSkinsCache() const { return unlockedSkinsCache; }

private:
    static std::string Term(HeroSkinTypes skin);
    void Rename();
    void FillCache();
    void AddToCache(HeroSkinTypes skin);

    std::shared_ptr<Services::ILocalizationService> localization;
    std::shared_ptr<Services::IProgressionService> progression;
    std::shared_ptr<Services::ISaveSlotService> saveSlots;
    std::vector<std::uint64_t> unlockedSkinsCache;
    EventToken localizeToken = 0;
    EventToken endingToken = 0;
    EventToken loadedToken = 0;
    EventToken slotToken = 0;
};

}  // namespace Brem
