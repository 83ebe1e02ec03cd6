#pragma once
#include <cstdint>
#include <random>

#include "services/contracts/PlatformServices.hpp"

namespace Brem {

/// A players statistic without players behind it: a share that falls with every ending,
/// 0.972 to the power of the endings, with half a percent of noise either way.
class SimulatedStatisticProvider : public Services::IStatisticService {
public:
    SimulatedStatisticProvider();
    /// A fixed random sequence (tests).
    explicit SimulatedStatisticProvider(std::uint32_t seed) : random_(seed) {}

    float PlayersEndingsUnlockedPercentage(int endingsUnlocked) override;

private:
    std::mt19937 random_;
};

}  // namespace Brem
