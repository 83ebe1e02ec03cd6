/*
 * Collects the level's ending markers on waking and answers static lookups by ending through the
 * one registered manager. A lookup made before Awake or after OnDestroy finds no manager, logs an
 * error and returns nullptr, so callers must check the result.
 */
#include "run/endings/EndingPointsManager.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/log/ILogService.hpp"
#include "services/util/EnumUtils.hpp"

namespace Brem {

EndingPointsManager* EndingPointsManager::instance_ = nullptr;

void EndingPointsManager::Awake() {
    instance_ = this;
    progression_ = Core::Get<Services::IProgressionService>();
    std::vector<EndingPositionMarker*> found;
    Owner().GetComponentsInChildren<EndingPositionMarker>(found, true);
    for (EndingPositionMarker* marker : found)
        markers_[marker->endingType] = Engine::Handle<EndingPositionMarker>(marker);
}

// Clears the entry only if it is still this object's; a manager that woke later keeps its own.
void EndingPointsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

EndingPositionMarker* EndingPointsManager::GetMarker(EndingTypes ending) {
    // A missing marker is a fault of the level's content: the run goes on without a pointer.
    if (!instance_) {
        Core::Log()->Error("Ending points: no ending points in this scene; no marker for {0}",
                           EnumUtils<EndingTypes>::ToString(ending));
        return nullptr;
    }
    auto it = instance_->markers_.find(ending);
    // A handle may have emptied since Awake took the markers; that counts as no marker.
    if (it == instance_->markers_.end() || !it->second) {
        Core::Log()->Error("Ending points: the ending {0} has no marker", EnumUtils<EndingTypes>::ToString(ending));
        return nullptr;
    }
    return it->second.Get();
}

}  // namespace Brem
