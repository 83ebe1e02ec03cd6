/*
 * The first break destroys the object's Platform component but not the object, and the flag turns
 * later breaks away.
 */
#include "world/damage/BreakableGrate.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "world/setpieces/Platform.hpp"

namespace Brem {

void BreakableGrate::Break() {
    if (broken) return;
    broken = true;
    if (Platform* platform = GetComponent<Platform>()) GetWorld().Destroy(platform);
}

}  // namespace Brem
