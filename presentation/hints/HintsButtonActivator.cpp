/*
 * Switches one button on or off from the player's progress on endings. Start fetches the
 * progression service, subscribes to the hint event and makes a first check; each picked hint then
 * runs the same check again.
 */
#include "presentation/hints/HintsButtonActivator.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Selectable.hpp"
#include "run/endings/EndingData.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void HintsButtonActivator::Describe(Engine::TypeBuilder<HintsButtonActivator>& t) {
    t.Field("button", &HintsButtonActivator::button);
}

void HintsButtonActivator::Start() {
    progression = Core::Get<IProgressionService>();
    Engine::Handle<HintsButtonActivator> self(this);
    // The listener holds a handle instead of a raw pointer, so an event that comes after the
    // component is gone finds null and does nothing.
    Events::Subscribe<E_HintPicked>(&Owner(), std::function<void()>([self] {
        if (HintsButtonActivator* a = self.Get()) a->Recheck();
    }));
    Recheck();
}

void HintsButtonActivator::Recheck() {
    Engine::Selectable* target = button.Get();
    if (!target || !progression) return;
    // Off first, then on at the first ending that qualifies: with no endings, or hints only for
    // unlocked ones, the button stays off.
    target->SetInteractable(false);
    for (const auto& ending : progression->GetAllEndings())
        if (ending && ending->endingType != EndingTypes::None && progression->HasHint(ending->endingType) &&
            !progression->IsEndingUnlocked(ending->endingType)) {
            target->SetInteractable(true);
            return;
        }
}

}  // namespace Brem
