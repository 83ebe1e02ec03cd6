#include "engine/physics/PhysicsRegistration.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/DistanceJoint2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Component<Collider2D>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger_)
        .Field("offset", &Collider2D::offset_);
    TypeRegistry::Component<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size_);
    TypeRegistry::Component<CircleCollider2D, Collider2D>("CircleCollider2D")
        .Field("radius", &CircleCollider2D::radius_);
    TypeRegistry::Component<PolygonCollider2D, Collider2D>("PolygonCollider2D")
        .Field("points", &PolygonCollider2D::points_);
    TypeRegistry::Component<EdgeCollider2D, Collider2D>("EdgeCollider2D").Field("points", &EdgeCollider2D::points_);
    TypeRegistry::Component<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("velocity", &Rigidbody2D::velocity_)
        .Field("angularVelocity", &Rigidbody2D::angularVelocity_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .Field("simulated", &Rigidbody2D::simulated_);
    TypeRegistry::Component<Joint2D>("Joint2D");
    TypeRegistry::Component<HingeJoint2D, Joint2D>("HingeJoint2D");
    TypeRegistry::Component<DistanceJoint2D, Joint2D>("DistanceJoint2D");
    TypeRegistry::Component<FixedJoint2D, Joint2D>("FixedJoint2D");
}

}  // namespace Engine
