#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

namespace Services {
class ILocalizationService;
}

/// How much a balloon message matters: a message never replaces a more important one that shows.
PIXELRUN_ENUM(ChatImportances, int, Undefined = 0, Signpost = 1, NPC = 2, ChatHero = 3, BackdoorMaster = 4)

/// A message's identity: 128 random bits.
struct ChatGuid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static ChatGuid NewGuid();
    bool operator==(const ChatGuid&) const = default;
    std::size_t Hash() const;
};

/// One message of the speech balloon: who says it, what, how important it is and how long it
/// must stay readable. A message that starts with "Key://" is a localization term, translated
/// each time it is read (so a language change shows the new language).
class ChatData : public Services::ITwitchChat {
public:
    static constexpr std::string_view KeyPrefix = "Key://";

    ChatData(Engine::SceneObject* requester, std::string message, bool hideAutomatically);
    ~ChatData() override = default;

    /// Hide after the reading time without being asked.
    bool hideAutomatically = false;
    ChatImportances importance = ChatImportances::Undefined;
    /// Run by the balloon before it reads the message again after a language change.
    std::function<void()> onLocalizeEvent;

    const ChatGuid& Guid() const { return guid_; }
    Engine::SceneObject* Requester() const { return requester_.Get(); }
    /// Seconds the message must stay readable.
    virtual float TimeReading() const = 0;
    /// The text shown: the translation of a term message, else the stored message.
    virtual std::string Message() const;
    virtual void SetMessage(std::string value) { message_ = std::move(value); }
    /// The stored message, as given.
    const std::string& StoredMessage() const { return message_; }

    bool IsTwitchMessage() const override { return false; }
    /// Only messages of the streaming chat have one.
    const Services::StreamChatMessage& GetMessage() const override;

    /// The same message: the same identity.
    bool Equals(const ChatData* other) const { return other && other->guid_ == guid_; }
    std::size_t HashCode() const;

private:
    ChatGuid guid_;
    Engine::Handle<Engine::SceneObject> requester_;
    std::string message_;
    std::shared_ptr<Services::ILocalizationService> localization_;
};

/// A message without a reading time: it may hide as soon as it is asked to.
class WithoutTimeReadingChatData : public ChatData {
public:
    WithoutTimeReadingChatData() : ChatData(nullptr, {}, false) {}
    WithoutTimeReadingChatData(Engine::SceneObject* requester, std::string message, bool hideAutomatically)
        : ChatData(requester, std::move(message), hideAutomatically) {}
    float TimeReading() const override { return 0; }
};

/// A message that stays a given time.
class TimedChatData : public ChatData {
public:
    TimedChatData(Engine::SceneObject* requester, float time, std::string message, bool hideAutomatically)
        : ChatData(requester, std::move(message), hideAutomatically), time_(time) {}
    float TimeReading() const override { return time_; }

private:
    float time_;
};

/// A message that stays a minimum time plus a time per character of the stored message (for a
/// term message, the characters of the prefix and the term).
class LinearCalulatedTimeReadingChatData : public ChatData {
public:
    LinearCalulatedTimeReadingChatData(Engine::SceneObject* requester, std::string message, float minDisplayTime,
                                       float readingTimeFactor, bool hideAutomatically, ChatImportances importance);
    float TimeReading() const override;

private:
    float minDisplayTime_;
    float readingTimeFactor_;
};

}  // namespace Brem
