/*
 * Counts defeated members of a group and announces the end of the count. Start takes the total
 * from the children, Progress lowers it, and ShowMessage sends the text out as a narration event
 * or to the treasure banner.
 */
#include "world/setpieces/KillProgressionManager.hpp"

#include <memory>

#include "engine/Transform.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

void KillProgressionManager::Describe(Engine::TypeBuilder<KillProgressionManager>& t) {
    t.Field("messageOnUnlock", &KillProgressionManager::messageOnUnlock)
        .Field("overrideTextTime", &KillProgressionManager::overrideTextTime)
        .Field("text", &KillProgressionManager::text);
}

void KillProgressionManager::Start() { total = static_cast<int>(GetTransform().ChildCount()); }

void KillProgressionManager::Progress() {
    // Start has to run first, since it overwrites the total. With three children the third call
    // reaches 0 and shows the message.
    --total;
    if (total <= 0) ShowMessage();
}

void KillProgressionManager::ShowMessage() {
    switch (messageOnUnlock) {
        case MessageType::Narration: {
            auto narrate = std::make_shared<Services::E_Narrate>();
            narrate->behaviour = Services::NarrationBehaviour::Secuential;
            // Narration needs the finished text, so the key is translated here; the banner below
            // takes the key itself.
            narrate->text = Core::Get<Services::ILocalizationService>()->GetLocalizedString(text);
            Services::Events::Trigger<Services::E_Narrate>(narrate);
            break;
        }
        case MessageType::TreasureText:
            if (Services::ITreasureTextManager* banner = Services::ITreasureTextManager::Instance())
                banner->DisplayMessageByLocalizationKey(text, overrideTextTime);
            break;
        case MessageType::None: break;
    }
}

}  // namespace Brem
