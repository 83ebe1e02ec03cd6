#pragma once
#include <memory>
#include <string>
#include <vector>

#include "run/RunFixture.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "skins/mods/DummyModProvider.hpp"
#include "skins/mods/TextureUtils.hpp"
#include "skins/skins/HeroSkinsModProvider.hpp"
#include "skins/skins/HeroSkinsProvider.hpp"

namespace SkinsTests {

/// The run's real services over the shipped content (endings, secondary goals, localization,
/// skin art) with a content service of the test's choice (the null one by default).
class SkinsFixture : public RunTests::RunFixture {
protected:
    SkinsFixture() {
        dt = 1.0f / 60.0f;
        UseMods(std::make_shared<Brem::DummyModProvider>());
    }
    ~SkinsFixture() override { Brem::TextureUtils::ClearCache(); }

    void UseMods(std::shared_ptr<Brem::Services::IModService> service) {
        mods = std::move(service);
        Brem::Core::Provide<Brem::Services::IModService>([m = mods] { return m; });
    }
    /// The skin service of the standard edition, or of the edition with user-made skins.
    void UseStandardSkins() {
        Brem::Core::Provide<Brem::Services::IHeroSkinsService>(
            [] { return std::make_shared<Brem::HeroSkinsProvider>(); });
    }
    void UseModSkins() {
        Brem::Core::Provide<Brem::Services::IHeroSkinsService>(
            [] { return std::make_shared<Brem::HeroSkinsModProvider>(); });
    }
    Brem::Services::IHeroSkinsService& Skins() { return *Brem::Core::Get<Brem::Services::IHeroSkinsService>(); }

    /// The ids of the available skins, in order.
    std::vector<std::uint64_t> AvailableIds() {
        std::vector<std::uint64_t> ids;
        for (const auto& skin : Skins().AllAvailable()) ids.push_back(skin.ID);
        return ids;
    }

    /// Puts a game in the current slot, as starting one does.
    void StartGameInSlot() { Slots().Save<int>("TimePlaying", 0); }

    static std::uint64_t Id(Brem::HeroSkinTypes skin) { return static_cast<std::uint64_t>(skin); }

    std::shared_ptr<Brem::Services::IModService> mods;
};

/// The error text of a settled promise ("" while it is pending or when it resolved).
template <class T> std::string RejectionOf(const Engine::Promise<T>& promise) {
    return promise.IsRejected() ? promise.ErrorText() : std::string();
}

}  // namespace SkinsTests
