#pragma once
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/World.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;
namespace PhysicsDetail {
struct PhysicsEvent;
struct QueryShape;
}  // namespace PhysicsDetail

/// The 2D physics of one world. Each fixed step it syncs moved transforms into the simulation,
/// steps it, writes the poses of moving bodies back to their transforms, raises contact events
/// for dynamic bodies and then runs the trigger pass: every trigger collider is tested against
/// every collider (other triggers included) whose layer collides with its own, and enter, stay
/// and exit go to the listeners of both sides. A collider that is disabled or destroyed raises
/// its exits at once.
///
/// Queries sync moved transforms first. Casts and overlap tests see enabled colliders on
/// simulated bodies whose layer is in the mask, triggers included unless QueriesHitTriggers is
/// off. A ray that starts inside a collider hits it at fraction 0, with the ray's origin as
/// point and the normal against the ray (unless QueriesStartInColliders is off: then such a
/// collider is not hit at all). The forms that fill a caller's buffer allocate nothing once
/// the system's scratch space has grown to the largest query.
class PhysicsSystem : public WorldSystem {
public:
    /// Rays given no length (or an infinite one) are cast this far.
    static constexpr float MaxRayDistance = 100000.0f;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    /// The world's physics system, or nullptr.
    static PhysicsSystem* Of(const World& world);
    /// The world's physics system, added when it has none. A world should get its physics
    /// system when it is set up: adding one from inside another system's hook is not safe.
    static PhysicsSystem& Require(World& world);

    void OnFixedStep(World& world, float dt) override;

    World& GetWorld() const { return world_; }
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    bool QueriesStartInColliders() const { return queriesStartInColliders_; }
    void SetQueriesStartInColliders(bool report) { queriesStartInColliders_ = report; }

    /// Moves colliders and bodies whose transforms changed since the last sync.
    void SyncTransforms();
    /// Advances the simulation by `dt` with everything a fixed step does.
    void Simulate(float dt);
    /// The trigger pass alone, as each fixed step ends with it (enters, stays and exits of the
    /// triggers as they lie now): for measuring what it costs.
    void TriggerPass();

    // --- queries ---
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         int layerMask = AllLayers);
    /// Every hit along the ray, nearest first (one per collider), into `results`; returns how
    /// many were written (the nearest ones when there are more than fit).
    int RaycastNonAlloc(Vec2 origin, Vec2 direction, float distance, int layerMask, std::span<RaycastHit2D> results);

    /// The closest hit as the simulation library alone finds it, for measuring what this layer
    /// adds: no sync, no hits from inside, no trigger setting, and a unit direction expected.
    RaycastHit2D RaycastBare(Vec2 origin, Vec2 direction, float distance, int layerMask);

    /// A collider containing the point (the oldest one when several do), or nullptr.
    Collider2D* OverlapPoint(Vec2 point, int layerMask = AllLayers);
    int OverlapPointNonAlloc(Vec2 point, int layerMask, std::span<Collider2D*> results);
    /// A box of `size` centred on `center`, turned by `angle` degrees.
    Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle = 0, int layerMask = AllLayers);
    int OverlapBoxNonAlloc(Vec2 center, Vec2 size, float angle, int layerMask, std::span<Collider2D*> results);
    Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = AllLayers);
    int OverlapCircleNonAlloc(Vec2 center, float radius, int layerMask, std::span<Collider2D*> results);
    /// Every collider that the point, circle or box overlaps, oldest first, into `results` (emptied
    /// first; it grows as needed, so a list kept between calls stops allocating). Returns how many.
    int OverlapPointAll(Vec2 point, int layerMask, std::vector<Collider2D*>& results);
    int OverlapCircleAll(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& results);
    int OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask, std::vector<Collider2D*>& results);
    /// Has the simulation look again at the contacts of the collider (after a change of what it
    /// may touch).
    void Refilter(Collider2D& collider);

    /// Number of colliders, rigid bodies and joints in the simulation.
    size_t ColliderCount() const;
    size_t BodyCount() const;
    size_t JointCount() const;

private:
    friend class Collider2D;
    friend class Joint2D;
    friend class Rigidbody2D;
    struct Impl;

    /// SyncTransforms; without `staticTriggers` the triggers of no body that only moved are left
    /// waiting on the list (for a query that cannot see them).
    void SyncMoved(bool staticTriggers);

    void AddJoint(Joint2D& j);
    void RemoveJoint(Joint2D& j);
    void RebuildJoint(Joint2D& j);
    /// Makes a joint in the simulation when both its bodies are there.
    void BuildJoint(Joint2D& j);
    void TakeDownJoint(Joint2D& j);
    /// The joints of a body that leaves wait for it; those of a body that enters are made.
    void TakeDownJointsOf(Rigidbody2D& rb);
    void BuildJointsOf(Rigidbody2D& rb);

    void AddCollider(Collider2D& c);
    /// Takes a collider out; its exits are raised unless it is being destroyed as a C++ object.
    void RemoveCollider(Collider2D& c, bool raiseExits = true);
    void RebuildCollider(Collider2D& c);
    /// Takes a collider's fixtures (or its own body) out of the simulation.
    void TakeDown(Collider2D& c);
    void RemoveTrigger(Collider2D& c);
    static bool EnteredBefore(const Collider2D* x, const Collider2D* y);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void UpdateBodySettings(Rigidbody2D& rb);
    /// Delivers the queued events (unless a delivery is already under way, which then does).
    void Flush();
    void Deliver(const PhysicsDetail::PhysicsEvent& e);
    /// RaycastNonAlloc for a unit direction, after the sync: the colliders around the origin
    /// first, then the ray (the plain way, for what one walk of the ray cannot settle).
    int RaycastTwoPass(Vec2 origin, Vec2 dir, float distance, int layerMask, std::span<RaycastHit2D> results);
    /// Sorts the scratch list of ray hits and writes the nearest one per collider into `results`.
    int WriteRayHits(float distance, std::span<RaycastHit2D> results);
    /// Fills the scratch list with the colliders containing a point, oldest first.
    void CollidersAt(Vec2 point, int layerMask, bool hitTriggers);
    int OverlapShape(const PhysicsDetail::QueryShape& shape, int layerMask, std::span<Collider2D*> results);
    /// Fills the scratch list with the colliders a shape overlaps, oldest first.
    void CollidersIn(const PhysicsDetail::QueryShape& shape, int layerMask);
    Bounds ColliderBounds(const Collider2D& c);
    bool ColliderContains(const Collider2D& c, Vec2 point);

    World& world_;
    std::unique_ptr<Impl> impl_;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
};

}  // namespace Engine
