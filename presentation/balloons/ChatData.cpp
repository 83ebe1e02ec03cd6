/*
 * Gives each balloon message a random identity at construction and works out its text and reading
 * time on demand. The localization service is fetched once per message and consulted only for
 * stored text that begins with the key prefix.
 */
#include "presentation/balloons/ChatData.hpp"

#include <functional>
#include <random>
#include <stdexcept>

#include "engine/Repeatable.hpp"
#include "engine/text/Utf16.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

ChatGuid ChatGuid::NewGuid() {
    // Shared by all calls, so successive identities continue one sequence from a single seed.
    static std::mt19937_64 generator{Engine::Repeatable::Seed()};
    return {generator(), generator()};
}

// Multiplying one half first keeps identities with equal halves from all hashing alike, as a plain
// xor would.
std::size_t ChatGuid::Hash() const { return std::hash<std::uint64_t>{}(high ^ (low * 0x9E3779B97F4A7C15ull)); }

ChatData::ChatData(Engine::SceneObject* requester, std::string message, bool hide)
    : hideAutomatically(hide),
      guid_(ChatGuid::NewGuid()),
      requester_(requester),
      message_(std::move(message)),
      localization_(Core::Get<Services::ILocalizationService>()) {}

std::string ChatData::Message() const {
    if (message_.starts_with(KeyPrefix)) return localization_->GetLocalizedString(message_.substr(KeyPrefix.size()));
    return message_;
}

const Services::StreamChatMessage& ChatData::GetMessage() const {
    throw std::logic_error("This is not a Twitch chat data");
}

std::size_t ChatData::HashCode() const { return guid_.Hash() - 737073652u; }

LinearCalulatedTimeReadingChatData::LinearCalulatedTimeReadingChatData(Engine::SceneObject* requester,
                                                                       std::string message, float minDisplayTime,
                                                                       float readingTimeFactor, bool hideAutomatically,
                                                                       ChatImportances level)
    : ChatData(requester, std::move(message), hideAutomatically),
      minDisplayTime_(minDisplayTime),
      readingTimeFactor_(readingTimeFactor) {
    // Assigned here because a base class member cannot stand in this initializer list.
    importance = level;
}

float LinearCalulatedTimeReadingChatData::TimeReading() const {
    // Counts UTF-16 units, so an emoji outside the basic plane counts as two. With factor 0.05 and
    // minimum 1, 40 units give 3 seconds.
    const auto characters = static_cast<float>(Engine::ToUtf16(StoredMessage()).size());
    return readingTimeFactor_ * characters + minDisplayTime_;
}

}  // namespace Brem
