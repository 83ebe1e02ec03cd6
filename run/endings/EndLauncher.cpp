#include "run/endings/EndLauncher.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

void EndLauncher::Awake() {
    if (ending == EndingTypes::None) Engine::Console::Warning("Ending is not set for end trigger: " + Owner().Name());
}

bool EndLauncher::IsUnlocked() const { return Core::Get<Services::IProgressionService>()->IsEndingUnlocked(ending); }

void EndLauncher::LaunchEnding() { RunEnding(); }

void EndLauncher::RunEnding() {
    if (blockInput)
        if (Hero* hero = Hero::Instance()) hero->SetInputState(HeroInputState::Blocked);
    GameplayDirector::LoadEnding(ending, overrideDelay >= 0 ? overrideDelay : 0.5f);
}

}  // namespace Brem
