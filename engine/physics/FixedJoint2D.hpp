#pragma once
#include "engine/physics/Joint2D.hpp"

namespace Engine {

/// Holds this body where it stands relative to the connected body (or the world), turn included,
/// as if the two were one.
class FixedJoint2D : public Joint2D {
protected:
    void Build(PhysicsDetail::JointContext& context) override;
};

}  // namespace Engine
