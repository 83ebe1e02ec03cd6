/*
 * Connects a collider component to the physics system, which does the simulation work. Enabling
 * looks up the world's system and adds the collider; disabling removes it. The binding, created
 * with the component, holds its simulation state, and queries and shape changes reach the system
 * only while that state says the collider is in.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

Collider2D* RaycastHit2D::Collider() const { return collider.Get(); }

Collider2D::Collider2D() : binding_(std::make_unique<PhysicsDetail::ColliderBinding>()) {}

// One-sided: only this collider's own list is searched, not the other's.
bool Collider2D::IgnoresCollisionWith(const Collider2D& other) const {
    for (const Handle<Collider2D>& h : ignoredColliders_)
        if (h.Get() == &other) return true;
    return false;
}

Collider2D::~Collider2D() {
    // Normally gone already (disabled before destruction); never leave fixtures pointing here.
    if (system_ && binding_->inSimulation) system_->RemoveCollider(*this, false);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

int Collider2D::Layer() const { return Owner().Layer(); }

Rigidbody2D* Collider2D::AttachedRigidbody() const { return binding_->attached; }

// Being registered is not enough: a collider without fixtures, or on a disabled body, counts as
// out.
bool Collider2D::IsInSimulation() const {
    const auto& b = *binding_;
    return b.inSimulation && b.body && !b.fixtures.empty() && b.body->IsEnabled();
}

// Disabling leaves system_ set, so the pointer alone does not show that the collider is
// registered; inSimulation must be checked too.
Bounds Collider2D::GetBounds() const {
    if (!system_ || !binding_->inSimulation) return {GetTransform().Position2D(), {}};
    return system_->ColliderBounds(*this);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!system_ || !binding_->inSimulation) return false;
    return system_->ColliderContains(*this, point);
}

void Collider2D::OnEnable() {
    system_ = &PhysicsSystem::Require(GetWorld());
    system_->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (system_) system_->RemoveCollider(*this);
}

// Before the first enable system_ is null, so setters called then only store their values.
void Collider2D::ShapeChanged() {
    if (system_ && binding_->inSimulation) system_->RebuildCollider(*this);
}

void Collider2D::Describe(Engine::TypeBuilder<Collider2D>& t) {
    t.Field("isTrigger", &Collider2D::isTrigger_).Field("offset", &Collider2D::offset_);
}

}  // namespace Engine
