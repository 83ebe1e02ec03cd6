/*
 * Picks a raffle winner from a list of names, at random, by joining order or by donations. The
 * donation mode gathers bits per user from bus events or direct calls, keeps its ranking sorted
 * after each one and announces a copy of it. A pick there takes the front entry out, so the next
 * pick goes to the next donor.
 */
#include "skins/streamer/RaffleModes.hpp"

#include <algorithm>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "skins/streamer/StreamerEvents.hpp"

namespace Brem {

RandomRaffleMode::RandomRaffleMode() : random_(Engine::Repeatable::Seed()) {}

std::optional<std::string> RandomRaffleMode::PickName(const std::vector<std::string>& names) {
    if (names.empty()) return std::nullopt;
    // Both bounds are inclusive, hence size minus one; the empty check above keeps that from
    // wrapping round to a huge index.
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    return names[pick(random_)];
}

std::optional<std::string> FirstRaffleMode::PickName(const std::vector<std::string>& names) {
    if (names.empty()) return std::nullopt;
    return names.front();
}

CurrencyRaffleMode::CurrencyRaffleMode() { Listen(); }

CurrencyRaffleMode::CurrencyRaffleMode(std::uint32_t seed) : random_(seed) { Listen(); }

void CurrencyRaffleMode::Listen() {
    // Heard on the object kept across scene loads; without one (or without a bus) the donations
    // are fed by OnBitsReceived alone.
    GlobalUpdate* global = GlobalUpdate::Instance();
    if (!global) return;
    Services::Events::Subscribe<Services::E_OnBitsReceived>(
        &global->Owner(), [this](const Services::E_OnBitsReceived& e) { OnBitsReceived(e.username, e.bitsUsed); });
}

void CurrencyRaffleMode::OnBitsReceived(const std::string& username, int bitsUsed) {
    auto found = std::find_if(ranking_.begin(), ranking_.end(),
                              [&](const BitsDonated& d) { return d.username == username; });
    if (found != ranking_.end()) found->amount += bitsUsed;
    else ranking_.push_back({username, bitsUsed});
    // Stable, so equal amounts keep their present order: with A at 50 and B at 30, B giving 20
    // more makes a tie at 50 and A stays first.
    std::stable_sort(ranking_.begin(), ranking_.end(),
                     [](const BitsDonated& a, const BitsDonated& b) { return a.CompareTo(b) < 0; });
    Announce();
}

std::optional<std::string> CurrencyRaffleMode::PickName(const std::vector<std::string>& names) {
    // The names matter only while nobody has donated. The random mode's PickName is protected, so
    // it is reached through the public Pick with a function that returns each name unchanged.
    if (ranking_.empty()) return random_.Pick<std::string>(names, [](const std::string& n) { return n; });
    // Copied before the erase, which destroys or overwrites the entry it comes from.
    std::string top = ranking_.front().username;
    ranking_.erase(ranking_.begin());
    Announce();
    return top;
}

void CurrencyRaffleMode::Announce() {
    Services::Events::Trigger<E_UpdateRankDonators>({ranking_});
}

}  // namespace Brem
