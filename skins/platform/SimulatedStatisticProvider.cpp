/*
 * Computes a made-up percentage of players from the number of endings unlocked.
 */
#include "skins/platform/SimulatedStatisticProvider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Repeatable.hpp"

namespace Brem {

SimulatedStatisticProvider::SimulatedStatisticProvider() : random_(Engine::Repeatable::Seed()) {}

float SimulatedStatisticProvider::PlayersEndingsUnlockedPercentage(int endingsUnlocked) {
    const float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
    // Ten endings give about 0.753, so 74.9 to 75.7 percent with noise; at zero endings the noise
    // can pass 100, hence the clamp.
    const double share = std::pow(0.972, static_cast<double>(endingsUnlocked)) * (1.0 + (u - 0.5) * 0.01);
    return static_cast<float>(std::clamp(share, 0.0, 1.0) * 100.0);
}

}  // namespace Brem
