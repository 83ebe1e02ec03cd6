#pragma once
#include <array>
#include <cstdint>
#include <limits>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// Every layer (the default mask of queries).
constexpr int AllLayers = -1;

/// An axis-aligned box in world space.
struct Bounds {
    Vec2 center;
    Vec2 size;

    Vec2 Extents() const { return size * 0.5f; }
    Vec2 Min() const { return center - Extents(); }
    Vec2 Max() const { return center + Extents(); }
    bool Contains(Vec2 p) const {
        Vec2 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    bool Intersects(const Bounds& o) const {
        Vec2 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
    }
    static Bounds FromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

/// One hit of a ray cast. An empty record (no collider) stands for no hit.
struct RaycastHit2D {
    Vec2 centroid;  // for a ray, the same as point
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast's length; 0 when the ray starts inside the collider
    Handle<Collider2D> collider;

    Collider2D* Collider() const;
    explicit operator bool() const { return Collider() != nullptr; }
};

PIXELRUN_ENUM(ForceMode2D, int, Force, Impulse)

PIXELRUN_ENUM(BodyType, int, Dynamic, Kinematic, Static)

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0;
};

/// A contact between two colliders of which at least one belongs to a dynamic body, as seen
/// from one of them (`thisCollider`). `normal` points from `collider` towards `thisCollider`:
/// the way this side is pushed out. An exit carries no contact points.
struct Collision2D {
    Handle<Collider2D> collider;  // the other collider
    Handle<Collider2D> thisCollider;
    Handle<Rigidbody2D> rigidbody;  // the other collider's rigid body, if any
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;
    Vec2 normal;
    Vec2 relativeVelocity;  // the other side's velocity relative to this side's
};

/// Implemented by components that want trigger events of the colliders on their scene object
/// (or of the colliders attached to a rigid body on their scene object).
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

/// Implemented by components that want contact events of a dynamic body's colliders.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace Engine
