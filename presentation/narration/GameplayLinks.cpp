#include "presentation/narration/GameplayLinks.hpp"

namespace Brem::GameplayLinks {

bool IsHero(const Engine::SceneObject&) { return false; }

void SetHeroInputEnabled(bool) {}

bool HeroJumpDown() { return false; }

void DisablePause(bool) {}

void SetLetterbox(bool) {}

}  // namespace Brem::GameplayLinks
