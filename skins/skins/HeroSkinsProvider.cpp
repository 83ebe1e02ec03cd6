/*
 * Serves built-in skins through the shared hub and refuses the rest with a rejected promise
 * carrying NotSupportedError, so callers meet a refusal in the promise and not as a thrown
 * exception. Find and Set check the source of a SkinDataInfo before the hub is asked; the forms
 * that take a HeroSkinTypes go straight to it.
 */
#include "skins/skins/HeroSkinsProvider.hpp"

namespace Brem {

using Services::NotSupportedError;
using Services::SkinDataInfo;
using Services::SkinSourceType;

namespace {
/// The refusal of a request about a skin of another source than the built-in one.
template <class T> Engine::Promise<T> Unsupported(SkinSourceType source) {
    static constexpr const char* names[] = {"Unlockable", "Created", "Subscribed", "Unsubscribed"};
    // The enum's number picks the name, so the order of names must follow the enum; a number
    // outside 0 to 3, such as 7, is written as digits.
    const int index = static_cast<int>(source);
    const std::string name = index >= 0 && index < 4 ? names[index] : std::to_string(index);
    return Engine::Promise<T>::Rejected(NotSupportedError(name + " is not supported"));
}
}  // namespace

HeroSkinsProvider::HeroSkinsProvider() : hub(HeroSkinsUtils::Instance()) {
    relay = hub->onSpritesChange.Add(
        [this](const Services::SpriteDictionary& sprites) { onSpritesChange.Invoke(sprites); });
    Refresh();
}

// The relay captures this, and the hub may live on with another holder, so the listener must go
// first.
HeroSkinsProvider::~HeroSkinsProvider() { hub->onSpritesChange.Remove(relay); }

Engine::Promise<SkinDataInfo> HeroSkinsProvider::RandomNew() {
    return Engine::Promise<SkinDataInfo>::Rejected(NotSupportedError("Random new skins is not suported"));
}

Engine::Promise<SkinDataInfo> HeroSkinsProvider::Find(const SkinDataInfo& skin) {
    if (skin.source != SkinSourceType::Unlockable) return Unsupported<SkinDataInfo>(skin.source);
    return hub->Find(skin);
}

Engine::Promise<SkinDataInfo> HeroSkinsProvider::Find(HeroSkinTypes skin) { return hub->Find(SkinDataInfo(skin)); }

Engine::Promise<void> HeroSkinsProvider::Set(HeroSkinTypes skin) { return hub->Set(SkinDataInfo(skin)); }

Engine::Promise<void> HeroSkinsProvider::Set(const SkinDataInfo& skin) {
    if (skin.source != SkinSourceType::Unlockable) return Unsupported<void>(skin.source);
    return hub->Set(skin);
}

Engine::Promise<SkinDataInfo> HeroSkinsProvider::Subscribe(std::uint64_t) {
    return Engine::Promise<SkinDataInfo>::Rejected(NotSupportedError("Subscription is not supported"));
}

Engine::Promise<void> HeroSkinsProvider::Unsubscribe(std::uint64_t) {
    return Engine::Promise<void>::Rejected(NotSupportedError("Unsubscription is not supported"));
}

}  // namespace Brem
