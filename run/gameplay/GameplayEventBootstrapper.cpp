/*
 * Keeps the on-screen controls in step with the run by translating gameplay events into show,
 * hide, enable and disable calls. Availability is tested once, on waking; without it nothing is
 * subscribed.
 */
#include "run/gameplay/GameplayEventBootstrapper.hpp"

#include "run/RunEvents.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

using namespace Services;

void GameplayEventBootstrapper::Awake() {
    auto controls = Core::Get<IUIInputService>();
    if (!controls->Available()) return;
    auto events = Core::Get<IEventService>();
    events->Subscribe<E_StartFinalCinematic>(
        &Owner(), std::function<void()>([controls] { controls->Animate(UIInputType::All, UIInputAnimation::Hide); }));
    events->Subscribe<E_PauseAvailabilityChanged>(&Owner(), [controls](const E_PauseAvailabilityChanged& e) {
        controls->Animate(UIInputType::Pause, e.available ? UIInputAnimation::Show : UIInputAnimation::Hide);
    });
    events->Subscribe<E_Narrate>(&Owner(), [controls](const std::shared_ptr<E_Narrate>& e) {
        if (!e) return;
        // Two or more interactions make a choice, which disables the movement controls; a
        // narration with one or none leaves them alone unless forceOptions is set.
        const bool choice = e->narrationInteraction && e->narrationInteraction->GetInteractions().size() > 1;
        if (choice || e->forceOptions) controls->SetFunctionality(UIInputType::Controls, UIInputFunctionality::Disable);
    });
    // Enables the controls whenever a narration vanishes, whether or not it had disabled them.
    events->Subscribe<E_VanishNarration>(&Owner(), std::function<void()>([controls] {
        controls->SetFunctionality(UIInputType::Controls, UIInputFunctionality::Enable);
    }));
}

}  // namespace Brem
