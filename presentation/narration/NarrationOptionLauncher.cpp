/*
 * Turns a scene's narration settings into requests on the event bus. The launcher sends a question
 * with its options each time it is asked, and the damage listener sends a plain narration once.
 * Both translate their term before sending, so the request carries finished text instead of a key.
 */
#include "presentation/narration/NarrationOptionLauncher.hpp"

#include <memory>

#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

void NarrationOptionLauncher::Describe(Engine::TypeBuilder<NarrationOptionLauncher>& t) {
    t.Field("narrationText", &NarrationOptionLauncher::narrationText)
        .Field("options", &NarrationOptionLauncher::options)
        .Field("hideMapZone", &NarrationOptionLauncher::hideMapZone)
        .Field("useLetterbox", &NarrationOptionLauncher::useLetterbox);
}

void NarrationOptionLauncher::TriggerOptions() {
    auto request = std::make_shared<Services::E_Narrate>();
    request->text = Core::Get<Services::ILocalizationService>()->GetLocalizedString(narrationText);
    // The options are handed over in their own interaction object, which the box reads when it
    // takes the request.
    request->narrationInteraction = std::make_shared<Services::OptionInteraction>(options);
    // Without this, a single option would appear as the footer's prompt line instead of a list.
    request->forceOptions = true;
    request->hideMapZone = hideMapZone;
    request->useLetterBox = useLetterbox;
    Services::Events::Trigger<Services::E_Narrate>(request);
}

void NarrationOptionLauncher::Hide() { Services::Events::Trigger<Services::E_VanishNarration>(); }

void OnKillNarration::Describe(Engine::TypeBuilder<OnKillNarration>& t) {
    t.Field("narration", &OnKillNarration::narration).Field("killed", &OnKillNarration::killed);
}

void OnKillNarration::OnDamage() {
    // The flag is set before the request is sent, so later hits, or one caused by the narration
    // itself, return here. As a described field it can also start out true, and then nothing is
    // narrated.
    if (killed) return;
    killed = true;
    auto request = std::make_shared<Services::E_Narrate>();
    request->behaviour = Services::NarrationBehaviour::Secuential;
    request->text = Core::Get<Services::ILocalizationService>()->GetLocalizedString(narration);
    Services::Events::Trigger<Services::E_Narrate>(request);
}

}  // namespace Brem
