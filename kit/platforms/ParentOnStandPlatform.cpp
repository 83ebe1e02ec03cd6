/*
 * Decides which rays attach a mob, and turns its arrival and departure into activation changes.
 * The resulting activated state gates the per-frame DoMove call, which subclasses fill with their
 * motion.
 */
#include "kit/platforms/ParentOnStandPlatform.hpp"

#include <cmath>

#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

bool ParentOnStandPlatform::CustomCollide(PlatformCollisionArgs& args) {
    if (!args.RaycastCollider) return false;
    const RaycastType type = args.RaycastCollider->GetRaycastType();
    return type == RaycastType::FOOT || (parentOnHeadCollission && type == RaycastType::HEAD);
}

void ParentOnStandPlatform::Parent(IMob& mob) {
    // Both tests run, and each raises its event even when the flag already had that value.
    if (automaticActivation == PlatformActivationType::ACTIVATE_ON_STAND) {
        SetActivated(true);
        OnPlatformActivated(&mob);
    }
    // Tested second, so a platform set to both activate and deactivate on standing ends up
    // inactive.
    if (automaticDeactivation == PlatformDeactivationType::DEACTIVATE_ON_STAND) {
        SetActivated(false);
        OnPlatformDeactivated(&mob);
    }
}

// Mirrors Parent for the leave settings, with the same order and the same result when both apply.
void ParentOnStandPlatform::UnParent(IMob& mob) {
    if (automaticActivation == PlatformActivationType::ACTIVATE_ON_LEAVE) {
        SetActivated(true);
        OnPlatformActivated(&mob);
    }
    if (automaticDeactivation == PlatformDeactivationType::DEACTIVATE_ON_LEAVE) {
        SetActivated(false);
        OnPlatformDeactivated(&mob);
    }
}

void ParentOnStandPlatform::Update() {
    if (Activated()) DoMove();
}

bool ParentOnStandPlatform::CheckUnitScale(const char* message) const {
    const Engine::Vec3 s = GetTransform().LossyScale();
    // World scale is a product of the parents' scales and may carry rounding: 1.00005 passes,
    // 1.001 is reported.
    constexpr float tolerance = 1e-4f;
    if (std::fabs(s.x - 1) > tolerance || std::fabs(s.y - 1) > tolerance || std::fabs(s.z - 1) > tolerance) {
        Engine::Console::Error(message);
        return false;
    }
    return true;
}

}  // namespace Stridekit
