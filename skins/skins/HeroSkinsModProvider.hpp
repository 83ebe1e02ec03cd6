/*
 * Answers the skin service's requests by handing them to the shared hub, which owns the current
 * skin, the list and the collections. Requests by built-in type are first turned into a
 * SkinDataInfo, so both forms take one path. Sprite listeners are kept here and not in the hub:
 * the hub raises its event, the relay passes it to onSpritesChange, and the listeners hear it from
 * there.
 */
#pragma once
#include <memory>

#include "services/contracts/PlatformServices.hpp"
#include "skins/skins/HeroSkinsUtils.hpp"

namespace Brem {

/// The skin service of editions with user-made skins: the built-in, published and installed
/// skins, and random new ones from the catalogue.
class HeroSkinsModProvider : public Services::IHeroSkinsService {
public:
    HeroSkinsModProvider();
    ~HeroSkinsModProvider() override;

    EventToken AddOnSpritesChange(std::function<void(const Services::SpriteDictionary&)> listener) override {
        return onSpritesChange.Add(std::move(listener));
    }
    bool RemoveOnSpritesChange(EventToken token) override { return onSpritesChange.Remove(token); }
    Services::SkinDataInfo Current() const override { return hub->Current(); }
    const ObservableList<Services::SkinDataInfo>& AllAvailable() const override { return hub->Available(); }
    Engine::Promise<Services::SkinDataInfo> RandomNew() override { return hub->RandomNew(); }
    Engine::Promise<Services::SkinDataInfo> Find(const Services::SkinDataInfo& skin) override {
        return hub->Find(skin);
    }
    Engine::Promise<Services::SkinDataInfo> Find(HeroSkinTypes skin) override {
        return hub->Find(Services::SkinDataInfo(skin));
    }
    Engine::Promise<void> Set(HeroSkinTypes skin) override { return hub->Set(Services::SkinDataInfo(skin)); }
    Engine::Promise<void> Set(const Services::SkinDataInfo& skin) override { return hub->Set(skin); }
    Engine::Promise<Services::SkinDataInfo> Subscribe(std::uint64_t ID) override { return hub->Subscribe(ID); }
    Engine::Promise<void> Unsubscribe(std::uint64_t ID) override { return hub->Unsubscribe(ID); }
    void Refresh() override;
    void SetRandomAvailable() override { hub->SetRandomAvailable(); }

private:
    std::shared_ptr<HeroSkinsUtils> hub;
    MulticastEvent<const Services::SpriteDictionary&> onSpritesChange;
    // The token of this provider's listener on the hub; the destructor removes it because the
    // shared hub can outlive the provider.
    EventToken relay = 0;
};

}  // namespace Brem
