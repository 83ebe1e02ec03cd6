/*
 * Runs a countdown that ends in a hint narration, unless a trigger entry switches the object off
 * first. The count begins in Start, on the end of the initial cinematic or through StartCounting,
 * and Update checks it each frame. Both outcomes deactivate the owner.
 */
#include "presentation/hints/HintArea.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/util/Chronometer.hpp"

namespace Brem {

using namespace Services;

void HintArea::Describe(Engine::TypeBuilder<HintArea>& t) {
    t.Field("maxTimeToDisplayHint", &HintArea::maxTimeToDisplayHint)
        .Field("startCountingAt", &HintArea::startCountingAt)
        .Field("text", &HintArea::text);
}

void HintArea::Awake() {
    if (startCountingAt != HintAreaStartingAt::OnEndInitalCinematic) return;
    // The callback holds a handle instead of this, so an event that arrives after the area is gone
    // does nothing.
    Engine::Handle<HintArea> self(this);
    Events::Subscribe<E_InitialCinematicEnded>(&Owner(), std::function<void()>([self] {
        if (HintArea* area = self.Get()) area->StartCounting();
    }));
}

void HintArea::Start() {
    // A count started before the first frame (the wake-up text ending early) keeps running.
    if (chronometer) return;
    chronometer = std::make_shared<Chronometer>(false, startCountingAt == HintAreaStartingAt::OnStart);
}

void HintArea::StartCounting() {
    // StartCounting may come before Start, so it makes the chronometer itself; Start then finds it
    // and leaves it alone.
    if (!chronometer) chronometer = std::make_shared<Chronometer>(false, false);
    chronometer->Start();
}

void HintArea::Update() {
    // A count that never started has passed nothing, whatever the area's time.
    if (!chronometer || chronometer->Paused() || !chronometer->Passed(maxTimeToDisplayHint)) return;
    auto request = std::make_shared<E_Narrate>();
    request->text = Core::Get<ILocalizationService>()->GetLocalizedString(text);
    Events::Trigger<E_Narrate>(request);
    // Deactivating the object ends the updates, which keeps the narration from being raised again
    // on the next frame.
    Owner().SetActive(false);
}

void HintArea::OnTriggerEnterAction(Engine::Collider2D&) { Owner().SetActive(false); }

}  // namespace Brem
