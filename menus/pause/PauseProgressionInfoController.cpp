/*
 * Fills the two progress labels from the progression service and the running run. Nothing updates
 * by itself: the texts hold the values of the last Refresh, which the pause menu calls at each
 * opening.
 */
#include "menus/pause/PauseProgressionInfoController.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "menus/pause/InsideGameTime.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/log/LogValue.hpp"

namespace Brem {

void PauseProgressionInfoController::Describe(Engine::TypeBuilder<PauseProgressionInfoController>& t) {
    t.Field("endingsUnlocked", &PauseProgressionInfoController::endingsUnlocked)
        .Field("timePlaying", &PauseProgressionInfoController::timePlaying);
}

void PauseProgressionInfoController::Refresh() {
    // Fetched at the first Refresh and kept for later ones.
    if (!progression_) progression_ = Core::Get<Services::IProgressionService>();
    if (Engine::TextLabel* label = endingsUnlocked.Get()) {
        const Services::LogValue args[] = {progression_->UnlockedEndingsCount()};
        label->SetText(Services::FormatComposite(EndingsFormat, args));
    }
    // Stored play time and the current run's time are summed before formatting, so the clamp
    // applies to the total.
    if (Engine::TextLabel* label = timePlaying.Get())
        label->SetText(InsideGameTime::GetTimeFormat(progression_->GetCurrentTimePlaying() + GameplayDirector::CurrentRunTime()));
}

}  // namespace Brem
