/*
 * Welds two bodies at the angle they have to each other when the joint is built.
 */
#include "engine/physics/FixedJoint2D.hpp"

#include "engine/physics/Box2DBridge.hpp"

namespace Engine {

void FixedJoint2D::Build(PhysicsDetail::JointContext& c) {
    b2WeldJointDef def;
    def.bodyA = c.connected;
    def.bodyB = c.body;
    def.localAnchorA = c.connectedAnchor;
    def.localAnchorB = c.anchor;
    // B minus A, the order Box2D measures in.
    def.referenceAngle = c.body->GetAngle() - c.connected->GetAngle();
    def.collideConnected = c.collideConnected;
    c.made = c.world->CreateJoint(&def);
}

}  // namespace Engine
