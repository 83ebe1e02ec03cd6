/*
 * Loads the chosen ending on a hug; with None nothing happens.
 */
#include "world/characters/HuggableMinion.hpp"

#include "run/gameplay/GameplayDirector.hpp"

namespace Brem {

void HuggableMinion::Hug() {
    if (hugEndingType != EndingTypes::None) GameplayDirector::LoadEnding(hugEndingType, 0);
}

}  // namespace Brem
