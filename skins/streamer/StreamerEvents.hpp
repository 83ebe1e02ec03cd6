#pragma once
// The raffle's records of the event bus.

#include <vector>

#include "services/contracts/MenuServices.hpp"
#include "skins/streamer/RaffleModes.hpp"

namespace Brem {

struct E_RaffleModeChanged {
    Services::RaffleMode mode = Services::RaffleMode::Random;
};

/// The donation ranking after a change, larger amounts first.
struct E_UpdateRankDonators {
    std::vector<BitsDonated> sortedDonators;
};

}  // namespace Brem
