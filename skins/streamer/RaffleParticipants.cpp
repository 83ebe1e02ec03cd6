/*
 * Keeps the entrants of a raffle and its past winners, draws a winner and prepares the names for
 * display. A draw asks the streamer service for the repeat setting and the mode, filters the
 * entrants and hands them to the matching pick mode. Winners are remembered by user name but stay
 * among the entrants, so they drop out of later draws when repeats are off and turn to the
 * disabled colour in the list. Init must fill the pick modes before a draw can succeed.
 */
#include "skins/streamer/RaffleParticipants.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/text/RichText.hpp"
#include "services/container/Core.hpp"

namespace Brem {

using Services::RaffleMode;
using Services::StreamChatMessage;

namespace {

// A colour the chat may give: "#" and 3, 6 or 8 hexadecimal digits, or a plain colour name.
bool IsColourCode(const std::string& colour) {
    if (colour.size() > 1 && colour[0] == '#') {
        const size_t digits = colour.size() - 1;
        if (digits != 3 && digits != 6 && digits != 8) return false;
        // The cast matters: isxdigit is undefined for negative values, which a plain char may hold
        // for non-ASCII chat text.
        return std::all_of(colour.begin() + 1, colour.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    }
    static constexpr const char* names[] = {"black", "blue", "green", "orange", "purple", "red", "white", "yellow"};
    // The match is exact and case-sensitive: "red" passes, "Red" does not.
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return colour == n; });
}

std::string HexRgb(const Engine::Color& c) {
    // Clamping keeps each channel within two hexadecimal digits. A channel of 0.5 gives 127.5,
    // rounded to 128, so the default disabled colour becomes "808080".
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Six digits and the terminating zero need seven characters, so eight are enough.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

}  // namespace

void RaffleParticipants::Init() {
    pickModes = {{RaffleMode::Random, std::make_shared<RandomRaffleMode>()},
                 {RaffleMode::First, std::make_shared<FirstRaffleMode>()},
                 {RaffleMode::Currency, std::make_shared<CurrencyRaffleMode>()}};
}

Services::IStreamerService& RaffleParticipants::Streamer() {
    // Looked up on first use and then kept; a service set beforehand through SetStreamer takes
    // precedence.
    if (!streamer_) streamer_ = Core::Get<Services::IStreamerService>();
    return *streamer_;
}

bool RaffleParticipants::IncludePreviousWinners() { return Streamer().heroRepeat(); }

bool RaffleParticipants::TryAdd(const StreamChatMessage& msg) {
    // The user name alone is the key: a second message from the same user is refused and the first
    // one stays.
    if (IndexOf(msg.userName) >= 0) return false;
    participants.push_back(msg);
    return true;
}

bool RaffleParticipants::TryRemove(const std::string& userName) {
    const int at = IndexOf(userName);
    if (at < 0) return false;
    participants.erase(participants.begin() + at);
    return true;
}

int RaffleParticipants::IndexOf(const std::string& userName) const {
    for (size_t i = 0; i < participants.size(); ++i)
        if (participants[i].userName == userName) return static_cast<int>(i);
    return -1;
}

bool RaffleParticipants::CouldParticipate(const StreamChatMessage& msg) const {
    return previousWinners.count(msg.userName) == 0;
}

std::vector<StreamChatMessage> RaffleParticipants::GetNonWinners() const {
    std::vector<StreamChatMessage> out;
    for (const StreamChatMessage& p : participants)
        if (CouldParticipate(p)) out.push_back(p);
    return out;
}

std::vector<StreamChatMessage> RaffleParticipants::GetValidParticipants() {
    return IncludePreviousWinners() ? participants : GetNonWinners();
}

bool RaffleParticipants::TryPickOne(std::optional<std::string>& winner) {
    winner.reset();
    const std::vector<StreamChatMessage> valid = GetValidParticipants();
    const RaffleMode mode = Streamer().GetRaffleMode();
    // Currency goes ahead even with no valid entrant, because its winner comes from the donation
    // ranking and needs no names while that has donors.
    if (!valid.empty() || mode == RaffleMode::Currency) {
        auto found = pickModes.find(mode);
        if (found != pickModes.end() && found->second) {
            winner = found->second->Pick<StreamChatMessage>(valid,
                                                            [](const StreamChatMessage& m) { return m.userName; });
            if (winner) {
                // A set, so a repeated winner is stored once. This entry is what CouldParticipate
                // checks from now on.
                previousWinners.insert(*winner);
                return true;
            }
        }
    }
    winner.reset();
    return false;
}

std::vector<std::string> RaffleParticipants::ColouredNames() const {
    std::vector<std::string> out;
    out.reserve(participants.size());
    for (const StreamChatMessage& p : participants) {
        const std::string name = Engine::EscapeRichText(p.userName);
        // Tested before the chat colour, so a past winner's own colour never hides that they have
        // won.
        if (!CouldParticipate(p)) out.push_back("<color=#" + HexRgb(disabledColor) + ">" + name + "</color>");
        else if (!p.userNameColor.empty() && IsColourCode(p.userNameColor))
            out.push_back("<color=" + p.userNameColor + ">" + name + "</color>");
        else out.push_back(name);
    }
    return out;
}

}  // namespace Brem
