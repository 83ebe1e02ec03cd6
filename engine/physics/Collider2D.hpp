#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/ShapeGeometry.hpp"

namespace Engine {
template <class T> class TypeBuilder;

class PhysicsSystem;
class Rigidbody2D;
namespace PhysicsDetail {
struct ColliderBinding;
}

/// Base of the 2D colliders. A collider takes part in physics while it is enabled on an active
/// object: it belongs to the nearest enabled Rigidbody2D on its object or an ancestor, or else is
/// a static body of its own placed by its transform. Its layer is its object's layer. The world
/// gets a PhysicsSystem when its first collider is enabled.
class Collider2D : public Component {
public:
    static void Describe(Engine::TypeBuilder<Collider2D>& t);

    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Shift of the shape in the object's space (before its scale).
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    int Layer() const;
    /// The rigid body this collider belongs to, or nullptr for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    /// True while the collider is in the simulation (enabled, active, on a simulated body, with
    /// a shape of some size).
    bool IsInSimulation() const;
    /// The world box around the shape; an empty box at the object's position while not in the
    /// simulation.
    Bounds GetBounds() const;
    /// Whether a world point lies inside the shape (never for edges, or while not in the simulation).
    bool OverlapPoint(Vec2 point) const;

    /// The pieces of the shape in the object's space, offset included and scaled by `scale`.
    virtual void BuildShapes(ShapeList& out, Vec2 scale) const = 0;

    /// Whether contacts with `other` are switched off, collisions and trigger contacts alike
    /// (Physics2D::IgnoreCollision).
    bool IgnoresCollisionWith(const Collider2D& other) const;

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    /// To be called after a change of the shape: rebuilds it in the simulation.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    friend class Physics2D;
    /// The colliders this one never touches; almost always empty.
    std::vector<Handle<Collider2D>> ignoredColliders_;
    std::unique_ptr<PhysicsDetail::ColliderBinding> binding_;
    PhysicsSystem* system_ = nullptr;
    Vec2 offset_;
    bool isTrigger_ = false;
};

}  // namespace Engine
