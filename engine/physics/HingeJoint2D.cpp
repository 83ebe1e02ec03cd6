/*
 * Connects two bodies with a Box2D revolute joint, keeping motor and limit settings in degrees and
 * converting to radians only when they are handed to Box2D. Each setter stores its value and then
 * passes it to the live joint if there is one, so the joint need not be made again. Build reads
 * the stored values whenever a joint is made.
 */
#include "engine/physics/HingeJoint2D.hpp"

#include <algorithm>

#include "engine/physics/Box2DBridge.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

namespace {
// The cast is unchecked and relies on Build having made a revolute joint. Null stays null, which
// the callers test for.
b2RevoluteJoint* Revolute(const PhysicsDetail::JointBinding& b) { return static_cast<b2RevoluteJoint*>(b.joint); }
}  // namespace

void HingeJoint2D::Describe(TypeBuilder<HingeJoint2D>& t) {
    t.Field("useMotor", &HingeJoint2D::useMotor_)
        .Field("motorSpeed", &HingeJoint2D::motorSpeed_)
        .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_)
        .Field("useLimits", &HingeJoint2D::useLimits_)
        .Field("lowerAngle", &HingeJoint2D::lowerAngle_)
        .Field("upperAngle", &HingeJoint2D::upperAngle_);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (b2RevoluteJoint* j = Revolute(Binding())) {
        j->EnableMotor(use);
        // A sleeping body is not simulated, so it is woken to respond to the change.
        j->GetBodyB()->SetAwake(true);
    }
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    if (b2RevoluteJoint* j = Revolute(Binding())) {
        j->SetMotorSpeed(degreesPerSecond * Deg2Rad);
        j->GetBodyB()->SetAwake(true);
    }
}

void HingeJoint2D::SetMaxMotorTorque(float torque) {
    maxMotorTorque_ = std::max(torque, 0.0f);
    if (b2RevoluteJoint* j = Revolute(Binding())) j->SetMaxMotorTorque(maxMotorTorque_);
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (b2RevoluteJoint* j = Revolute(Binding())) {
        j->EnableLimit(use);
        j->GetBodyB()->SetAwake(true);
    }
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = std::min(lowerDegrees, upperDegrees);
    upperAngle_ = std::max(lowerDegrees, upperDegrees);
    if (b2RevoluteJoint* j = Revolute(Binding())) {
        j->SetLimits(lowerAngle_ * Deg2Rad, upperAngle_ * Deg2Rad);
        j->GetBodyB()->SetAwake(true);
    }
}

float HingeJoint2D::JointAngle() const {
    const b2RevoluteJoint* j = Revolute(Binding());
    return j ? j->GetJointAngle() * Rad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    const b2RevoluteJoint* j = Revolute(Binding());
    return j ? j->GetJointSpeed() * Rad2Deg : 0.0f;
}

void HingeJoint2D::Build(PhysicsDetail::JointContext& c) {
    b2RevoluteJointDef def;
    def.bodyA = c.connected;
    def.bodyB = c.body;
    def.localAnchorA = c.connectedAnchor;
    def.localAnchorB = c.anchor;
    // The present angle difference becomes the zero of the joint: with this body at 30 degrees and
    // the other at 10, the reference is 20 degrees and JointAngle starts at 0.
    def.referenceAngle = c.body->GetAngle() - c.connected->GetAngle();
    def.collideConnected = c.collideConnected;
    def.enableLimit = useLimits_;
    // Ordered again because fields filled through Describe do not pass through SetLimits.
    def.lowerAngle = std::min(lowerAngle_, upperAngle_) * Deg2Rad;
    def.upperAngle = std::max(lowerAngle_, upperAngle_) * Deg2Rad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * Deg2Rad;
    def.maxMotorTorque = std::max(maxMotorTorque_, 0.0f);
    c.made = c.world->CreateJoint(&def);
}

}  // namespace Engine
