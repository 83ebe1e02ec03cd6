/*
 * Holds the settings common to all joints and ties each joint to its world's physics system.
 * Enabling hands the joint to the system and disabling takes it out. The setters store a value and
 * call Changed, which has the joint rebuilt, since these values are read when the joint is built.
 */
#include "engine/physics/Joint2D.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

// The binding exists from construction on, so Binding() can be used before the joint is enabled.
Joint2D::Joint2D() : binding_(std::make_unique<PhysicsDetail::JointBinding>()) {}

Joint2D::~Joint2D() {
    // Normally gone already (disabled before destruction); never leave a joint pointing here.
    if (system_ && binding_->inSimulation) system_->RemoveJoint(*this);
}

void Joint2D::Describe(TypeBuilder<Joint2D>& t) {
    t.Field("connectedBody", &Joint2D::connectedBody_)
        .Field("anchor", &Joint2D::anchor_)
        .Field("connectedAnchor", &Joint2D::connectedAnchor_)
        .Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor_)
        .Field("enableCollision", &Joint2D::enableCollision_);
}

Rigidbody2D* Joint2D::ConnectedBody() const { return connectedBody_.Get(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Changed();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Changed();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    Changed();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    Changed();
}

void Joint2D::SetEnableCollision(bool collide) {
    enableCollision_ = collide;
    Changed();
}

Rigidbody2D* Joint2D::AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

bool Joint2D::IsInSimulation() const { return binding_->joint != nullptr; }

Vec2 Joint2D::WorldAnchor() const {
    // The joints are built with this body as B, so anchor B is the one on this object.
    if (const b2Joint* j = binding_->joint) return PhysicsDetail::FromB2(j->GetAnchorB());
    const Transform& t = GetTransform();
    const float r = t.Rotation() * Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    // Turns the anchor by the object's rotation and leaves scale out: anchor (1, 0) at 90 degrees
    // gives the position plus (0, 1).
    return t.Position2D() + Vec2{anchor_.x * c - anchor_.y * s, anchor_.x * s + anchor_.y * c};
}

void Joint2D::OnEnable() {
    system_ = &PhysicsSystem::Require(GetWorld());
    system_->AddJoint(*this);
}

void Joint2D::OnDisable() {
    if (system_) system_->RemoveJoint(*this);
}

void Joint2D::Changed() {
    // Before the first OnEnable system_ is null, so setters only store their values.
    if (system_ && binding_->inSimulation) system_->RebuildJoint(*this);
}

}  // namespace Engine
