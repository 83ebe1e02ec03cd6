#pragma once
#include "proto/items/CharacterItem.hpp"

namespace Proto {

/// The rod: gaining it is the end of the game. Gaining an item withdraws it, and a withdrawn rod
/// goes fishing a second later.
class CharacterItem_Rod : public CharacterItem {
public:
    static constexpr float kFishingDelay = 1.0f;

    void GoFishing();

protected:
    void OnWithdraw() override;
};

}  // namespace Proto
