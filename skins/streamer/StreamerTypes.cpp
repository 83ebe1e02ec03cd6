/*
 * Enters the streamer types in the type registry, each under a text name. The names are separate
 * string literals, so renaming a class leaves its registered name unchanged. The abstract hero
 * list is not registered itself, only its concrete lists are.
 */
#include "skins/streamer/StreamerTypes.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/text/TextSpriteAsset.hpp"
#include "skins/streamer/HeroLists.hpp"
#include "skins/streamer/StreamerInterface.hpp"

namespace Brem {

void RegisterStreamerTypes() {
    using Engine::TypeRegistry;

    TypeRegistry::Asset<Engine::TextSpriteAsset>("TextSpriteAsset");
    TypeRegistry::Component<StreamerModeUISwitcher>("StreamerModeUISwitcher");
    // The second type argument names the interface the requirement implements.
    TypeRegistry::Record<StreammerModeRequirement, ITriggerRequirement>("StreammerModeRequirement");
    TypeRegistry::Component<EmoteSpriteAssetCatcher>("EmoteSpriteAssetCatcher");
    // Names TextLabel as the base; TwitchEmoteText describes no fields of its own.
    TypeRegistry::Component<TwitchEmoteText, Engine::TextLabel>("TwitchEmoteText");
    TypeRegistry::Component<TwitchRaffleController>("TwitchRaffleController");
    TypeRegistry::Record<BackdoorEntry>("BackdoorEntry");
    TypeRegistry::Record<BackdoorMasterData>("BackdoorMasterData");
    TypeRegistry::Record<DevCommand>("DevCommand");
    TypeRegistry::Component<DidoVuzuzeBackdoor>("DidoVuzuzeBackdoor");

    TypeRegistry::Component<RankElement>("RankElement");
    TypeRegistry::Component<FirstHeroList>("FirstHeroList");
    TypeRegistry::Component<StandardHeroList>("StandardHeroList");
    TypeRegistry::Component<BitsRank>("BitsRank");
}

}  // namespace Brem
