#pragma once
// What the services need of the skins, mods, streamer mode and platform services: the
// interfaces the start-up registers, with the null services and platform stubs that are
// complete as they are.

#include "services/container/BootstrapperUtils.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem::Services {

/// Platform achievements.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;
};

class DummyAchievementsProvider : public IAchievementService {};

/// Store achievement services absent on this platform: they warn once when built and do nothing.
class SteamAchievementsProvider : public IAchievementService {
public:
    SteamAchievementsProvider() {
        Bootstrapper::Utils::WarningWrongService<SteamAchievementsProvider, DummyAchievementsProvider>();
    }
};
class GOGAchievementsProvider : public IAchievementService {
public:
    GOGAchievementsProvider() {
        Bootstrapper::Utils::WarningWrongService<GOGAchievementsProvider, DummyAchievementsProvider>();
    }
};
class GPGSStandarAchievementsProvider : public IAchievementService {
public:
    GPGSStandarAchievementsProvider() {
        Bootstrapper::Utils::WarningWrongService<GPGSStandarAchievementsProvider, DummyAchievementsProvider>();
    }
};
class GPGSFreeModeAchievementsProvider : public IAchievementService {
public:
    GPGSFreeModeAchievementsProvider() {
        Bootstrapper::Utils::WarningWrongService<GPGSFreeModeAchievementsProvider, DummyAchievementsProvider>();
    }
};
/// Does nothing (and does not warn).
class IOSAchievementsProvider : public IAchievementService {};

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

/// The current hero skin, the available skins and skin lookup.
class IHeroSkinsService {
public:
    virtual ~IHeroSkinsService() = default;
};

/// The streaming-chat connection of the streamer mode.
class IStreamerService {
public:
    virtual ~IStreamerService() = default;
};

class DummyStreamerService : public IStreamerService {};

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

/// Analytics custom events.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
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
