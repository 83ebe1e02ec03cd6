/*
 * Passes each minion-killed event on as a message to the door's own object, using a handle so that
 * a destroyed door is skipped.
 */
#include "world/arena/MinionKilledDoor.hpp"

#include "engine/SceneObject.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void MinionKilledDoor::Awake() {
    Engine::Handle<MinionKilledDoor> self(this);
    Services::Events::Subscribe<Services::E_MinionKilled>(&Owner(), std::function<void()>([self] {
        if (MinionKilledDoor* door = self.Get()) door->Owner().SendMessage("Activate_");
    }));
}

}  // namespace Brem
