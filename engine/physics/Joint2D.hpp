#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {

class PhysicsSystem;
class Rigidbody2D;
template <class T> class TypeBuilder;
namespace PhysicsDetail {
struct JointBinding;
struct JointContext;
}  // namespace PhysicsDetail

/// Base of the 2D joints. A joint holds the rigid body on its own object to a connected rigid
/// body, or to a fixed point of the world when it has none. It takes part in physics while it is
/// enabled on an active object and both bodies are in the simulation; it is made again when a body
/// comes back, and not at all while its connected body is gone.
///
/// Anchors are points in a body's own frame (its position and turn, without scale): `Anchor` on
/// this body, `ConnectedAnchor` on the connected body, or a world point without one. With
/// `AutoConfigureConnectedAnchor` (the default) the connected anchor is worked out when the joint is
/// made, so that it meets this body's anchor where the bodies stand.
class Joint2D : public Component {
public:
    ~Joint2D() override;

    /// None for a joint held to the world.
    Rigidbody2D* ConnectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    /// Whether the two bodies still collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool collide);

    /// The rigid body on this object that the joint holds, or nullptr.
    Rigidbody2D* AttachedRigidbody() const;
    /// True while the joint is in the simulation.
    bool IsInSimulation() const;
    /// Where the anchor of this body is in the world now.
    Vec2 WorldAnchor() const;

    static void Describe(TypeBuilder<Joint2D>& t);

protected:
    Joint2D();
    void OnEnable() override;
    void OnDisable() override;
    /// To be called after a change of a setting that the simulation only takes when the joint
    /// is made: the joint is made again.
    void Changed();
    /// Makes the simulation's joint between the context's bodies (settings worked out then, such
    /// as an automatic distance, are kept).
    virtual void Build(PhysicsDetail::JointContext& context) = 0;
    PhysicsDetail::JointBinding& Binding() const { return *binding_; }

private:
    friend class PhysicsSystem;
    std::unique_ptr<PhysicsDetail::JointBinding> binding_;
    PhysicsSystem* system_ = nullptr;
    Handle<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;
};

}  // namespace Engine
