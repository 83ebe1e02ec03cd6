#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "skins/streamer/RaffleModes.hpp"

namespace Brem {

/// The viewers who joined a raffle (one entry per user, in joining order), those who already
/// won, and the pick modes. What the streamer service says (winners may repeat, the raffle
/// mode) is asked at each raffle.
class RaffleParticipants {
public:
    std::set<std::string> previousWinners;
    std::vector<Services::StreamChatMessage> participants;
    std::map<Services::RaffleMode, std::shared_ptr<IRaffleMode>> pickModes;
    /// The colour of names that may not win again.
    Engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};

    /// Makes the three pick modes.
    void Init();
    /// The streamer service to ask (the registered one when none is set).
    void SetStreamer(std::shared_ptr<Services::IStreamerService> streamer) { streamer_ = std::move(streamer); }

    bool IncludePreviousWinners();
    /// False when the user is in already.
    bool TryAdd(const Services::StreamChatMessage& msg);
    bool TryRemove(const std::string& userName);
    int IndexOf(const std::string& userName) const;
    void Clear() { participants.clear(); }
    void ClearPreviousWinners() { previousWinners.clear(); }
    bool CouldParticipate(const Services::StreamChatMessage& msg) const;
    std::vector<Services::StreamChatMessage> GetValidParticipants();
    std::vector<Services::StreamChatMessage> GetNonWinners() const;
    /// Holds a raffle in the service's mode; the winner joins the previous winners. False (and
    /// no winner) when nobody could be picked.
    bool TryPickOne(std::optional<std::string>& winner);
    /// One rich-text name per participant, in order: earlier winners in the disabled colour,
    /// the others in their chat colour when it is a colour. Names and colours from the chat are
    /// never read as markup.
    std::vector<std::string> ColouredNames() const;

private:
    Services::IStreamerService& Streamer();

    std::shared_ptr<Services::IStreamerService> streamer_;
};

}  // namespace Brem
