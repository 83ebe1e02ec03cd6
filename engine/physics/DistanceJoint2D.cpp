/*
 * Builds a distance joint from stored settings. Each setter stores its value and calls Changed,
 * while Build turns the settings into a joint definition and leaves the new joint in the context.
 */
#include "engine/physics/DistanceJoint2D.hpp"

#include <algorithm>

#include "engine/physics/Box2DBridge.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void DistanceJoint2D::Describe(TypeBuilder<DistanceJoint2D>& t) {
    t.Field("distance", &DistanceJoint2D::distance_)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

void DistanceJoint2D::SetDistance(float distance) {
    distance_ = std::max(distance, b2_linearSlop);
    Changed();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
    Changed();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    Changed();
}

void DistanceJoint2D::Build(PhysicsDetail::JointContext& c) {
    b2DistanceJointDef def;
    def.bodyA = c.connected;
    def.bodyB = c.body;
    def.localAnchorA = c.connectedAnchor;
    def.localAnchorB = c.anchor;
    def.collideConnected = c.collideConnected;
    // Measured between the world anchors and written back, replacing the stored distance at every
    // build: anchors at (0, 0) and (3, 4) give 5.
    if (autoConfigureDistance_)
        distance_ = b2Distance(c.connected->GetWorldPoint(c.connectedAnchor), c.body->GetWorldPoint(c.anchor));
    // Coinciding anchors measure 0, so the length is held at the library's slop or above.
    const float length = std::max(distance_, b2_linearSlop);
    def.length = length;
    def.maxLength = length;
    // A minimum of 0 acts like a rope; equal limits act like a rod.
    def.minLength = maxDistanceOnly_ ? 0.0f : length;
    c.made = c.world->CreateJoint(&def);
}

}  // namespace Engine
