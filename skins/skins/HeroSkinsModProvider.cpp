/*
 * Connects this provider to the shared hub: it registers further skin sources, refreshes, and
 * passes the hub's sprite changes on.
 */
#include "skins/skins/HeroSkinsModProvider.hpp"

#include "engine/Console.hpp"

namespace Brem {

using Services::SkinSourceType;

HeroSkinsModProvider::HeroSkinsModProvider() : hub(HeroSkinsUtils::Instance()) {
    // Registered before Refresh, which lists just the collections known at that moment.
    hub->ProvideCollectionType({SkinSourceType::Created, SkinSourceType::Subscribed, SkinSourceType::Unsubscribed});
    Refresh();
    relay = hub->onSpritesChange.Add(
        [this](const Services::SpriteDictionary& sprites) { onSpritesChange.Invoke(sprites); });
}

HeroSkinsModProvider::~HeroSkinsModProvider() { hub->onSpritesChange.Remove(relay); }

void HeroSkinsModProvider::Refresh() {
    Engine::Console::Info("Refresh skins");
    hub->Refresh();
}

}  // namespace Brem
