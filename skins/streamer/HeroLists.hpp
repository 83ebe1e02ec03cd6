#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "services/contracts/MenuServices.hpp"
#include "skins/streamer/RaffleModes.hpp"

namespace Brem {

/// One line of the donation ranking.
class RankElement : public Engine::Component {
public:
    Engine::Handle<Engine::TextLabel> positionText;
    Engine::Handle<Engine::TextLabel> donatorName;
    Engine::Handle<Engine::TextLabel> bitsAmount;

    /// Shows the donor. The name is shown as written, never as markup.
    void SetRank(const std::string& name, int amount);
    void SetActive(bool active);

    static void Describe(Engine::TypeBuilder<RankElement>& t) {
        t.Field("positionText", &RankElement::positionText)
            .Field("donatorName", &RankElement::donatorName)
            .Field("bitsAmount", &RankElement::bitsAmount);
    }

protected:
    void Awake() override { SetActive(false); }
};

/// A list of the raffle's interface: follows who joined and the raffle mode (shown only in the
/// modes it is for).
class AbstractHeroList : public Engine::Component {
public:
    virtual void OnRaffleModeChanged(Services::RaffleMode mode) = 0;
    virtual void OnNewHeroesJoined(const std::vector<std::string>& joinedHeroes) = 0;

protected:
    void Awake() override;
};

/// The first viewer who joined (the First mode).
class FirstHeroList : public AbstractHeroList {
public:
    Engine::Handle<Engine::TextLabel> newHeroText;

    void OnRaffleModeChanged(Services::RaffleMode mode) override;
    void OnNewHeroesJoined(const std::vector<std::string>& joinedHeroes) override;

    static void Describe(Engine::TypeBuilder<FirstHeroList>& t) { t.Field("newHeroText", &FirstHeroList::newHeroText); }
};

/// How many joined and who (every mode but First).
class StandardHeroList : public AbstractHeroList {
public:
    Engine::Handle<Engine::TextLabel> counter;
    Engine::Handle<Engine::TextLabel> participantsText;

    void OnRaffleModeChanged(Services::RaffleMode mode) override;
    void OnNewHeroesJoined(const std::vector<std::string>& joinedHeroes) override;

    static void Describe(Engine::TypeBuilder<StandardHeroList>& t) {
        t.Field("counter", &StandardHeroList::counter).Field("participantsText", &StandardHeroList::participantsText);
    }
};

/// The donation ranking (the Currency mode).
class BitsRank : public AbstractHeroList {
public:
    Engine::Handle<Engine::SceneObject> placeholder;
    std::vector<Engine::Handle<RankElement>> ranking;

    void OnRaffleModeChanged(Services::RaffleMode mode) override;
    void OnNewHeroesJoined(const std::vector<std::string>&) override {}
    void OnRankChanged(const std::vector<BitsDonated>& sortedDonators);

    static void Describe(Engine::TypeBuilder<BitsRank>& t) {
        t.Field("placeholder", &BitsRank::placeholder).Field("ranking", &BitsRank::ranking);
    }

protected:
    void Awake() override;
};

}  // namespace Brem
