/*
 * Puts the raffle's joined names and donors on labels, driven by bus events. Each list subscribes
 * when it wakes, then shows or hides its own scene object by the raffle mode: in Currency mode
 * both the standard list and the ranking show, while First leaves only the first-hero list. The
 * ranking also listens for sorted donors and passes them to its rows by index, so the order is
 * decided by the sender.
 */
#include "skins/streamer/HeroLists.hpp"

#include "engine/SceneObject.hpp"
#include "engine/text/RichText.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "skins/streamer/StreamerEvents.hpp"

namespace Brem {

using Services::RaffleMode;

void RankElement::SetRank(const std::string& name, int amount) {
    if (Engine::TextLabel* label = donatorName.Get()) label->SetText(Engine::EscapeRichText(name));
    if (Engine::TextLabel* label = bitsAmount.Get()) label->SetText(std::to_string(amount));
    SetActive(true);
}

void RankElement::SetActive(bool active) { Owner().SetActive(active); }

void AbstractHeroList::Awake() {
    Services::Events::Subscribe<Services::E_UpdateJoinedHeroes>(
        &Owner(), [this](const Services::E_UpdateJoinedHeroes& e) { OnNewHeroesJoined(e.joinedHeroes); });
    Services::Events::Subscribe<E_RaffleModeChanged>(&Owner(),
                                                     [this](const E_RaffleModeChanged& e) { OnRaffleModeChanged(e.mode); });
    // The event tells only of changes, so the mode already in force is applied once here. The call
    // is virtual and reaches the concrete list's own rule.
    OnRaffleModeChanged(Core::Get<Services::IStreamerService>()->GetRaffleMode());
}

void FirstHeroList::OnRaffleModeChanged(RaffleMode mode) { Owner().SetActive(mode == RaffleMode::First); }

void FirstHeroList::OnNewHeroesJoined(const std::vector<std::string>& joinedHeroes) {
    // An empty list of names clears the label, so an earlier first hero does not linger.
    if (Engine::TextLabel* label = newHeroText.Get())
        label->SetText(joinedHeroes.empty() ? std::string() : Engine::EscapeRichText(joinedHeroes.front()));
}

void StandardHeroList::OnRaffleModeChanged(RaffleMode mode) { Owner().SetActive(mode != RaffleMode::First); }

void StandardHeroList::OnNewHeroesJoined(const std::vector<std::string>& joinedHeroes) {
    if (Engine::TextLabel* label = counter.Get()) label->SetText(std::to_string(joinedHeroes.size()));
    std::string names;
    for (size_t i = 0; i < joinedHeroes.size(); ++i) {
        if (i > 0) names += ", ";
        names += Engine::EscapeRichText(joinedHeroes[i]);
    }
    if (Engine::TextLabel* label = participantsText.Get()) label->SetText(names);
}

void BitsRank::Awake() {
    // The base must run too: it makes the joined and mode subscriptions and sets the first
    // visibility.
    AbstractHeroList::Awake();
    Services::Events::Subscribe<E_UpdateRankDonators>(
        &Owner(), [this](const E_UpdateRankDonators& e) { OnRankChanged(e.sortedDonators); });
}

void BitsRank::OnRaffleModeChanged(RaffleMode mode) { Owner().SetActive(mode == RaffleMode::Currency); }

void BitsRank::OnRankChanged(const std::vector<BitsDonated>& sortedDonators) {
    if (Engine::SceneObject* p = placeholder.Get()) p->SetActive(sortedDonators.empty());
    // Walks the rows, not the donors: with five rows and two donors, rows 0 and 1 are filled and 2
    // to 4 hidden; with seven donors, the last two get no row.
    for (size_t i = 0; i < ranking.size(); ++i) {
        RankElement* element = ranking[i].Get();
        if (!element) continue;
        if (i < sortedDonators.size()) element->SetRank(sortedDonators[i].username, sortedDonators[i].amount);
        else element->SetActive(false);
    }
}

}  // namespace Brem
