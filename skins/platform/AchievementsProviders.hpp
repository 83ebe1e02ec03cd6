#pragma once
// The store achievement services. None of the stores is present on this platform: each store
// class warns once when it is built and then behaves as the null service.

#include <vector>

#include "services/container/BootstrapperUtils.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

class SteamAchievementsProvider : public Services::DummyAchievementsProvider {
public:
    SteamAchievementsProvider() {
        Services::Bootstrapper::Utils::WarningWrongService<SteamAchievementsProvider,
                                                           Services::DummyAchievementsProvider>();
    }
};

class GOGAchievementsProvider : public Services::DummyAchievementsProvider {
public:
    GOGAchievementsProvider() {
        Services::Bootstrapper::Utils::WarningWrongService<GOGAchievementsProvider,
                                                           Services::DummyAchievementsProvider>();
    }
};

/// Google Play Games, paid edition (its identifiers: GPGSIds).
class GPGSStandarAchievementsProvider : public Services::DummyAchievementsProvider {
public:
    GPGSStandarAchievementsProvider() {
        Services::Bootstrapper::Utils::WarningWrongService<GPGSStandarAchievementsProvider,
                                                           Services::DummyAchievementsProvider>();
    }
};

/// Google Play Games, free edition (its identifiers: GPGSIdsFree).
class GPGSFreeModeAchievementsProvider : public Services::DummyAchievementsProvider {
public:
    GPGSFreeModeAchievementsProvider() {
        Services::Bootstrapper::Utils::WarningWrongService<GPGSFreeModeAchievementsProvider,
                                                           Services::DummyAchievementsProvider>();
    }
};

/// The common base of the Google Play Games services; no edition selects it.
class GPGSAchievementsProvider : public Services::DummyAchievementsProvider {
public:
    GPGSAchievementsProvider() {
        Services::Bootstrapper::Utils::WarningWrongService<GPGSAchievementsProvider,
                                                           Services::DummyAchievementsProvider>();
    }
};

/// The iOS service: its operations do nothing, and it does not warn.
class IOSAchievementsProvider : public Services::IAchievementService {
public:
    void UnlockAchievement(EndingTypes) override {}
    void SynchronizeEndingAchievements(const std::vector<EndingTypes>&) override {}
    void ClearAll() override {}
};

}  // namespace Brem
