/*
 * Looks up the collider once at start, then tests the character against it on each check.
 */
#include "kit/conditions/IsInColliderCondition.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

void IsInColliderCondition::Start() {
    colliderRef = GetComponent<Engine::Collider2D>();
    if (!colliderRef.Get())
        Engine::Console::Warning(
            "IsInColliderCondition requires a collider to be on the same Object as the condition.");
}

bool IsInColliderCondition::CheckCondition(Character* character, const ConditionAsker&) {
    Engine::Collider2D* collider = colliderRef.Get();
    // Only the position, a single point, is tested, so a body that merely overlaps the edge does
    // not count. Without a collider the answer stays false.
    return character && collider && collider->OverlapPoint(character->GetTransform().Position2D());
}

}  // namespace Stridekit
