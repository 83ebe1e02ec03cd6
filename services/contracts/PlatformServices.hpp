#pragma once
// What the services need of the skins, mods, streamer mode and platform services: the
// interfaces the start-up registers, with the null services and platform stubs that are
// complete as they are.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Promise.hpp"
#include "services/container/BootstrapperUtils.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem::Services {

/// Platform achievements, one per ending.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;
    /// Grants the ending's achievement (at the end of the ending scene).
    virtual void UnlockAchievement(EndingTypes ending) = 0;
    /// Brings the platform's achievements in line with a slot's unlocked endings (after each
    /// slot load).
    virtual void SynchronizeEndingAchievements(const std::vector<EndingTypes>& unlockedEndings) = 0;
};

/// No achievements: both operations do nothing.
class DummyAchievementsProvider : public IAchievementService {
public:
    void UnlockAchievement(EndingTypes) override {}
    void SynchronizeEndingAchievements(const std::vector<EndingTypes>&) override {}
};

/// Store achievement services absent on this platform: they warn once when built and do nothing.
class SteamAchievementsProvider : public DummyAchievementsProvider {
public:
    SteamAchievementsProvider() {
        Bootstrapper::Utils::WarningWrongService<SteamAchievementsProvider, DummyAchievementsProvider>();
    }
};
class GOGAchievementsProvider : public DummyAchievementsProvider {
public:
    GOGAchievementsProvider() {
        Bootstrapper::Utils::WarningWrongService<GOGAchievementsProvider, DummyAchievementsProvider>();
    }
};
class GPGSStandarAchievementsProvider : public DummyAchievementsProvider {
public:
    GPGSStandarAchievementsProvider() {
        Bootstrapper::Utils::WarningWrongService<GPGSStandarAchievementsProvider, DummyAchievementsProvider>();
    }
};
class GPGSFreeModeAchievementsProvider : public DummyAchievementsProvider {
public:
    GPGSFreeModeAchievementsProvider() {
        Bootstrapper::Utils::WarningWrongService<GPGSFreeModeAchievementsProvider, DummyAchievementsProvider>();
    }
};
/// Does nothing (and does not warn).
class IOSAchievementsProvider : public DummyAchievementsProvider {};

/// User-made content.
class IModService {
public:
    virtual ~IModService() = default;
};

class DummyModProvider : public IModService {};

class SteamModProvider : public DummyModProvider {
public:
    SteamModProvider() { Bootstrapper::Utils::WarningWrongService<SteamModProvider, DummyModProvider>(); }
};

/// Where a hero skin comes from: built in, or made by players.
enum class SkinSourceType : int { Unlockable = 0, Created = 1, Subscribed = 2, Unsubscribed = 3 };

/// The identity of one hero skin: its source and its id (for a built-in skin the HeroSkinTypes
/// value).
struct SkinDataInfo {
    SkinSourceType source = SkinSourceType::Unlockable;
    std::uint64_t ID = 0;

    SkinDataInfo() = default;
    SkinDataInfo(SkinSourceType s, std::uint64_t id) : source(s), ID(id) {}
    explicit SkinDataInfo(HeroSkinTypes skin)
        : source(SkinSourceType::Unlockable), ID(static_cast<std::uint32_t>(static_cast<int>(skin))) {}

    /// The low 32 bits of the id as a built-in skin.
    HeroSkinTypes HeroSkinTypesID() const { return static_cast<HeroSkinTypes>(static_cast<std::int32_t>(ID)); }
    /// One of the two super forms' skins, whatever the source.
    bool IsSuper() const {
        return HeroSkinTypesID() == HeroSkinTypes::SuperDark || HeroSkinTypesID() == HeroSkinTypes::Super;
    }
    bool EqualKeys(const SkinDataInfo& other) const { return source == other.source && ID == other.ID; }
};

/// The current hero skin, the available skins and skin lookup.
class IHeroSkinsService {
public:
    virtual ~IHeroSkinsService() = default;
    /// The skin the hero wears.
    virtual SkinDataInfo Current() const = 0;
    /// Makes the skin current (and stores it for the slot unless it is a super form's).
    virtual Engine::Promise<void> Set(HeroSkinTypes skin) = 0;
    virtual Engine::Promise<void> Set(const SkinDataInfo& skin) = 0;
    /// Reloads the available skins.
    virtual void Refresh() = 0;
};

/// Raised when the skin selector closes.
struct E_SkinSelectionClosed {};

/// A chat message of the streamer mode.
class ITwitchChat {
public:
    virtual ~ITwitchChat() = default;
    virtual bool IsTwitchMessage() const = 0;
    virtual std::string GetMessage() const = 0;
};

/// The streaming-chat connection of the streamer mode.
class IStreamerService {
public:
    virtual ~IStreamerService() = default;
    /// A chat viewer plays the hero now.
    virtual bool HasUserChating() const = 0;
};

/// No streaming chat: nobody ever plays the hero from the chat.
class DummyStreamerService : public IStreamerService {
public:
    bool HasUserChating() const override { return false; }
};

class TwitchService : public DummyStreamerService {
public:
    TwitchService() { Bootstrapper::Utils::WarningWrongService<TwitchService, DummyStreamerService>(); }
};

/// The jails that free chat heroes.
class ISkinJailService {
public:
    virtual ~ISkinJailService() = default;
};

class DummySkinJailProvider : public ISkinJailService {};

/// The players statistic.
class IStatisticService {
public:
    virtual ~IStatisticService() = default;
};

/// The analytics record of a newly unlocked ending.
struct AE_EndingUnlocked {
    EndingTypes endingType = EndingTypes::None;
    int endingsUnlocked = 0;
    int itemsObtained = 0;
    float playingTime = 0;
};

/// Analytics custom events.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    /// Sends "EndingUnlocked"; true when the event was accepted.
    virtual bool SendEndingUnlockedEvent(const AE_EndingUnlocked& endingUnlocked) = 0;
    /// Sends one first-time-user step; true when the event was accepted.
    virtual bool SendFTUXEvent(const std::string& id) = 0;
};

/// The steps of the first-time-user funnel.
enum class FTUXEventTypes : int {
    Undefined = 0,
    StartGame = 1,
    LoadGame = 2,
    LoadingScreenLoaded = 3,
    GameplayLoaded = 4,
    LeaveBed = 5,
    EnterThroneRoom = 6,
    PickupItem = 7,
    UseItem = 8,
    EndingReached = 9,
    GalleryLoaded = 10,
    PressPlayInGallery = 11
};

/// A first-time-user funnel step happened.
struct E_FTUX {
    FTUXEventTypes type = FTUXEventTypes::Undefined;
};

/// The card-game side campaign.
class ICardGameCampaignService {
public:
    virtual ~ICardGameCampaignService() = default;
    /// The developer at the campaign's stored position in the slot's order of killed developers.
    virtual Developer FirstKilledDeveloper() const = 0;
};

/// The null campaign: always Quessan.
class DummyCardGameCampaignProvider : public ICardGameCampaignService {
public:
    Developer FirstKilledDeveloper() const override { return Developer::Quessan; }
};

}  // namespace Brem::Services

template <> struct Engine::EnumInfo<Brem::Services::SkinSourceType> {
    using T = Brem::Services::SkinSourceType;
    static constexpr std::array<Engine::EnumEntry<T>, 4> entries{{{T::Unlockable, "Unlockable"},
                                                                  {T::Created, "Created"},
                                                                  {T::Subscribed, "Subscribed"},
                                                                  {T::Unsubscribed, "Unsubscribed"}}};
};

template <> struct Engine::EnumInfo<Brem::Services::FTUXEventTypes> {
    using T = Brem::Services::FTUXEventTypes;
    static constexpr std::array<Engine::EnumEntry<T>, 12> entries{{{T::Undefined, "Undefined"},
                                                                   {T::StartGame, "StartGame"},
                                                                   {T::LoadGame, "LoadGame"},
                                                                   {T::LoadingScreenLoaded, "LoadingScreenLoaded"},
                                                                   {T::GameplayLoaded, "GameplayLoaded"},
                                                                   {T::LeaveBed, "LeaveBed"},
                                                                   {T::EnterThroneRoom, "EnterThroneRoom"},
                                                                   {T::PickupItem, "PickupItem"},
                                                                   {T::UseItem, "UseItem"},
                                                                   {T::EndingReached, "EndingReached"},
                                                                   {T::GalleryLoaded, "GalleryLoaded"},
                                                                   {T::PressPlayInGallery, "PressPlayInGallery"}}};
};
