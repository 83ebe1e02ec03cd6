#pragma once
#include "engine/physics/Joint2D.hpp"

namespace Engine {

/// Keeps the two anchors `Distance` apart, as a rod would; with `MaxDistanceOnly` they may come
/// closer but not farther apart, as on a rope. With `AutoConfigureDistance` (the default) the
/// distance becomes the one between the anchors when the joint is made.
class DistanceJoint2D : public Joint2D {
public:
    float Distance() const { return distance_; }
    /// Values below a small positive length are raised to it.
    void SetDistance(float distance);
    bool AutoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    bool MaxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

    static void Describe(TypeBuilder<DistanceJoint2D>& t);

protected:
    void Build(PhysicsDetail::JointContext& context) override;

private:
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace Engine
