#include "run/endings/EndingProvider.hpp"

#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using namespace Services;

namespace {

// The items the hero carries as the run ends, for the analytics.
int CarriedItemsCount() {
    const Hero* hero = Hero::Instance();
    return hero ? hero->CurrentItemCount() : 0;
}

}  // namespace

void EndingProvider::FinalizeRun(float runTime, EndingCinematicConfiguration configuration, bool useTransition) {
    const EndingTypes ending = configuration.ending;
    Events::Trigger<E_EndingTriggered>(E_EndingTriggered{ending});
    Events::Trigger<E_FTUX>(E_FTUX{FTUXEventTypes::EndingReached});

    // Decided before the unlock below, which only comes once the screen is closed.
    std::shared_ptr<IProgressionService> progression = Core::Get<IProgressionService>();
    if (!progression->IsEndingUnlocked(ending)) {
        AE_EndingUnlocked record;
        record.endingType = ending;
        record.endingsUnlocked = progression->UnlockedEndingsCount() + 1;
        record.itemsObtained = CarriedItemsCount();
        record.playingTime = runTime;
        Core::Get<IAnalyticsService>()->SendEndingUnlockedEvent(record);
    }

    LoadEnding(configuration, useTransition, [ending] {
        Core::Get<IProgressionService>()->UnlockEnding(ending);
        Core::Get<ISceneService>()->GoToEnding();
    });
}

void EndingProvider::LoadEnding(EndingCinematicConfiguration configuration, bool useTransition,
                                std::function<void()> onTransitionEnded) {
    // Only an ending reached again in a run counts as already unlocked; a replay from the
    // gallery does not.
    const SceneData current = Core::Get<ISceneService>()->CurrentScene();
    Core::Get<ISessionService>()->LastEndingViewedIsUnlocked(
        configuration.skippable && current.HasSame(SceneTypes::Gameplay, SceneFamilies::Main));
    configuration.timeScale = Core::Get<ISlotOptionsService>()->TextSpeedScale();
    cinematicConfiguration_ = std::make_shared<EndingCinematicConfiguration>(configuration);

    if (!onTransitionEnded) onTransitionEnded = [] { Core::Get<ISceneService>()->GoToEnding(); };
    if (useTransition) {
        // Blocked: the camera ignores every later close request of this scene.
        Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{std::move(onTransitionEnded), true});
    } else {
        onTransitionEnded();
    }
}

}  // namespace Brem
