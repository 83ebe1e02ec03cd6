/*
 * Prepares the loading scene and starts the load. Start applies the last ending's skin if that is
 * due, computes the minimum delay from the player's progress, and only then starts the
 * LoadingScreen found on the same object.
 */
#include "menus/frontend/LoadingDirector.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "menus/frontend/LoadingScreen.hpp"
#include "run/endings/EndingData.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using namespace Services;

void LoadingDirector::Describe(Engine::TypeBuilder<LoadingDirector>& t) {
    t.Field("minimumLoadTime", &LoadingDirector::minimumLoadTime)
        .Field("loadingDelayProgression", &LoadingDirector::loadingDelayProgression);
}

float LoadingDirector::DelayFor(const Engine::AnimationCurve& curve, int progressionValue, float minimumLoadTime) {
    // For progress 250 the whole-number division gives 2, so the curve is read at 2; if it returns
    // 0.5 there, a minimumLoadTime of 5 yields 2.5.
    return curve.Evaluate(static_cast<float>(progressionValue / 100)) * minimumLoadTime;
}

void LoadingDirector::Start() {
    if (auto* step = GetComponent<FTUXComponent>()) step->TriggerEvent();
    progressionService_ = Core::Get<IProgressionService>();

    // The last ending's skin, when it asks to be put on at the loading screen. Coming from the
    // gallery, its menu did that already.
    const EndingData& lastEnding = progressionService_->EndingUnlockedInLastRun();
    const SceneData previous = Core::Get<ISceneService>()->SceneBeforeLoading();
    const bool fromGallery = previous.type == SceneTypes::Galery && previous.family == SceneFamilies::Main;
    // All three conditions must hold: the player does not come from the main gallery, the ending's
    // initial text has not been read yet, and the ending asks for the change on the loading
    // screen. A text already read therefore leaves the current skin alone.
    if (!fromGallery && !Core::Get<ISessionService>()->IsInitialTextReaded(lastEnding.endingType) &&
        lastEnding.changeSkinMode == ChangeSkinModes::OnLoadScreen)
        Core::Get<IHeroSkinsService>()->Set(lastEnding.skinToChange);

    loadingScreen_ = GetComponent<LoadingScreen>();
    if (!loadingScreen_) return;
    // The delay is set before StartLoading so that it is in place when loading begins.
    loadingScreen_->baseDelay = DelayFor(loadingDelayProgression, progressionService_->ProgressionValue(), minimumLoadTime);
    loadingScreen_->StartLoading();
}

}  // namespace Brem
