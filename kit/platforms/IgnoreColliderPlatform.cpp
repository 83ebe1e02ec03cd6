/*
 * Chooses by ray type whether a collision is ignored, with one flag for each of four kinds. The
 * base platform's own reasons to ignore come first and cannot be overruled by a flag.
 */
#include "kit/platforms/IgnoreColliderPlatform.hpp"

#include "character/core/BasicRaycast.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"

namespace Stridekit {

void IgnoreColliderPlatform::Init() {
    // The check below only warns; the platform works on with whatever collider it has.
    Platform::Init();
    // A solid shape would catch the rays that start inside it; an edge has no inside.
    if (!GetComponent<Engine::EdgeCollider2D>() && GetComponent<Engine::Collider2D>())
        Engine::Console::Warning("Ignore collision platforms should use an edge collider");
}

bool IgnoreColliderPlatform::IgnoreCollision(Character& character, const BasicRaycast& ray) {
    if (Platform::IgnoreCollision(character, ray)) return true;
    switch (ray.GetRaycastType()) {
        case RaycastType::FOOT: return ignoreFeet;
        case RaycastType::HEAD: return ignoreHead;
        case RaycastType::SIDE_LEFT: return ignoreLeft;
        case RaycastType::SIDE_RIGHT: return ignoreRight;
        // Other ray kinds have no flag and still collide.
        default: return false;
    }
}

}  // namespace Stridekit
