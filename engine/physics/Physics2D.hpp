#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {

class Collider2D;
class PhysicsSystem;

/// The physics of the current world (World::Current()), for code that has no world at hand.
/// Queries in a world without physics find nothing; settings made there add it.
class Physics2D {
public:
    /// The current world's physics system, or nullptr.
    static PhysicsSystem* Current();

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool report);
    static void SyncTransforms();

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = AllLayers);
    static int RaycastNonAlloc(Vec2 origin, Vec2 direction, float distance, int layerMask,
                               std::span<RaycastHit2D> results);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = AllLayers);
    static int OverlapPointNonAlloc(Vec2 point, int layerMask, std::span<Collider2D*> results);
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle = 0, int layerMask = AllLayers);
    static int OverlapBoxNonAlloc(Vec2 center, Vec2 size, float angle, int layerMask, std::span<Collider2D*> results);
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = AllLayers);
    static int OverlapCircleNonAlloc(Vec2 center, float radius, int layerMask, std::span<Collider2D*> results);
    /// Every collider overlapped, oldest first (see PhysicsSystem::OverlapPointAll).
    static int OverlapPointAll(Vec2 point, int layerMask, std::vector<Collider2D*>& results);
    static int OverlapCircleAll(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& results);
    static int OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask, std::vector<Collider2D*>& results);

    // The project's collision matrix (see LayerMask).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Switches contacts between two colliders off (or on again), whatever their layers: no
    /// collision and no trigger contact between the two, as long as both exist.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
};

}  // namespace Engine
