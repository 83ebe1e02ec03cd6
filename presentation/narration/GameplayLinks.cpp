#include "presentation/narration/GameplayLinks.hpp"

namespace Brem::GameplayLinks {

void SetHeroInputEnabled(bool) {}

bool HeroJumpDown() { return false; }

void DisablePause(bool) {}

void SetLetterbox(bool) {}

}  // namespace Brem::GameplayLinks
