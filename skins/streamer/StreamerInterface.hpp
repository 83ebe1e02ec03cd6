#pragma once
// The streamer mode's interface pieces around the streaming-chat service.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/text/TextSpriteAsset.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "skins/streamer/RaffleParticipants.hpp"

namespace Brem {

/// Moves and sizes its element between the normal layout and the streamer-mode one.
class StreamerModeUISwitcher : public Engine::Component {
public:
    Engine::Vec2 normalModePosition;
    Engine::Vec2 streamerModePosition;
    Engine::Vec2 normalModeRect;
    Engine::Vec2 streamerModeRect;

    /// The streamer layout (true) or the normal one.
    void SwitchToStreamerMode(bool enabled);
    /// Keeps the element's current place and size as the streamer layout.
    void SetStreamerModePosition();
    /// Keeps the element's current place and size as the normal layout.
    void SetNormalPosition();

    static void Describe(Engine::TypeBuilder<StreamerModeUISwitcher>& t);

protected:
    void Awake() override;
    void Start() override;
};

/// Holds while the streamer layout is asked for and streamer mode is on.
class StreammerModeRequirement : public ITriggerRequirement {
public:
    bool CheckRequirement() override;
    void Log(bool) override {}
};

/// Hands its emote pictures to the streamer service when it wakes.
class EmoteSpriteAssetCatcher : public Engine::Component {
public:
    std::shared_ptr<Engine::TextSpriteAsset> emoteSpriteAssetBase;

    static void Describe(Engine::TypeBuilder<EmoteSpriteAssetCatcher>& t) {
        t.Field("emoteSpriteAssetBase", &EmoteSpriteAssetCatcher::emoteSpriteAssetBase);
    }

protected:
    void Awake() override;
};

/// A rich-text label for chat messages with emotes; it takes the streamer service's emote
/// pictures when it wakes.
class TwitchEmoteText : public Engine::TextLabel {
public:
    static constexpr const char* RICH_TEXT_SPRITE = "<sprite name=\"{0}\">";
    static constexpr const char* RICH_TEXT_SPACE = "<space=28px>";

    std::shared_ptr<Engine::TextSpriteAsset> spriteAsset;
    std::string currentUser;
    std::string lastText;
    int lastRequestID = -1;

    static void Describe(Engine::TypeBuilder<TwitchEmoteText>&) {}

protected:
    void Awake() override;

private:
    std::ostringstream builder_;
};

/// A speech-balloon message that carries a chat message: its text is the chat message's, and
/// so is its reading time.
class LinearCalulatedTimeReadingChatDataWithEmotes : public LinearCalulatedTimeReadingChatData {
public:
    LinearCalulatedTimeReadingChatDataWithEmotes(Engine::SceneObject* requester, Services::StreamChatMessage msg,
                                                 float minDisplayTime, float readingTimeFactor, bool hideAutomatically,
                                                 ChatImportances importance);

    bool IsTwitchMessage() const override { return true; }
    const Services::StreamChatMessage& GetMessage() const override { return msg_; }

private:
    Services::StreamChatMessage msg_;
};

/// The raffle screen's configuration.
class TwitchRaffleController : public Engine::Component {
public:
    static TwitchRaffleController* instance();

    RaffleParticipants participants;
    Engine::Handle<Engine::SceneObject> participantsCanvas;
    Engine::Handle<Engine::SceneObject> participantsText;
    Engine::Handle<Engine::SceneObject> narrationText;
    Engine::Handle<Engine::SceneObject> joinedParticipants;
    std::vector<Engine::Handle<Engine::SceneObject>> deactivatedOnDisabled;
    bool debugJoinByTyping = false;

    static void Describe(Engine::TypeBuilder<TwitchRaffleController>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// Which channel master may command which target.
struct BackdoorEntry {
    std::string target;
    std::string master;
    static void Describe(Engine::TypeBuilder<BackdoorEntry>& t) {
        t.Field("target", &BackdoorEntry::target).Field("master", &BackdoorEntry::master);
    }
};

struct BackdoorMasterData {
    std::vector<BackdoorEntry> targetList;
    static void Describe(Engine::TypeBuilder<BackdoorMasterData>& t) {
        t.Field("targetList", &BackdoorMasterData::targetList);
    }
};

/// A chat command: its names, whether it needs a listed master, whether only developers may use it.
struct DevCommand {
    bool requiresBackdoor = true;
    std::vector<std::string> commandAliases;
    std::function<void(const std::string&)> commandAction;
    bool onlyDevs = false;

    /// The first alias ("" without one).
    std::string commandName() const { return commandAliases.empty() ? std::string() : commandAliases.front(); }

    static void Describe(Engine::TypeBuilder<DevCommand>& t) {
        t.Field("requiresBackdoor", &DevCommand::requiresBackdoor)
            .Field("commandAliases", &DevCommand::commandAliases)
            .Field("onlyDevs", &DevCommand::onlyDevs);
    }
};

/// The configuration of chat commands from listed channel masters. It is data only: nothing
/// fetches the list of masters and no chat text runs a command.
class DidoVuzuzeBackdoor : public Engine::Component {
public:
    /// Where a list of masters would be found (a setting).
    std::string masterListURL;
    std::string masterChannelName;
    std::vector<Engine::Handle<Engine::SceneObject>> npcList;
    std::vector<DevCommand> devCommands;
    BackdoorMasterData masterData;

    static void Describe(Engine::TypeBuilder<DidoVuzuzeBackdoor>& t) {
        t.Field("masterListURL", &DidoVuzuzeBackdoor::masterListURL)
            .Field("masterChannelName", &DidoVuzuzeBackdoor::masterChannelName)
            .Field("npcList", &DidoVuzuzeBackdoor::npcList)
            .Field("devCommands", &DidoVuzuzeBackdoor::devCommands)
            .Field("masterData", &DidoVuzuzeBackdoor::masterData);
    }
};

}  // namespace Brem
