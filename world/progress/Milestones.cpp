/*
 * Raises milestones on request and counts a group of objects down to an optional goal. Start takes
 * the count from the children, Progress lowers it by one a call, and when it runs out the goal is
 * unlocked first and then announced as a narration or a banner. The damage notifier reports to a
 * kill counter on its parent instead.
 */
#include "world/progress/Milestones.hpp"

#include <memory>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

void MilestoneTriggerer::Describe(Engine::TypeBuilder<MilestoneTriggerer>& t) {
    t.Field("milestone", &MilestoneTriggerer::milestone);
}

void MilestoneTriggerer::Trigger() { Core::Get<Services::IProgressionService>()->UnlockMilestone(milestone); }

void MilestoneProgressionManager::Describe(Engine::TypeBuilder<MilestoneProgressionManager>& t) {
    t.Field("progressionId", &MilestoneProgressionManager::id)
        .Field("messageOnUnlock", &MilestoneProgressionManager::messageOnUnlock)
        .Field("disappearIfUnlocked", &MilestoneProgressionManager::disappearIfUnlocked)
        .Field("overrideTextTime", &MilestoneProgressionManager::overrideTextTime)
        .Field("text", &MilestoneProgressionManager::text);
}

void MilestoneProgressionManager::Start() {
    if (disappearIfUnlocked && Core::Get<Services::IOptionalProgressionService>()->IsUnlocked(id)) {
        Owner().SetActive(false);
        return;
    }
    // Taken once: children added or removed later do not change the count.
    totalGrass = static_cast<int>(GetTransform().ChildCount());
}

void MilestoneProgressionManager::Progress() {
    // With three children the first two calls leave 2 and 1 and return; the third reaches 0 and
    // unlocks.
    --totalGrass;
    if (totalGrass > 0) return;
    Core::Get<Services::IOptionalProgressionService>()->Unlock(id);
    Announce();
}

void MilestoneProgressionManager::Announce() {
    switch (messageOnUnlock) {
        case MessageType::Narration: {
            auto narrate = std::make_shared<Services::E_Narrate>();
            narrate->behaviour = Services::NarrationBehaviour::Secuential;
            // The narration carries text localized here, while the banner below is handed the term
            // itself along with the hold time.
            narrate->text = Core::Get<Services::ILocalizationService>()->GetLocalizedString(text);
            Services::Events::Trigger<Services::E_Narrate>(narrate);
            break;
        }
        case MessageType::TreasureText:
            // Without a banner instance the message is dropped, but the goal stays unlocked
            // because Progress unlocks before announcing.
            if (Services::ITreasureTextManager* banner = Services::ITreasureTextManager::Instance())
                banner->DisplayMessageByLocalizationKey(text, overrideTextTime);
            break;
        case MessageType::None: break;
    }
}

void OnDamageNotifyKillProgression::OnDamage() {
    Engine::Transform* parent = GetTransform().Parent();
    // Only the direct parent is asked. An object with no parent or no counter there reports
    // nothing, yet still loses its collider below.
    auto* counter = parent ? parent->Owner().GetComponent<Services::IKillProgressionManager>() : nullptr;
    if (counter) counter->Progress();
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
}

}  // namespace Brem
