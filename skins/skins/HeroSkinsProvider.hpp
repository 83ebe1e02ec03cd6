/*
 * Forwards what concerns the current skin, the available list and the built-in skins to the shared
 * hub, and answers the other requests with a refusal. Listeners register here, and one relay on
 * the hub feeds them all.
 */
#pragma once
#include <memory>

#include "services/contracts/PlatformServices.hpp"
#include "skins/skins/HeroSkinsUtils.hpp"

namespace Brem {

/// The skin service of editions without user-made skins: the built-in skins only; every request
/// about a user-made skin is refused.
class HeroSkinsProvider : public Services::IHeroSkinsService {
public:
    HeroSkinsProvider();
    ~HeroSkinsProvider() override;

    EventToken AddOnSpritesChange(std::function<void(const Services::SpriteDictionary&)> listener) override {
        return onSpritesChange.Add(std::move(listener));
    }
    bool RemoveOnSpritesChange(EventToken token) override { return onSpritesChange.Remove(token); }
    Services::SkinDataInfo Current() const override { return hub->Current(); }
    const ObservableList<Services::SkinDataInfo>& AllAvailable() const override { return hub->Available(); }
    Engine::Promise<Services::SkinDataInfo> RandomNew() override;
    Engine::Promise<Services::SkinDataInfo> Find(const Services::SkinDataInfo& skin) override;
    Engine::Promise<Services::SkinDataInfo> Find(HeroSkinTypes skin) override;
    Engine::Promise<void> Set(HeroSkinTypes skin) override;
    Engine::Promise<void> Set(const Services::SkinDataInfo& skin) override;
    Engine::Promise<Services::SkinDataInfo> Subscribe(std::uint64_t ID) override;
    Engine::Promise<void> Unsubscribe(std::uint64_t ID) override;
    // Empty because the hub fills its list when it is made and again on each progression load and
    // slot change.
    void Refresh() override {}
    void SetRandomAvailable() override { hub->SetRandomAvailable(); }

private:
    std::shared_ptr<HeroSkinsUtils> hub;
    MulticastEvent<const Services::SpriteDictionary&> onSpritesChange;
    // The token of the listener on the hub, kept so the destructor can remove it; that listener
    // captures this.
    EventToken relay = 0;
};

}  // namespace Brem
