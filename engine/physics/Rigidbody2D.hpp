#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;

class PhysicsSystem;
namespace PhysicsDetail {
struct BodyBinding;
}

/// Puts its object (and the colliders on it and its descendants that have no nearer rigid body)
/// under the simulation. Dynamic bodies are moved by forces, gravity and contacts and write their
/// pose back to the transform after every step; kinematic bodies move by their velocity or by
/// MovePosition; moving the transform teleports the body. Angles are in degrees.
///
/// Settings made while the body is not in the simulation (disabled, inactive) are kept and used
/// when it enters it; forces and moves given then are dropped.
class Rigidbody2D : public Component {
public:
    static void Describe(Engine::TypeBuilder<Rigidbody2D>& t);

    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType GetBodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float Mass() const { return mass_; }
    /// Values of 0 or less are raised to a small positive mass.
    void SetMass(float mass);
    /// Linear and angular damping.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// A body that is not simulated takes part in nothing: no motion, contacts, triggers or queries.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    /// The body's pose (the object's while it is not in the simulation).
    Vec2 Position() const;
    float Rotation() const;

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `position` during the next step (sweeping through contacts rather than
    /// teleporting); the velocity is left as it was.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    /// The velocity of the body at a world point (its linear velocity plus the spin's share).
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    /// True while the body is in the simulation.
    bool IsInSimulation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    std::unique_ptr<PhysicsDetail::BodyBinding> binding_;
    PhysicsSystem* system_ = nullptr;
    BodyType bodyType_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
};

}  // namespace Engine
