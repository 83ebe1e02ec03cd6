#pragma once
// What the services need of the skins, mods, streamer mode and platform services: the
// interfaces the start-up registers, with the null services and platform stubs that are
// complete as they are.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Promise.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/TextSpriteAsset.hpp"
#include "services/container/BootstrapperUtils.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/Observable.hpp"
#include "services/util/ObservableList.hpp"

namespace Engine {
class SceneObject;
}

namespace Brem::Services {

/// Platform achievements, one per ending. Every implementation answers at once.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;
    /// Grants the ending's achievement (at the end of the ending scene).
    virtual void UnlockAchievement(EndingTypes ending) = 0;
    /// Brings the platform's achievements in line with a slot's unlocked endings (after each
    /// slot load).
    virtual void SynchronizeEndingAchievements(const std::vector<EndingTypes>& unlockedEndings) = 0;
    /// Takes every achievement back.
    virtual void ClearAll() = 0;
};

/// No achievements: the operations do nothing. The store services of the platform layer derive
/// from it.
class DummyAchievementsProvider : public IAchievementService {
public:
    void UnlockAchievement(EndingTypes) override {}
    void SynchronizeEndingAchievements(const std::vector<EndingTypes>&) override {}
    void ClearAll() override {}
};

/// A promise rejected because the service in use does not offer the operation.
class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Brem::Services

namespace Brem {
/// One published or installed item of the user-made-content service (skins/mods/).
class CharacterModItem;
}  // namespace Brem

namespace Brem::Services {

using ModItemList = std::vector<std::shared_ptr<CharacterModItem>>;

/// The user-made-content service: the player's published skins, the installed ones and the
/// paged catalogue of everybody's. Implementations live in skins/mods/.
class IModService {
public:
    virtual ~IModService() = default;
    /// The catalogue's page size: a shorter page is the last.
    virtual std::uint32_t MaxItemsPerPage() const = 0;
    virtual std::uint64_t GetPlayerID() const = 0;
    virtual bool Available() const = 0;
    virtual Engine::Promise<ModItemList> QueryInstalledMods() = 0;
    virtual Engine::Promise<ModItemList> QueryPublishedMods(std::uint32_t page) = 0;
    virtual Engine::Promise<ModItemList> QueryAllPublishedMods() = 0;
    /// One page of the catalogue, numbered from 1.
    virtual Engine::Promise<ModItemList> QueryModsFromDatabase(std::uint32_t page) = 0;
    /// One catalogue item by its id.
    virtual Engine::Promise<std::shared_ptr<CharacterModItem>> QueryModsFromDatabase(std::uint64_t publishedID) = 0;
    virtual Engine::Promise<ModItemList> QueryModsFromDatabase(const std::vector<std::uint64_t>& publishedIDs) = 0;
    virtual Engine::Promise<void> Subscribe(std::uint64_t ID) = 0;
    virtual Engine::Promise<void> Unsubscribe(std::uint64_t ID) = 0;
    /// Asks for the item's textures; they arrive later on the item.
    virtual void Download(const std::shared_ptr<CharacterModItem>& item) = 0;
};

/// Where a hero skin comes from: built in, or made by players.
PIXELRUN_ENUM(SkinSourceType, int, Unlockable = 0, Created = 1, Subscribed = 2, Unsubscribed = 3)

/// Sprite name to sprite: what a skin puts in place of the hero's sprites of the same names.
using SpriteDictionary = std::map<std::string, Engine::SpriteRef>;

/// One skin's record, shared by every identity that names it and owned by the collection that
/// made it.
class SkinData {
public:
    /// The HeroSkinTypes value of a built-in skin; the item's file id of a user-made one.
    std::uint64_t ID = 0;
    /// The display name (built in: localized; user-made: the item's title).
    std::string name;
    /// The author's name (none for a built-in skin).
    std::string owner;
    /// Every write tells the listeners, also an unchanged one.
    Observable<SpriteDictionary> sprites;
    /// The user-made skin's item; none for built-in skins.
    std::shared_ptr<CharacterModItem> item;
};

/// The identity of one hero skin: its source and its id (for a built-in skin the HeroSkinTypes
/// value), with the record when it is known. Copied freely.
struct SkinDataInfo {
    SkinSourceType source = SkinSourceType::Unlockable;
    std::uint64_t ID = 0;
    std::shared_ptr<SkinData> data;

    SkinDataInfo() = default;
    /// A request or a saved skin: no record.
    SkinDataInfo(SkinSourceType s, std::uint64_t id) : source(s), ID(id) {}
    SkinDataInfo(SkinSourceType s, std::shared_ptr<SkinData> d) : source(s), ID(d ? d->ID : 0), data(std::move(d)) {}
    explicit SkinDataInfo(HeroSkinTypes skin)
        : source(SkinSourceType::Unlockable), ID(static_cast<std::uint32_t>(static_cast<int>(skin))) {}

    std::string Name() const { return data ? data->name : std::string(); }
    std::string Owner() const { return data ? data->owner : std::string(); }
    std::shared_ptr<CharacterModItem> Item() const { return data ? data->item : nullptr; }
    /// The record's sprites (nullptr without a record).
    Observable<SpriteDictionary>* ObservableSprites() const { return data ? &data->sprites : nullptr; }
    /// The record's current sprites (nullptr without a record).
    const SpriteDictionary* Sprites() const { return data ? &data->sprites.Value() : nullptr; }
    /// The low 32 bits of the id as a built-in skin.
    HeroSkinTypes HeroSkinTypesID() const { return static_cast<HeroSkinTypes>(static_cast<std::int32_t>(ID)); }
    /// One of the two super forms' skins, whatever the source.
    bool IsSuper() const {
        return HeroSkinTypesID() == HeroSkinTypes::SuperDark || HeroSkinTypesID() == HeroSkinTypes::Super;
    }
    bool EqualKeys(const SkinDataInfo& other) const { return source == other.source && ID == other.ID; }
};

/// The current hero skin, the available skins and skin lookup (skins/skins/).
class IHeroSkinsService {
public:
    virtual ~IHeroSkinsService() = default;
    /// Raised with the new sprites whenever the current skin or its sprites change.
    virtual EventToken AddOnSpritesChange(std::function<void(const SpriteDictionary&)> listener) = 0;
    virtual bool RemoveOnSpritesChange(EventToken token) = 0;
    /// The skin the hero wears.
    virtual SkinDataInfo Current() const = 0;
    /// The skins the player may choose, in display order.
    virtual const ObservableList<SkinDataInfo>& AllAvailable() const = 0;
    /// A random skin of the catalogue that is not available yet.
    virtual Engine::Promise<SkinDataInfo> RandomNew() = 0;
    /// The skin with its record.
    virtual Engine::Promise<SkinDataInfo> Find(const SkinDataInfo& skin) = 0;
    virtual Engine::Promise<SkinDataInfo> Find(HeroSkinTypes skin) = 0;
    /// Makes the skin current (and stores it for the slot unless it is a super form's).
    virtual Engine::Promise<void> Set(HeroSkinTypes skin) = 0;
    virtual Engine::Promise<void> Set(const SkinDataInfo& skin) = 0;
    /// Installs a catalogue skin; it is listed from the next Refresh on.
    virtual Engine::Promise<SkinDataInfo> Subscribe(std::uint64_t ID) = 0;
    virtual Engine::Promise<void> Unsubscribe(std::uint64_t ID) = 0;
    /// Reloads the available skins.
    virtual void Refresh() = 0;
    /// Sets one of the available skins, drawn at random.
    virtual void SetRandomAvailable() = 0;
};

/// Raised when the skin selector closes.
struct E_SkinSelectionClosed {};

/// The skin selector: an overlay panel on the global canvas with a row of the available skins;
/// moving through the row puts each skin on at once.
class SkinSelectorService {
public:
    virtual ~SkinSelectorService() = default;
    /// Whether the panel is shown.
    virtual bool Active() = 0;
    /// Shows the panel; false (and nothing changes) when it is already shown.
    virtual bool TryDisplay() = 0;
    /// Hides the panel; false (and nothing changes) when it is already hidden.
    virtual bool TryHide() = 0;
};

/// One emote of a chat message: its picture and the characters of the message it stands for.
struct EmoteData {
    int id = 0;
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::string imageUrl;

    bool operator==(const EmoteData&) const = default;
};

/// One message of the streaming chat.
struct StreamChatMessage {
    std::string message;
    std::string channelName;
    std::string userName;
    /// The user's colour as the chat gives it (meant for rich text: "#RRGGBB").
    std::string userNameColor;
    std::vector<EmoteData> emoteData;
    bool isMod = false;
    bool isSubscriber = false;
};

/// A speech-balloon message that may come from the streaming chat.
class ITwitchChat {
public:
    virtual ~ITwitchChat() = default;
    virtual bool IsTwitchMessage() const = 0;
    /// The chat message it carries (only chat messages have one).
    virtual const StreamChatMessage& GetMessage() const = 0;
};

/// The streaming-chat connection of the streamer mode and its settings.
class IStreamerService {
public:
    virtual ~IStreamerService() = default;

    /// The emote pictures for rich text.
    virtual std::shared_ptr<Engine::TextSpriteAsset> SpriteAsset() const = 0;
    virtual void SetSpriteAsset(std::shared_ptr<Engine::TextSpriteAsset> asset) = 0;
    /// A streaming chat can be used (the options show their streamer tab only then).
    virtual bool Available() const = 0;
    /// Streamer mode is on.
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual std::string channelName() const = 0;
    virtual void SetChannelName(const std::string& value) = 0;
    virtual bool allowOnlySuscribers() const = 0;
    virtual void SetAllowOnlySuscribers(bool value) = 0;
    virtual bool persistentJoin() const = 0;
    virtual void SetPersistentJoin(bool value) = 0;
    virtual bool isConnected() const = 0;
    /// A chat viewer plays the hero now.
    virtual bool HasUserChating() const = 0;
    /// Earlier raffle winners may win again.
    virtual bool heroRepeat() const = 0;
    virtual void SetHeroRepeat(bool value) = 0;
    virtual bool selectRandomSkin() const = 0;
    virtual RaffleMode GetRaffleMode() const = 0;
    virtual void SetRaffleMode(RaffleMode value) = 0;
    /// The current chat hero's name.
    virtual std::string chatHero() const = 0;
    virtual void SetChatHero(const std::string& value) = 0;
    /// Starts loading the emotes' pictures; the id of the request (-1: none), `onEmotesLoaded`
    /// runs when they are there.
    virtual int RequestEmotes(const std::vector<EmoteData>& emotes, std::function<void()> onEmotesLoaded) = 0;
    virtual bool IsRequestingAnyEmote(int lastRequestID, const std::vector<EmoteData>& currentEmoteData) const = 0;
    virtual void AddEmotesToRequest(int requestId, const std::vector<EmoteData>& emotes) = 0;
    /// `listener` receives each chat message.
    virtual void AddChatListener(std::function<void(const StreamChatMessage&)> listener) = 0;
    virtual void JoinChannel(const std::string& channelToJoin) = 0;
    virtual void SetSubscribersOnly(bool value) = 0;
};

/// No streaming chat: every query answers its neutral value at once, settings are not kept and
/// nobody ever plays the hero from the chat.
class DummyStreamerService : public IStreamerService {
public:
    std::shared_ptr<Engine::TextSpriteAsset> SpriteAsset() const override {
        // One empty asset for the whole run, so every label shares it.
        static const std::shared_ptr<Engine::TextSpriteAsset> empty = std::make_shared<Engine::TextSpriteAsset>();
        return empty;
    }
    void SetSpriteAsset(std::shared_ptr<Engine::TextSpriteAsset>) override {}
    bool Available() const override { return false; }
    bool enabled() const override { return false; }
    void SetEnabled(bool) override {}
    std::string channelName() const override { return ""; }
    void SetChannelName(const std::string&) override {}
    bool allowOnlySuscribers() const override { return false; }
    void SetAllowOnlySuscribers(bool) override {}
    bool persistentJoin() const override { return false; }
    void SetPersistentJoin(bool) override {}
    bool isConnected() const override { return false; }
    bool HasUserChating() const override { return false; }
    virtual void SetHasUserChating(bool) {}
    bool heroRepeat() const override { return false; }
    void SetHeroRepeat(bool) override {}
    bool selectRandomSkin() const override { return false; }
    RaffleMode GetRaffleMode() const override { return RaffleMode::Random; }
    void SetRaffleMode(RaffleMode) override {}
    std::string chatHero() const override { return ""; }
    void SetChatHero(const std::string&) override {}
    int RequestEmotes(const std::vector<EmoteData>&, std::function<void()>) override { return -1; }
    bool IsRequestingAnyEmote(int, const std::vector<EmoteData>&) const override { return false; }
    void AddEmotesToRequest(int, const std::vector<EmoteData>&) override {}
    void AddChatListener(std::function<void(const StreamChatMessage&)>) override {}
    void JoinChannel(const std::string&) override {}
    void SetSubscribersOnly(bool) override {}
    void TryToJoinChannel() {}
    void AuthenticateNewUser() {}
    void DisconnectCurrentUser() {}
};

/// The scene's parent of the skin jails, as the jail service sees it (skins/jails/JailSpawner).
class IJailSpawner {
public:
    virtual ~IJailSpawner() = default;
    /// The jail's object for a cage id (its index among the spawner's cages); none for an id
    /// that has no cage.
    virtual Engine::SceneObject* JailObject(int id) const = 0;
};

/// The hanging cages that free figures wearing other players' skins: which cages are in use
/// (three places, each a cage id or -1), remembered in the main database across runs.
class ISkinJailService {
public:
    virtual ~ISkinJailService() = default;
    /// The scene's spawner registers itself here when it wakes.
    virtual void SetSpawner(IJailSpawner* /*spawner*/) {}
    /// A copy of the remembered places, in order (none without jails).
    virtual std::vector<int> Available() const { return {}; }
    /// Whether a place holds the id.
    virtual bool Contains(int /*id*/) const { return false; }
    /// The jail's place in the level (the origin for a jail the scene has not got).
    virtual Engine::Vec2 GetPosition(int /*id*/) const { return {}; }
    /// The jail stands in the level now (false for a jail the scene has not got).
    virtual bool IsSpawned(int /*id*/) const { return false; }
    /// Writes `newID` over the first place holding `oldID` and persists every database;
    /// std::invalid_argument "ID to replace (oldID) not found" when no place holds it.
    virtual void Replace(int /*oldID*/, int /*newID*/) {}
};

namespace SkinJailServiceUtils::Messages {
/// A jail appeared in the level.
struct E_OnJailSpawned {
    int id = -1;
};
/// A jail was opened (its prisoner freed).
struct E_OnJailOpened {
    int id = -1;
};
}  // namespace SkinJailServiceUtils::Messages

class DummySkinJailProvider : public ISkinJailService {};

/// The players statistic.
class IStatisticService {
public:
    virtual ~IStatisticService() = default;
    /// The share of all players (0 to 100) that unlocked at least `endingsUnlocked` endings.
    virtual float PlayersEndingsUnlockedPercentage(int endingsUnlocked) = 0;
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

/// No analytics: nothing is sent and every send is refused.
class DummyAnalyticsService : public IAnalyticsService {
public:
    bool SendEndingUnlockedEvent(const AE_EndingUnlocked&) override { return false; }
    bool SendFTUXEvent(const std::string&) override { return false; }
};

/// The steps of the first-time-user funnel.
PIXELRUN_ENUM(FTUXEventTypes, int,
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
)

/// What the funnel knows of this launch: not asked yet, asking the database, the first launch
/// (the funnel runs) or a later one (it does not).
PIXELRUN_ENUM(FTUXPlayerDataStates, int, Undefined = 0, RetrievingData = 1, FirstTime = 2, NotFirstTime = 3)

/// A first-time-user funnel step happened.
struct E_FTUX {
    FTUXEventTypes type = FTUXEventTypes::Undefined;
};

/// The card-game side campaign: one cinematic owed per killed developer (at most three), shown
/// while some developer is still alive.
class ICardGameCampaignService {
public:
    virtual ~ICardGameCampaignService() = default;
    /// The developer at the campaign's stored position in the slot's order of killed developers.
    virtual Developer FirstKilledDeveloper() const = 0;
    /// A cinematic is owed for the current run.
    virtual bool CinematicReady() const { return false; }
    /// A run starts: ready when a cinematic is owed and some developer lives.
    virtual void NotifyNewRun() {}
    /// The owed cinematic was played (or cut short by the shot).
    virtual void NotifyCinematicTriggered() {}
};

/// The null campaign: always Quessan, never ready.
class DummyCardGameCampaignProvider : public ICardGameCampaignService {
public:
    Developer FirstKilledDeveloper() const override { return Developer::Quessan; }
};

}  // namespace Brem::Services
