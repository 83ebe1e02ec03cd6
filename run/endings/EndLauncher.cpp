/*
 * Launches an ending, either at once or when an attached cinematic reports its end. Both routes
 * meet in RunEnding, which can block the hero before passing the ending and delay to the director.
 */
#include "run/endings/EndLauncher.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "run/endings/IEndingCinematic.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/EnumUtils.hpp"

namespace Brem {

void EndLauncher::Awake() {
    cinematicManager_ = GetComponentInChildren<IEndingCinematic>();
    // The interface pointer alone cannot tell whether its object still exists, so the cast finds
    // the component for a handle to track. With no cinematic the cast gives null.
    cinematicHost_ = Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(cinematicManager_));
    if (ending == EndingTypes::None) Engine::Console::Warning("Ending is not set for end trigger: " + Owner().Name());
}

bool EndLauncher::IsUnlocked() const { return Core::Get<Services::IProgressionService>()->IsEndingUnlocked(ending); }

IEndingCinematic* EndLauncher::Cinematic() const { return cinematicHost_.Get() ? cinematicManager_ : nullptr; }

void EndLauncher::LaunchEnding() {
    IEndingCinematic* cinematic = Cinematic();
    if (!cinematic) {
        RunEnding();
        return;
    }
    Engine::Console::Info("Running cinematic ending: " + EnumUtils<EndingTypes>::ToString(ending));
    // The launcher may be gone by the time the cinematic ends (a scene change).
    Engine::Handle<EndLauncher> self(this);
    cinematic->PlayCinematic([self] {
        if (EndLauncher* launcher = self.Get()) launcher->RunEnding();
    });
}

void EndLauncher::RunEnding() {
    if (blockInput)
        if (Hero* hero = Hero::Instance()) hero->SetInputState(HeroInputState::Blocked);
    // Zero counts as an override: 0 stays 0, 2 stays 2, and -1 becomes 0.5.
    GameplayDirector::LoadEnding(ending, overrideDelay >= 0 ? overrideDelay : 0.5f);
}

}  // namespace Brem
