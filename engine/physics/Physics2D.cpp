/*
 * Forwards static calls to the physics system of the current world and gives fixed answers when
 * there is none. Reads and queries only look the system up, while the setters of world settings
 * require one, so reading never adds physics to a world. Layer pairs go to the project-wide
 * LayerMask, and ignored collider pairs are kept on the colliders themselves, so both can be
 * changed without a system.
 */
#include "engine/physics/Physics2D.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsSettings.hpp"
#include "engine/physics/PhysicsSystem.hpp"

namespace Engine {
namespace {

// Null only when no world is current, in which case the setters that call this drop the value.
PhysicsSystem* RequireCurrent() {
    World* w = World::Current();
    return w ? &PhysicsSystem::Require(*w) : nullptr;
}

}  // namespace

PhysicsSystem* Physics2D::Current() {
    World* w = World::Current();
    return w ? PhysicsSystem::Of(*w) : nullptr;
}

Vec2 Physics2D::Gravity() {
    PhysicsSystem* s = Current();
    // Without a system the answer comes from the settings last applied with
    // PhysicsSettings::Apply, or their defaults if none were.
    return s ? s->Gravity() : PhysicsSettings::Current().gravity;
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsSystem* s = RequireCurrent()) s->SetGravity(gravity);
}

bool Physics2D::QueriesHitTriggers() {
    PhysicsSystem* s = Current();
    return s ? s->QueriesHitTriggers() : PhysicsSettings::Current().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* s = RequireCurrent()) s->SetQueriesHitTriggers(hit);
}

bool Physics2D::QueriesStartInColliders() {
    PhysicsSystem* s = Current();
    return s ? s->QueriesStartInColliders() : PhysicsSettings::Current().queriesStartInColliders;
}

void Physics2D::SetQueriesStartInColliders(bool report) {
    if (PhysicsSystem* s = RequireCurrent()) s->SetQueriesStartInColliders(report);
}

void Physics2D::SyncTransforms() {
    if (PhysicsSystem* s = Current()) s->SyncTransforms();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsSystem* s = Current();
    return s ? s->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

int Physics2D::RaycastNonAlloc(Vec2 origin, Vec2 direction, float distance, int layerMask,
                               std::span<RaycastHit2D> results) {
    if (PhysicsSystem* s = Current()) return s->RaycastNonAlloc(origin, direction, distance, layerMask, results);
    // Every element is reset, so hits left in a reused buffer from an earlier query are not taken
    // for new ones.
    for (auto& r : results) r = RaycastHit2D{};
    return 0;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    PhysicsSystem* s = Current();
    return s ? s->OverlapPoint(point, layerMask) : nullptr;
}

int Physics2D::OverlapPointNonAlloc(Vec2 point, int layerMask, std::span<Collider2D*> results) {
    if (PhysicsSystem* s = Current()) return s->OverlapPointNonAlloc(point, layerMask, results);
    // Clears the whole span, as the raycast does, so no pointer from an earlier query remains.
    std::fill(results.begin(), results.end(), nullptr);
    return 0;
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    PhysicsSystem* s = Current();
    return s ? s->OverlapBox(center, size, angle, layerMask) : nullptr;
}

int Physics2D::OverlapBoxNonAlloc(Vec2 center, Vec2 size, float angle, int layerMask, std::span<Collider2D*> results) {
    if (PhysicsSystem* s = Current()) return s->OverlapBoxNonAlloc(center, size, angle, layerMask, results);
    std::fill(results.begin(), results.end(), nullptr);
    return 0;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    PhysicsSystem* s = Current();
    return s ? s->OverlapCircle(center, radius, layerMask) : nullptr;
}

int Physics2D::OverlapCircleNonAlloc(Vec2 center, float radius, int layerMask, std::span<Collider2D*> results) {
    if (PhysicsSystem* s = Current()) return s->OverlapCircleNonAlloc(center, radius, layerMask, results);
    std::fill(results.begin(), results.end(), nullptr);
    return 0;
}

int Physics2D::OverlapPointAll(Vec2 point, int layerMask, std::vector<Collider2D*>& results) {
    if (PhysicsSystem* s = Current()) return s->OverlapPointAll(point, layerMask, results);
    // Emptied here because the system that would otherwise fill the vector is absent; a reused
    // vector would keep its old colliders beside a count of 0.
    results.clear();
    return 0;
}

int Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& results) {
    if (PhysicsSystem* s = Current()) return s->OverlapCircleAll(center, radius, layerMask, results);
    results.clear();
    return 0;
}

int Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask, std::vector<Collider2D*>& results) {
    if (PhysicsSystem* s = Current()) return s->OverlapBoxAll(center, size, angle, layerMask, results);
    results.clear();
    return 0;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The matrix records which pairs collide, so the flag is turned round. A layer outside 0-31
    // throws std::out_of_range.
    LayerMask::SetLayersCollide(layerA, layerB, !ignore);
}

// LayersCollide is false for a layer out of range, so such a pair is reported as ignored here,
// where the setter throws.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !LayerMask::LayersCollide(layerA, layerB); }

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // Keeps a collider from being entered in its own list.
    if (&a == &b) return;
    auto update = [ignore](Collider2D& self, Collider2D& other) {
        auto& list = self.ignoredColliders_;
        // Erasing before adding means that ignoring the same pair twice leaves one entry. It also
        // clears out empty handles, and with ignore false it is all the work there is.
        std::erase_if(list, [&other](const Handle<Collider2D>& h) { return !h || h.Get() == &other; });
        if (ignore) list.emplace_back(&other);
    };
    // Both lists change, so GetIgnoreCollision gives the same answer whichever collider comes
    // first. This has to happen before Refilter, which is there to have contacts judged by the new
    // lists.
    update(a, b);
    update(b, a);
    // Contacts that already touch are looked at again in the next step.
    if (PhysicsSystem* s = Current()) {
        s->Refilter(a);
        s->Refilter(b);
    }
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) { return a.IgnoresCollisionWith(b); }

}  // namespace Engine
