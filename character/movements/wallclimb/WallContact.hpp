#pragma once
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/RaycastType.hpp"

namespace Stridekit {

/// How the wall movements read the character's wall contact (found by its side rays during the
/// collision pass).
struct WallContact {
    /// The side of the current wall: -1 on the left, 1 on the right, 0 without a wall.
    static int Side(Character& character) {
        const int index = character.CurrentWallCollider();
        const auto& rays = character.Colliders();
        if (!character.CurrentWall() || index < 0 || static_cast<size_t>(index) >= rays.size()) return 0;
        switch (rays[static_cast<size_t>(index)]->GetRaycastType()) {
            case RaycastType::SIDE_LEFT: return -1;
            case RaycastType::SIDE_RIGHT: return 1;
            default: return 0;
        }
    }

    /// Whether the ray that found the current wall is the highest ray of its side, so that the
    /// wall reaches the top of the character and not only its lower part.
    static bool FoundByHighestRay(Character& character) {
        const int index = character.CurrentWallCollider();
        const auto& rays = character.Colliders();
        if (index < 0 || static_cast<size_t>(index) >= rays.size()) return false;
        const BasicRaycast* found = rays[static_cast<size_t>(index)];
        const float height = found->WorldExtent().y;
        for (const BasicRaycast* ray : rays)
            if (ray != found && ray->GetRaycastType() == found->GetRaycastType() && ray->WorldExtent().y > height)
                return false;
        return true;
    }

    /// A wall touched by at least `requiredColliders` side rays, the highest of them among them.
    static bool Touching(Character& character, int requiredColliders) {
        return character.CurrentWall() && character.CurrentWallColliderCount() >= requiredColliders &&
               FoundByHighestRay(character) && Side(character) != 0;
    }
};

}  // namespace Stridekit
