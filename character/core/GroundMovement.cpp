/*
 * Closes the small gap between a grounded character's feet and the ground. SnapToGround reads, for
 * each foot ray, the hit the collision resolver chose as closest; rays, hit lists and closest
 * indices are matched by position.
 */
#include "character/core/GroundMovement.hpp"

#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement::Info() {
    static const MovementInfo info(
        "Ground Movement",
        "The base ground movement class, you shouldn't be seeing this did you forget to create a new MovementInfo?");
    return info;
}

void GroundMovement::SnapToGround() {
    if (!character) return;
    Character& c = *character;
    const BaseCollisions* resolver = c.Collisions();
    if (!resolver) return;
    const std::vector<int>& closest = resolver->ClosestColliders();
    const auto& rays = c.Colliders();
    const auto& hits = c.CurrentCollisions();
    float best = 0;
    bool found = false;
    for (size_t i = 0; i < rays.size(); ++i) {
        if (rays[i]->GetRaycastType() != RaycastType::FOOT) continue;
        // A negative index means the ray has no chosen hit. The size checks here and below guard
        // against lists shorter than the ray list.
        if (i >= closest.size() || closest[i] < 0) continue;
        const RaycastHitList* list = i < hits.size() ? hits[i] : nullptr;
        if (!list || static_cast<size_t>(closest[i]) >= list->size()) continue;
        const Engine::RaycastHit2D& hit = (*list)[static_cast<size_t>(closest[i])];
        const float d = rays[i]->WorldExtent().y - hit.point.y;
        // One foot below its hit cancels the whole snap, even when an earlier foot found a gap,
        // because nothing moves until the loop is done.
        if (d < 0) return;
        // Within reach of the foot (the look-ahead, more on a slope run down), the nearest.
        if (d <= c.GroundReach(hit) && (!found || d <= best)) {
            // Keeps the smallest gap, so feet 0.1 and 0.05 above ground move the character down
            // 0.05 and neither is pushed into it.
            best = d;
            found = true;
        }
    }
    if (found) c.Translate(0, -best, true);
}

}  // namespace Stridekit
