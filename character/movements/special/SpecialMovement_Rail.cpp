/*
 * Looks for a rail platform that has the character locked and remembers it while the movement
 * wants control; the animation follows whether that rail is moving.
 */
#include "character/movements/special/SpecialMovement_Rail.hpp"

#include "character/core/Character.hpp"
#include "character/core/Platform.hpp"
#include "character/worldkit/SpecialMovementHooks.hpp"

namespace Stridekit {

Movement* SpecialMovement_Rail::Init(Character& c, const MovementData&) {
    AssignReferences(c);
    return this;
}

IRailPlatform* SpecialMovement_Rail::Rail() const { return dynamic_cast<IRailPlatform*>(rail.Get()); }

bool SpecialMovement_Rail::WantsSpecialMove() {
    // The rail is searched for afresh on each query, so one that has released the character is
    // dropped. The parent platform takes precedence, and a null platform fails the cast and is
    // skipped.
    rail = nullptr;
    if (!character) return false;
    for (Platform* platform : {character->ParentPlatform(), character->StoodOnPlatform()}) {
        auto* candidate = dynamic_cast<IRailPlatform*>(platform);
        if (candidate && candidate->IsLocked(*character)) {
            rail = platform;
            return true;
        }
    }
    return false;
}

AnimationState SpecialMovement_Rail::GetAnimationState() const {
    const IRailPlatform* r = Rail();
    return r && r->IsMoving() ? AnimationState::RAIL_MOVE : AnimationState::RAIL_IDLE;
}

}  // namespace Stridekit
