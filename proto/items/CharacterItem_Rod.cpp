/*
 * Makes a withdrawal start a delayed call by name, which then loads the fishing ending.
 */
#include "proto/items/CharacterItem_Rod.hpp"

#include "proto/endings/GameManager.hpp"

namespace Proto {

void CharacterItem_Rod::OnWithdraw() { Invoke("GoFishing", kFishingDelay); }

void CharacterItem_Rod::GoFishing() { GameManager::LoadEnding(EndingTypes::Fishing); }

}  // namespace Proto
