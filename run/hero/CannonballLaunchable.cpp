/*
 * Blocks the hero's input, and does nothing when no hero exists.
 */
#include "run/hero/CannonballLaunchable.hpp"

#include "run/hero/Hero.hpp"

namespace Brem {

void CannonballLaunchable::HideReal() {
    if (Hero* hero = Hero::Instance()) hero->SetInputState(HeroInputState::Blocked);
}

}  // namespace Brem
