/*
 * Lets a cinematic ask a question or narrate a text and wait for the box. RunStep sends the
 * request and, on its first run, subscribes to an event; the listener sets a flag that IsDone
 * reads. The steps and the box are linked by events alone, apart from the launcher that raises the
 * question.
 */
#include "presentation/narration/NarrationCinematicSteps.hpp"

#include <functional>

#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/narration/NarrationOptionLauncher.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

using namespace Services;

void NarrationOptionsCinematicStep::Describe(Engine::TypeBuilder<NarrationOptionsCinematicStep>& t) {
    t.Field("launcher", &NarrationOptionsCinematicStep::launcher)
        .Field("waitForOption", &NarrationOptionsCinematicStep::waitForOption)
        .Field("done", &NarrationOptionsCinematicStep::done);
}

void NarrationOptionsCinematicStep::RunStep(CinematicManager& manager) {
    if (NarrationOptionLauncher* question = launcher.Get()) question->TriggerOptions();
    // A step that does not wait needs no listener, and a replayed step already has one.
    if (!waitForOption || listening_) return;
    // The bus has no unsubscription: one listener, kept for the manager's life, serves every play.
    listening_ = true;
    // The subscription belongs to the manager's object and can outlive the step, so the listener
    // holds a weak pointer and does nothing once the step is gone.
    std::weak_ptr<NarrationOptionsCinematicStep> self = WeakSelf<NarrationOptionsCinematicStep>();
    Core::Get<IEventService>()->Subscribe<E_VanishNarration>(&manager.Owner(), std::function<void()>([self] {
        if (auto step = self.lock()) step->done = true;
    }));
}

void NarrativeCinematiStep::Describe(Engine::TypeBuilder<NarrativeCinematiStep>& t) {
    t.Field("text", &NarrativeCinematiStep::text).Field("NarrationFinished", &NarrativeCinematiStep::NarrationFinished);
}

void NarrativeCinematiStep::RunStep(CinematicManager& manager) {
    events = Core::Get<IEventService>();
    // The listener is attached before the request goes out, so an end reported during the trigger
    // is heard too.
    if (!listening_) {
        listening_ = true;
        std::weak_ptr<NarrativeCinematiStep> self = WeakSelf<NarrativeCinematiStep>();
        events->Subscribe<E_NarrationFinished>(&manager.Owner(), std::function<void()>([self] {
            if (auto step = self.lock()) step->NarrationFinished = true;
        }));
    }
    auto request = std::make_shared<E_Narrate>();
    request->text = text;
    events->Trigger<E_Narrate>(request);
}

void NarrativeCinematiStep::EndStep(CinematicManager& manager) {
    // Only a skipped cinematic stops the box. The events pointer is null if the step never ran,
    // and nothing is sent then.
    if (manager.Skipped() && events) events->Trigger<E_StopNarration>();
}

}  // namespace Brem
