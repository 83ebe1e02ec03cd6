#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Brem {

/// One donor of the channel's currency and how much they gave. Ordered by amount, larger first;
/// equal when both the name and the amount are.
struct BitsDonated {
    std::string username;
    int amount = 0;

    /// Negative when this one comes first (it gave more), 0 for equal amounts.
    int CompareTo(const BitsDonated& other) const { return other.amount < amount ? -1 : (other.amount > amount ? 1 : 0); }
    bool operator==(const BitsDonated&) const = default;
};

/// How a raffle picks its winner among the names of its participants.
class IRaffleMode {
public:
    virtual ~IRaffleMode() = default;

    /// The winner's name, or none.
    template <class T>
    std::optional<std::string> Pick(const std::vector<T>& participants, const std::function<std::string(const T&)>& toString) {
        std::vector<std::string> names;
        names.reserve(participants.size());
        for (const T& p : participants) names.push_back(toString(p));
        return PickName(names);
    }

protected:
    virtual std::optional<std::string> PickName(const std::vector<std::string>& names) = 0;
};

/// Anyone, each with the same chance.
class RandomRaffleMode : public IRaffleMode {
public:
    RandomRaffleMode();
    explicit RandomRaffleMode(std::uint32_t seed) : random_(seed) {}

protected:
    std::optional<std::string> PickName(const std::vector<std::string>& names) override;

private:
    std::mt19937 random_;
};

/// The first to join.
class FirstRaffleMode : public IRaffleMode {
protected:
    std::optional<std::string> PickName(const std::vector<std::string>& names) override;
};

/// The top donor (who leaves the ranking); with no donors, anyone at random. Donations arrive as
/// E_OnBitsReceived, heard on the per-frame registry's object, and each change of the ranking is
/// announced as E_UpdateRankDonators.
class CurrencyRaffleMode : public IRaffleMode {
public:
    CurrencyRaffleMode();
    explicit CurrencyRaffleMode(std::uint32_t seed);

    /// Adds a donation to the donor's entry (a new one for a new donor) and sorts the ranking.
    void OnBitsReceived(const std::string& username, int bitsUsed);
    const std::vector<BitsDonated>& Ranking() const { return ranking_; }

protected:
    std::optional<std::string> PickName(const std::vector<std::string>& names) override;

private:
    void Listen();
    void Announce();

    std::vector<BitsDonated> ranking_;
    RandomRaffleMode random_;
};

}  // namespace Brem
