/*
 * Uses the numeric value of GameManager's last ending as a child index and switches that child on
 * as the scene wakes. The siblings are not switched off, so they have to start inactive.
 */
#include "proto/endings/EndingDirector.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "proto/endings/GameManager.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"
#include "services/util/EnumUtils.hpp"

namespace Proto {

void EndingDirector::Awake() {
    const EndingTypes ending = GameManager::LastEnding();
    const int index = static_cast<int>(ending);
    const auto& children = GetTransform().Children();
    // With eight children, values 0 to 7 pass; 8 would be logged and nothing activated.
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Brem::Core::Log()->Error("The prototype's ending scene has nothing to show for the ending {0}", index);
        return;
    }
    children[static_cast<size_t>(index)]->Owner().SetActive(true);
    Brem::Core::Log()->Debug("The prototype's ending scene shows ending {0}: {1}", index,
                             Brem::EnumUtils<EndingTypes>::ToString(ending));
}

}  // namespace Proto
