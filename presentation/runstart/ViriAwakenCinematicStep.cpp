/*
 * Sends a run's opening narration to the narration box through events and waits for the box to
 * answer. RunStep gathers the header, text and prompt from the progression, session and
 * localization services and triggers E_Narrate. The E_NarrationFinished listener then sets the
 * flag that IsDone reports. EndStep sends a stop only when the cinematic was skipped.
 */
#include "presentation/runstart/ViriAwakenCinematicStep.hpp"

#include <algorithm>
#include <array>

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/endings/EndingData.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/log/LogValue.hpp"

namespace Brem {

using namespace Services;

void ViriAwakenCinematicStep::Describe(Engine::TypeBuilder<ViriAwakenCinematicStep>& t) {
    t.Field("timePassedKey", &ViriAwakenCinematicStep::timePassedKey)
        .Field("pressAnyKey", &ViriAwakenCinematicStep::pressAnyKey)
        .Field("NarrationFinished", &ViriAwakenCinematicStep::NarrationFinished);
}

std::string ViriAwakenCinematicStep::Header(int daysPassed) const {
    // No calendar runs backwards: a count below zero reads as the first day.
    const int days = std::max(daysPassed, 0);
    // Both numbers count from 1. For 725 days, 725 / 360 is 2, giving year 3, and 725 % 360 is 5,
    // giving day 6; day 359 is still year 1, day 360.
    const int year = days / DaysPerYear + 1;
    const int day = days % DaysPerYear + 1;
    const std::string format = Core::Get<ILocalizationService>()->GetLocalizedString(timePassedKey);
    if (format.empty()) return {};
    // The order matters: year fills "{0}" and day fills "{1}" in the translated format.
    const std::array<LogValue, 2> args{year, day};
    try {
        return FormatComposite(format, LogArgs(args));
    } catch (const FormatError&) {
        // A translation with a broken placeholder shows as written rather than stopping the run.
        return format;
    }
}

void ViriAwakenCinematicStep::RunStep(CinematicManager& manager) {
    events_ = Core::Get<IEventService>();
    if (!listening_) {
        // The bus has no unsubscription: one listener for every play of this step.
        listening_ = true;
        // The subscription stays on the bus, so it holds only a weak pointer; a shared one would
        // keep the step alive for as long as the listener exists.
        std::weak_ptr<ViriAwakenCinematicStep> weak = WeakSelf<ViriAwakenCinematicStep>();
        events_->Subscribe<E_NarrationFinished>(&manager.Owner(), std::function<void()>([weak] {
            if (auto step = weak.lock()) step->NarrationFinished = true;
        }));
    }
    auto progression = Core::Get<IProgressionService>();
    auto session = Core::Get<ISessionService>();

    NarrationInteractionData prompt;
    prompt.textKey = pressAnyKey;
    prompt.prefix = "[";
    prompt.suffix = "]";

    auto narrate = std::make_shared<E_Narrate>();
    narrate->behaviour = NarrationBehaviour::WithEvents;
    narrate->header = Header(progression->TotalDaysPassed());
    narrate->text = session->GetCinematicText();
    narrate->narrationInteraction = std::make_shared<SimplePlayerInteraction>(prompt);
    // The prompt is sent either way; only its visibility depends on whether the text for the last
    // run's ending was read.
    narrate->interactionVisible = session->IsInitialTextReaded(progression->EndingUnlockedInLastRun().endingType);
    // The room's name stays on screen under the opening.
    narrate->hideMapZone = false;
    events_->Trigger<E_Narrate>(narrate);
}

void ViriAwakenCinematicStep::EndStep(CinematicManager& manager) {
    // The bus pointer is null until RunStep has run, so a skip before that sends nothing.
    if (manager.Skipped() && events_) events_->Trigger<E_StopNarration>();
}

}  // namespace Brem
