/*
 * The detector hands its NPCId to the gameplay scene service when the character dies. The
 * activator asks that service once, at its start, so a later death does not switch its objects.
 */
#include "world/characters/NPCDeadDetector.hpp"

#include "engine/SceneObject.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "world/characters/NPC.hpp"

namespace Brem {

void NPCDeadDetector::Awake() {
    // A gore kill destroys the character at once; the event reaches the detector before that.
    if (NPC* npc = GetComponent<NPC>()) {
        // The handle comes up empty once the detector is destroyed, where a captured this would
        // dangle.
        Engine::Handle<NPCDeadDetector> self(this);
        npc->onGoreKill.AddListener([self] {
            if (NPCDeadDetector* detector = self.Get()) detector->OnKill();
        });
    }
}

void NPCDeadDetector::OnKill() {
    if (auto scene = Core::Get<Services::IGameplaySceneService>()) scene->KillNPC(NPCId);
}

void NPCDeadActivator::Start() {
    auto scene = Core::Get<Services::IGameplaySceneService>();
    // Without the service the character counts as alive.
    const bool killed = scene && scene->IsKilled(NPCId);
    if (Engine::SceneObject* o = dead.Get()) o->SetActive(killed);
    if (Engine::SceneObject* o = alive.Get()) o->SetActive(!killed);
}

}  // namespace Brem
