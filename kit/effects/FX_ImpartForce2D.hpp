#pragma once
#include "engine/Math.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit::Extras {

/// Pushes the 2D rigid body on its object with `force`; with relativeToMobDirection the x of
/// the force follows the way the mob among its parents last faced.
class FX_ImpartForce2D : public FX_Base {
public:
    Engine::Vec2 force;
    Engine::ForceMode2D forceMode = Engine::ForceMode2D::Force;
    bool relativeToMobDirection = true;

    void DoEffect() override;

    static void Describe(Engine::TypeBuilder<FX_ImpartForce2D>& t) {
        t.Field("force", &FX_ImpartForce2D::force)
            .Field("forceMode", &FX_ImpartForce2D::forceMode)
            .Field("relativeToMobDirection", &FX_ImpartForce2D::relativeToMobDirection);
    }
};

}  // namespace Stridekit::Extras
