/*
 * Turns the rays that characters cast against the platform into enter and leave calls on the
 * trigger found on the same object. CustomCollide counts foot and head rays as they arrive during
 * a frame; LateUpdate then judges the counts, ends a stand that got no foot rays, and zeroes both
 * counters for the next frame.
 */
#include "kit/platforms/TriggerPlatform.hpp"

#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "kit/triggers/TriggerPlatformTrigger.hpp"

namespace Stridekit {

void TriggerPlatform::Init() {
    Platform::Init();
    myTrigger = GetComponent<TriggerPlatformTrigger>();
}

bool TriggerPlatform::CustomCollide(PlatformCollisionArgs& args) {
    Character* character = dynamic_cast<Character*>(args.Character);
    if (!character || !args.RaycastCollider) return false;
    TriggerPlatformTrigger* trigger = myTrigger.Get();
    const RaycastType type = args.RaycastCollider->GetRaycastType();
    const float vy = character->Velocity().y;
    // A character rising through the platform has a positive vy, so its foot rays do not count as
    // standing.
    if (type == RaycastType::FOOT && vy <= 0) {
        if (!isBeingStoodOn && triggeEnterOnStand && trigger) trigger->CharacterEnteredTrigger(character);
        isBeingStoodOn = true;
        ++feetCount;
        lastCharacterToStand = character;
    } else if (type == RaycastType::HEAD && vy > 0) {
        if (headCount == 0 && !headbuttLastFrame_ && triggedOnHeadButt && trigger)
            trigger->CharacterEnteredTrigger(character);
        ++headCount;
    }
    return false;
}

void TriggerPlatform::LateUpdate() {
    // Three foot rays leave feetCount at 3 and the stand holds; the first frame with none ends it.
    if (isBeingStoodOn && feetCount == 0) {
        isBeingStoodOn = false;
        if (triggeLeaveOnEndStand)
            if (TriggerPlatformTrigger* trigger = myTrigger.Get())
                trigger->CharacterLeftTrigger(lastCharacterToStand.Get());
        lastCharacterToStand = nullptr;
    }
    headbuttLastFrame_ = headCount > 0;
    feetCount = 0;
    headCount = 0;
}

}  // namespace Stridekit
