/*
 * Drops a bridge once by handing its fall to the TrapDoor on the same object. Break and Shake do
 * not call each other, and only Shake depends on the hero's form.
 */
#include "world/setpieces/HeadbuttDropBridge.hpp"

#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/interactables/TrapDoor.hpp"

namespace Brem {

void HeadbuttDropBridge::Describe(Engine::TypeBuilder<HeadbuttDropBridge>& t) {
    t.Field("bridgeDropPreset", &HeadbuttDropBridge::bridgeDropPreset).Field("broken", &HeadbuttDropBridge::broken);
}

void HeadbuttDropBridge::Start() { trapdoor = GetComponent<TrapDoor>(); }

void HeadbuttDropBridge::Break() {
    if (broken) return;
    // A headbutt before the first frame still finds the trap door.
    if (!trapdoor.Get()) trapdoor = GetComponent<TrapDoor>();
    TrapDoor* door = trapdoor.Get();
    if (!door) return;
    // Set only once a door is found, so a call that finds none can be repeated. The fall time must
    // be in place before Deploy starts the drop.
    broken = true;
    door->fallTime = DropTime;
    door->Deploy();
}

void HeadbuttDropBridge::Shake() {
    const Hero* hero = Hero::Instance();
    if (!hero || !hero->isSuperViri) return;
    Services::E_CameraShake shake;
    shake.shakePreset = bridgeDropPreset;
    Services::Events::Trigger<Services::E_CameraShake>(shake);
}

}  // namespace Brem
