#pragma once
#include "kit/projectiles/ProjectileAimer.hpp"

namespace Stridekit {

/// Aims a grappling hook: forwards and up at 45 degrees (bent by the horizontal speed in the
/// air) while the character steers or moves sideways, straight up otherwise.
class GrappleAimer : public ProjectileAimer {
public:
    /// Muzzle offset for the angled aim, facing right.
    Engine::Vec2 offsetFortyFive;
    /// How much horizontal speed in the air bends the aim.
    float speedAffectsAngleFactor = 0;

    Engine::Vec2 GetAimDirection(IMob& character) override;
    Engine::Vec2 GetAimOffset(IMob& mob) override;

    static void Describe(Engine::TypeBuilder<GrappleAimer>& t) {
        t.Field("offsetFortyFive", &GrappleAimer::offsetFortyFive)
            .Field("speedAffectsAngleFactor", &GrappleAimer::speedAffectsAngleFactor);
    }

private:
    static bool HorizontalHeld(IMob& mob);
};

}  // namespace Stridekit
