/*
 * Keeps a body's settings in fields and passes them on to a Box2D body while the binding holds
 * one. Enabling registers the component with the world's physics system and disabling takes it
 * out. Setters write the field first, then either call the Box2D body directly or have the system
 * reapply the settings. Velocity and pose are read from the live body when there is one, otherwise
 * from the fields or the transform. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

using PhysicsDetail::FromB2;
using PhysicsDetail::ToB2;

namespace {
constexpr float MinimumMass = 1e-4f;
}

Rigidbody2D::Rigidbody2D() : binding_(std::make_unique<PhysicsDetail::BodyBinding>()) {}

Rigidbody2D::~Rigidbody2D() {
    if (system_ && binding_->inSimulation) system_->RemoveBody(*this);
}

bool Rigidbody2D::IsInSimulation() const { return binding_->inSimulation; }

void Rigidbody2D::OnEnable() {
    system_ = &PhysicsSystem::Require(GetWorld());
    system_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (system_) system_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType_ = type;
    // The system pointer stays set after disabling, so the body is checked as well. The call
    // passes the component rather than the value, which is why the field is written first.
    if (system_ && binding_->body) system_->UpdateBodySettings(*this);
}

Vec2 Rigidbody2D::Velocity() const { return binding_->body ? FromB2(binding_->body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Box2D ignores a velocity set on a static body, but the field still keeps it.
    velocity_ = velocity;
    if (b2Body* b = binding_->body) b->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return binding_->body ? binding_->body->GetAngularVelocity() * Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = binding_->body) b->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = binding_->body) b->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero and negative masses become 0.0001.
    mass_ = std::max(mass, MinimumMass);
    if (system_ && binding_->body) system_->UpdateBodySettings(*this);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (b2Body* b = binding_->body) b->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (b2Body* b = binding_->body) b->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (system_ && binding_->body) system_->UpdateBodySettings(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (system_ && binding_->body) system_->UpdateBodySettings(*this);
}

Vec2 Rigidbody2D::Position() const {
    // A transform moved since the last sync has not reached the body yet; without this the old
    // pose would be returned.
    if (system_) system_->SyncTransforms();
    if (binding_->body) return FromB2(binding_->body->GetPosition());
    return GetTransform().Position2D();
}

float Rigidbody2D::Rotation() const {
    if (system_) system_->SyncTransforms();
    if (binding_->body) return binding_->body->GetAngle() * Rad2Deg;
    return GetTransform().Rotation();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = binding_->body;
    if (!b) return;
    // An impulse changes the velocity at once, a force acts over the next step: on a dynamic body
    // of mass 4, impulse 8 adds 2 to the speed, while force 8 over a 0.02 step adds 0.04. The last
    // argument wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* b = binding_->body;
    if (!b) return;
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = binding_->body;
    if (!b) return;
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!binding_->body) return;
    // Only records the target; the body does not move here, and a second call before the target is
    // used replaces the first.
    binding_->hasMove = true;
    binding_->moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!binding_->body) return;
    binding_->hasTurn = true;
    binding_->turnTarget = degrees;
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    // Without a body the spin is left out. With one, a point 2 units right of the centre of mass
    // at 90 degrees per second gains about 3.14 upwards.
    if (!binding_->body) return velocity_;
    return FromB2(binding_->body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

bool Rigidbody2D::IsSleeping() const { return binding_->body && !binding_->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (b2Body* b = binding_->body) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D zeroes the velocities and pending forces of a body put to sleep, so waking it does not
    // resume the old motion.
    if (b2Body* b = binding_->body) b->SetAwake(false);
}

void Rigidbody2D::Describe(Engine::TypeBuilder<Rigidbody2D>& t) {
    // These bind the members themselves, so writing one goes past the setter and its clamping.
    t.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("velocity", &Rigidbody2D::velocity_)
        .Field("angularVelocity", &Rigidbody2D::angularVelocity_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .Field("simulated", &Rigidbody2D::simulated_);
}

}  // namespace Engine
