#include "engine/physics/PhysicsSystem.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "engine/ComponentClock.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsSettings.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/StaticGrid.hpp"

namespace Engine {

using namespace PhysicsDetail;

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float DefaultFriction = 0.4f;

struct Registration {
    const World* world;
    PhysicsSystem* system;
};
std::vector<Registration>& Registry() {
    static std::vector<Registration> registry;
    return registry;
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Pose {
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
};

Pose WorldPose(const Transform& t) {
    Vec3 s = t.LossyScale();
    return {t.Position2D(), t.Rotation(), {s.x, s.y}};
}

/// Radius that counts for overlap tests: the shape's own for circles, none for the thin skin
/// the simulation keeps around polygons.
float OverlapRadius(const b2Shape& s) { return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f; }

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA.Set(&a, 0);
    in.proxyB.Set(&b, 0);
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < OverlapRadius(a) + OverlapRadius(b) + 10.0f * b2_epsilon;
}

/// A convex piece the simulation can take: no two points closer than it welds, and an area.
bool UsablePolygon(const b2Vec2* pts, int count) {
    if (count < 3) return false;
    const float weld = 0.5f * b2_linearSlop;
    b2Vec2 kept[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(pts[i], kept[j]) >= weld * weld;
        if (unique) kept[n++] = pts[i];
    }
    if (n < 3) return false;
    float area2 = 0;
    for (int i = 0; i < n; ++i) area2 += b2Cross(kept[i], kept[(i + 1) % n]);
    return std::fabs(area2) * 0.5f > 1e-5f;
}

class ContactFilterBridge : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;  // triggers come from our own pass
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (!ca || !cb || ca == cb) return false;
        if (ca->IgnoresCollisionWith(*cb)) return false;
        return LayerMask::LayersCollide(ca->Layer(), cb->Layer());
    }
};

/// Notes the relative velocity of each contact as it begins, before the solver stops the
/// bodies: collision events report the speed of the impact.
class ContactRecorder : public b2ContactListener {
public:
    struct Begun {
        b2Contact* contact;
        b2Vec2 velocityBFromA;
    };
    std::vector<Begun> begun;
    void BeginContact(b2Contact* k) override {
        begun.push_back(
            {k, k->GetFixtureB()->GetBody()->GetLinearVelocity() - k->GetFixtureA()->GetBody()->GetLinearVelocity()});
    }
};

/// What a step of the simulation does with the broad phase's note of proxies made and moved,
/// for a world where nothing else needs doing (no pair of its fixtures can touch): without it
/// the note would only grow.
void TakeNoteOfMoves(b2World& world) {
    // The world's own contact manager, which it hands out read-only.
    const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
}

/// Bodies resting on a collider that goes away must not sleep on in the air.
void WakeTouching(const std::vector<b2Fixture*>& fixtures) {
    for (b2Fixture* f : fixtures)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) e->other->SetAwake(true);
}

/// Moves the broad-phase boxes of an enabled body ahead of it going to `to` (see PlaceBody).
void MoveBoxesAhead(b2World& world, b2Body& body, const b2Transform& to) {
    // The world's own broad phase, which it hands out read-only.
    b2BroadPhase& broadPhase = const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            // A fixture's box is the first member of its proxy record, which holds the proxy's id.
            static_assert(std::is_standard_layout_v<b2FixtureProxy> && offsetof(b2FixtureProxy, aabb) == 0);
            const auto& proxy = reinterpret_cast<const b2FixtureProxy&>(f->GetAABB(i));
            b2AABB box;
            shape->ComputeAABB(&box, to, i);
            // The whole lead the placing allows, along each axis the body moves on: a slow mover
            // keeps its box as long as a fast one.
            const b2Vec2 moved = box.GetCenter() - proxy.aabb.GetCenter();
            const auto lead = [](float m) { return m > 0 ? b2_aabbExtension : m < 0 ? -b2_aabbExtension : 0.0f; };
            broadPhase.MoveProxy(proxy.proxyId, box, b2Vec2(lead(moved.x), lead(moved.y)));
        }
    }
}

/// Places a body of `world` at `position`, `angle` (radians), its broad-phase boxes moved ahead
/// first with room in the direction it goes. The simulation library files a body that is placed
/// (rather than stepped) with no room ahead, so a collider carried along every frame left its box
/// every frame or two and was taken out of the tree and put back, a walk that grows with the
/// tree. The lead is kept small enough that the placing finds the box still fits and leaves it.
void PlaceBody(b2World& world, b2Body& body, b2Vec2 position, float angle) {
    // A disabled body has no boxes in the broad phase.
    if (body.IsEnabled()) MoveBoxesAhead(world, body, b2Transform(position, b2Rot(angle)));
    body.SetTransform(position, angle);
}

}  // namespace

namespace PhysicsDetail {

enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

struct PhysicsEvent {
    EventKind kind;
    Handle<Collider2D> a, b;
    uint64_t keyA = 0, keyB = 0;
    Collision2D forA, forB;  // collisions only
};

struct QueryShape {
    const b2Shape* shape;
};

}  // namespace PhysicsDetail

// ------------------------------------------------------------------ state

struct PhysicsSystem::Impl {
    explicit Impl(Vec2 gravity) : world(ToB2(gravity)) {
        world.SetContactFilter(&filter);
        world.SetContactListener(&recorder);
        world.SetAllowSleeping(true);
        b2BodyDef def;
        def.type = b2_staticBody;
        ground = world.CreateBody(&def);
    }

    struct Pair {
        uint64_t keyA = 0, keyB = 0;  // creation serials, keyA < keyB
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        b2Contact* contact = nullptr;  // collisions: the contact found in this step
        uint32_t seq = 0;              // collisions: place of that contact in the simulation's list
        bool entered = false;          // its enter was delivered
        bool operator<(const Pair& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
        bool SameAs(const Pair& o) const { return keyA == o.keyA && keyB == o.keyB; }
    };

    struct RayHit {
        float fraction;
        b2Vec2 point, normal;
        Collider2D* collider;
    };

    /// A static body shared by static colliders that have not moved; kept to a few hundred
    /// fixtures, since taking one off walks the body's list of them.
    struct SharedBody {
        b2Body* body = nullptr;
        int fixtures = 0;
    };
    static constexpr int MaxFixturesPerSharedBody = 256;
    /// The mark on a shared static body: its fixtures are filed in the grid.
    static constexpr uintptr_t SharedBodyMark = 1;
    /// Bodies besides the shared ones that a ray looks through one by one beside the grid; with
    /// more, it walks the broad phase.
    static constexpr int MaxBodiesBesideGrid = 32;

    b2World world;
    // Triggers without a rigid body are kept apart: the simulation never makes contacts for
    // triggers, and queries that do not see them (most ray casts) do not walk past them.
    b2World triggerWorld{b2Vec2_zero};
    std::vector<SharedBody> triggerShared;
    uint32_t triggerLayers = 0;
    uint64_t triggerLayerClock = ~uint64_t{0};
    bool triggerBroadPhaseChanged = false;
    ContactFilterBridge filter;
    ContactRecorder recorder;
    std::vector<Collider2D*> colliders;  // in the simulation (ColliderBinding::index)
    const std::vector<Collider2D*> noColliders;
    std::vector<Collider2D*> triggers;  // the trigger colliders among them (ColliderBinding::triggerIndex)
    std::vector<Rigidbody2D*> bodies;
    std::vector<Joint2D*> joints;  // enabled, made or waiting for their bodies
    std::vector<SharedBody> shared;
    StaticGrid grid;           // the fixtures of the shared static bodies of `world`
    b2Body* ground = nullptr;  // a fixed body at the origin that joints without a connected body hold to
    // Colliders and bodies whose transforms changed since they were last brought up to date.
    std::vector<Collider2D*> movedColliders;
    std::vector<Rigidbody2D*> movedBodies;
    // Moved triggers of no body that a query which could not see them left for a later sync (they
    // stay marked as moved, so no further move lists them again).
    std::vector<Collider2D*> waitingTriggers;
    uint64_t matrixVersion = LayerMask::MatrixVersion();
    uint64_t layerClock = SceneObject::LayerClock();
    uint64_t nextBodyOrder = 1;
    uint64_t nextColliderOrder = 1;
    bool broadPhaseChanged = true;  // fixtures made or moved since the last step of the simulation

    std::vector<Pair> triggerPairs, collisionPairs, scratchPairs;
    // The trigger pairs of still colliders (static ones that never moved, on the shared static
    // bodies): they stay as they are until a still collider comes, goes or changes, a layer or
    // the collision matrix changes or colliders are told to ignore each other (`stillVersion`
    // counts those changes), so they are found once, not every step.
    std::vector<Pair> stillPairs;
    uint64_t stillVersion = 0;
    uint64_t stillPairsVersion = ~uint64_t{0};
    uint64_t stillPairsMatrix = ~uint64_t{0};
    uint64_t stillPairsLayerClock = ~uint64_t{0};
    std::vector<PhysicsEvent> events;
    bool flushing = false;
    std::vector<ColliderBinding::Listener> listeners;

    ShapeList shapes;
    std::vector<Collider2D*> rebuilds;
    std::vector<Transform*> transformStack;
    std::vector<RayHit> rayHits;
    std::vector<Collider2D*> found;
    std::vector<Collider2D*> inside;
    std::vector<std::pair<int, Rigidbody2D*>> writeOrder;
    struct SavedMotion {
        Rigidbody2D* rb;
        b2Vec2 v;
        float w;
        bool jumped = false;
    };
    std::vector<SavedMotion> saved;

    /// A shared static body of `in` with room for `fixtures` more; `index` tells which.
    b2Body* SharedStaticBody(b2World& in, std::vector<SharedBody>& list, size_t fixtures, int& index) {
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].fixtures + static_cast<int>(fixtures) <= MaxFixturesPerSharedBody) {
                index = static_cast<int>(i);
                return list[i].body;
            }
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.userData.pointer = SharedBodyMark;
        list.push_back({in.CreateBody(&def), 0});
        index = static_cast<int>(list.size()) - 1;
        return list.back().body;
    }

    /// A collider that is static and has never moved: on a shared static body.
    static bool IsStill(const Collider2D* c) { return c->binding_->sharedBody >= 0; }

    /// The layer of a collider: the one its binding holds while no layer changed since the last
    /// step took note of them (`fresh`), else its object's.
    static int LayerOf(const Collider2D* c, bool fresh) { return fresh ? c->binding_->layer : c->Layer(); }
    /// Whether the trigger `self`, whose layer meets the layers of `selfMask`, and `other` may
    /// meet: the cheap tests, before their shapes.
    static bool MayMeet(const Collider2D* self, uint32_t selfMask, const Collider2D* other, bool fresh) {
        if (!((selfMask >> LayerOf(other, fresh)) & 1u)) return false;
        // Colliders of one rigid body do not meet each other.
        const Rigidbody2D* body = self->binding_->attached;
        if (body && other->binding_->attached == body) return false;
        return !self->IgnoresCollisionWith(*other);
    }

    /// The layers that static triggers are on now, a bit each (recounted after any layer changed).
    uint32_t StaticTriggerLayers() {
        if (triggerLayerClock != SceneObject::LayerClock()) {
            triggerLayerClock = SceneObject::LayerClock();
            triggerLayers = 0;
            for (const Collider2D* c : triggers)
                if (c->binding_->inTriggerWorld) triggerLayers |= 1u << c->Layer();
        }
        return triggerLayers;
    }
    /// Whether a query must look among the static triggers.
    bool SeesStaticTriggers(int mask, bool hitTriggers) {
        return hitTriggers && (static_cast<uint32_t>(mask) & StaticTriggerLayers()) != 0;
    }

    static Pair MakePair(Collider2D* x, Collider2D* y) {
        Pair p;
        if (x->CreationSerial() < y->CreationSerial()) {
            p.a = x, p.b = y;
        } else {
            p.a = y, p.b = x;
        }
        p.keyA = p.a->CreationSerial();
        p.keyB = p.b->CreationSerial();
        return p;
    }
    static Pair* FindPair(std::vector<Pair>& table, uint64_t keyA, uint64_t keyB) {
        Pair probe;
        probe.keyA = keyA;
        probe.keyB = keyB;
        auto it = std::lower_bound(table.begin(), table.end(), probe);
        return it != table.end() && it->SameAs(probe) ? &*it : nullptr;
    }
};

// ------------------------------------------------------------------ system

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {
    const PhysicsSettings& s = PhysicsSettings::Current();
    impl_ = std::make_unique<Impl>(s.gravity);
    queriesHitTriggers_ = s.queriesHitTriggers;
    queriesStartInColliders_ = s.queriesStartInColliders;
    Registry().push_back({&world, this});
}

PhysicsSystem::~PhysicsSystem() {
    // Objects normally leave first (a world destroys its objects before its systems); anything
    // still here forgets the simulation it was in.
    for (Collider2D* c : impl_->colliders) {
        c->GetTransform().RemoveWatcher(c->binding_.get());
        c->binding_->Reset();
        c->system_ = nullptr;
    }
    for (Rigidbody2D* rb : impl_->bodies) {
        rb->GetTransform().RemoveWatcher(rb->binding_.get());
        rb->binding_->Reset();
        rb->system_ = nullptr;
    }
    for (Joint2D* j : impl_->joints) {
        *j->binding_ = JointBinding{};
        j->system_ = nullptr;
    }
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [this](const Registration& r) { return r.system == this; }),
              reg.end());
}

PhysicsSystem* PhysicsSystem::Of(const World& world) {
    for (const Registration& r : Registry())
        if (r.world == &world) return r.system;
    return nullptr;
}

PhysicsSystem& PhysicsSystem::Require(World& world) {
    if (PhysicsSystem* s = Of(world)) return *s;
    return *world.AddSystem<PhysicsSystem>(world);
}

Vec2 PhysicsSystem::Gravity() const { return FromB2(impl_->world.GetGravity()); }
void PhysicsSystem::SetGravity(Vec2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }
size_t PhysicsSystem::ColliderCount() const { return impl_->colliders.size(); }
size_t PhysicsSystem::BodyCount() const { return impl_->bodies.size(); }
size_t PhysicsSystem::JointCount() const {
    return static_cast<size_t>(std::count_if(impl_->joints.begin(), impl_->joints.end(),
                                             [](const Joint2D* j) { return j->IsInSimulation(); }));
}

void PhysicsSystem::OnFixedStep(World&, float dt) { Simulate(dt); }

// ------------------------------------------------------------------ colliders

namespace {

Rigidbody2D* NearestBody(const Collider2D& c) {
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
        for (auto& comp : t->Owner().Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->IsInSimulation()) return rb;
    return nullptr;
}

}  // namespace

void PhysicsSystem::AddCollider(Collider2D& c) {
    ColliderBinding& b = *c.binding_;
    if (b.inSimulation) return;
    Impl& im = *impl_;
    b.inSimulation = true;
    b.order = im.nextColliderOrder++;
    b.index = im.colliders.size();
    im.colliders.push_back(&c);
    b.self = &c;
    b.moved = &im.movedColliders;
    c.GetTransform().AddWatcher(&b);
    RebuildCollider(c);
}

void PhysicsSystem::TakeDown(Collider2D& c) {
    ColliderBinding& b = *c.binding_;
    Impl& im = *impl_;
    WakeTouching(b.fixtures);
    if (b.ownsBody) {
        b.body->GetWorld()->DestroyBody(b.body);
    } else if (b.body) {
        const bool filed = b.sharedBody >= 0 && !b.inTriggerWorld;
        for (b2Fixture* f : b.fixtures) {
            if (filed) im.grid.Remove(f);
            b.body->DestroyFixture(f);
        }
    }
    if (b.sharedBody >= 0) {
        (b.inTriggerWorld ? im.triggerShared : im.shared)[static_cast<size_t>(b.sharedBody)].fixtures -=
            static_cast<int>(b.fixtures.size());
        ++im.stillVersion;
    }
    if (b.inTriggerWorld) im.triggerBroadPhaseChanged = true;
    b.inTriggerWorld = false;
    if (Rigidbody2D* rb = b.attached) std::erase(rb->binding_->colliders, &c);
    b.fixtures.clear();
    b.body = nullptr;
    b.ownsBody = false;
    b.sharedBody = -1;
    b.attached = nullptr;
}

void PhysicsSystem::RebuildCollider(Collider2D& c) {
    ColliderBinding& b = *c.binding_;
    if (!b.inSimulation) return;
    Impl& im = *impl_;
    // Take down what there is.
    Rigidbody2D* oldBody = b.attached;
    TakeDown(c);
    // What is built now is up to date.
    b.reparented = false;
    if (b.dirty) {
        b.dirty = false;
        std::erase(im.movedColliders, &c);
        std::erase(im.waitingTriggers, &c);
    }

    // Build it again on the nearest body, on a shared static body, or (a static collider that
    // has moved) on a static body of its own.
    Rigidbody2D* rb = NearestBody(c);
    b.attached = rb;
    Pose pose = WorldPose(c.GetTransform());
    im.shapes.Clear();
    c.BuildShapes(im.shapes, pose.scale);
    Vec2 relPos{};
    float relRot = 0;
    if (rb) {
        b.body = rb->binding_->body;
        rb->binding_->colliders.push_back(&c);
        Pose bodyPose = WorldPose(rb->GetTransform());
        relPos = Rotate(pose.position - bodyPose.position, -bodyPose.rotation);
        relRot = pose.rotation - bodyPose.rotation;
    } else {
        b.inTriggerWorld = c.IsTrigger();
        b2World& in = b.inTriggerWorld ? im.triggerWorld : im.world;
        if (b.mover) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position);
            def.angle = pose.rotation * Deg2Rad;
            b.body = in.CreateBody(&def);
            b.ownsBody = true;
        } else {
            // The shared body sits at the origin: the shapes are placed in world space.
            const size_t pieces = im.shapes.convex.size() + im.shapes.circles.size() + im.shapes.segments.size();
            b.body = im.SharedStaticBody(in, b.inTriggerWorld ? im.triggerShared : im.shared, pieces, b.sharedBody);
            relPos = pose.position;
            relRot = pose.rotation;
        }
        if (b.inTriggerWorld) im.triggerLayerClock = ~uint64_t{0};  // the trigger layers are counted again
    }
    b.builtScale = pose.scale;
    b.builtPosition = pose.position;
    b.builtRotation = pose.rotation;
    b.relativePosition = relPos;
    b.relativeRotation = relRot;
    b.layer = c.Layer();

    b2FixtureDef fd;
    fd.isSensor = c.IsTrigger();
    fd.density = c.IsTrigger() ? 0.0f : 1.0f;
    fd.friction = DefaultFriction;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto place = [&](Vec2 p) { return ToB2(relPos + Rotate(p, relRot)); };
    size_t pieces = 0;
    for (const ConvexPiece& piece : im.shapes.convex) {
        ++pieces;
        b2Vec2 pts[b2_maxPolygonVertices];
        for (int i = 0; i < piece.count; ++i) pts[i] = place(piece.points[static_cast<size_t>(i)]);
        if (!UsablePolygon(pts, piece.count)) continue;
        b2PolygonShape shape;
        shape.Set(pts, piece.count);
        fd.shape = &shape;
        b.fixtures.push_back(b.body->CreateFixture(&fd));
    }
    for (const CirclePiece& piece : im.shapes.circles) {
        ++pieces;
        if (!(piece.radius > 0.5f * b2_linearSlop)) continue;
        b2CircleShape shape;
        shape.m_p = place(piece.center);
        shape.m_radius = piece.radius;
        fd.shape = &shape;
        b.fixtures.push_back(b.body->CreateFixture(&fd));
    }
    for (const SegmentPiece& piece : im.shapes.segments) {
        ++pieces;
        b2Vec2 a = place(piece.a), e = place(piece.b);
        if (b2DistanceSquared(a, e) < b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(a, e);
        fd.shape = &shape;
        b.fixtures.push_back(b.body->CreateFixture(&fd));
    }
    if (b.sharedBody >= 0) {
        (b.inTriggerWorld ? im.triggerShared : im.shared)[static_cast<size_t>(b.sharedBody)].fixtures +=
            static_cast<int>(b.fixtures.size());
        ++im.stillVersion;
    }
    if (b.sharedBody >= 0 && !b.inTriggerWorld)
        for (b2Fixture* f : b.fixtures) im.grid.Add(f);
    (b.inTriggerWorld ? im.triggerBroadPhaseChanged : im.broadPhaseChanged) = true;
    // An object scaled to nothing (shrunk out of sight, as the hero hopping into a cannon)
    // collides with nothing on purpose: only a shape too small at its own size is a fault.
    const bool scaledAway = pose.scale.x == 0 || pose.scale.y == 0;
    if (pieces > b.fixtures.size() && !scaledAway)
        Console::Warning(c.Owner().Name() + " (" + c.TypeName() + "): a part of the shape is too small to collide");

    // The trigger pass looks at the triggers alone.
    if (c.IsTrigger() && b.triggerIndex < 0) {
        b.triggerIndex = static_cast<ptrdiff_t>(im.triggers.size());
        im.triggers.push_back(&c);
    } else if (!c.IsTrigger() && b.triggerIndex >= 0) {
        RemoveTrigger(c);
    }

    if (oldBody && oldBody != rb && oldBody->binding_->body) UpdateBodySettings(*oldBody);
    if (rb) UpdateBodySettings(*rb);
}

void PhysicsSystem::RemoveTrigger(Collider2D& c) {
    ColliderBinding& b = *c.binding_;
    if (b.triggerIndex < 0) return;
    auto& list = impl_->triggers;
    const size_t at = static_cast<size_t>(b.triggerIndex);
    list[at] = list.back();
    list[at]->binding_->triggerIndex = static_cast<ptrdiff_t>(at);
    list.pop_back();
    b.triggerIndex = -1;
    impl_->triggerLayerClock = ~uint64_t{0};
}

void PhysicsSystem::RemoveCollider(Collider2D& c, bool raiseExits) {
    ColliderBinding& b = *c.binding_;
    if (!b.inSimulation) return;
    Impl& im = *impl_;
    // Exits first, while the collider still counts as touching what it touched.
    for (auto* table : {&im.triggerPairs, &im.collisionPairs}) {
        bool trigger = table == &im.triggerPairs;
        for (const Impl::Pair& p : *table) {
            if (p.a != &c && p.b != &c) continue;
            if (!p.entered || !raiseExits) continue;
            PhysicsEvent e;
            e.kind = trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
            e.a = p.a;
            e.b = p.b;
            e.keyA = p.keyA;
            e.keyB = p.keyB;
            if (!trigger) {
                e.forA.thisCollider = p.a;
                e.forA.collider = p.b;
                e.forA.rigidbody = p.b->AttachedRigidbody();
                e.forB.thisCollider = p.b;
                e.forB.collider = p.a;
                e.forB.rigidbody = p.a->AttachedRigidbody();
            }
            im.events.push_back(e);
        }
        table->erase(
            std::remove_if(table->begin(), table->end(), [&c](const Impl::Pair& p) { return p.a == &c || p.b == &c; }),
            table->end());
    }
    Rigidbody2D* rb = b.attached;
    TakeDown(c);
    RemoveTrigger(c);
    c.GetTransform().RemoveWatcher(&b);
    if (b.dirty) {
        std::erase(im.movedColliders, &c);
        std::erase(im.waitingTriggers, &c);
    }
    // Out of the list of colliders by moving the last one into its place.
    const size_t at = b.index;
    im.colliders[at] = im.colliders.back();
    im.colliders[at]->binding_->index = at;
    im.colliders.pop_back();
    b.Reset();
    if (rb && rb->binding_->body) UpdateBodySettings(*rb);
    Flush();
}

// ------------------------------------------------------------------ bodies

bool PhysicsSystem::EnteredBefore(const Collider2D* x, const Collider2D* y) {
    return x->binding_->order < y->binding_->order;
}

void PhysicsSystem::AddBody(Rigidbody2D& rb) {
    BodyBinding& bb = *rb.binding_;
    if (bb.inSimulation) return;
    Impl& im = *impl_;
    Pose pose = WorldPose(rb.GetTransform());
    b2BodyDef def;
    def.position = ToB2(pose.position);
    def.angle = pose.rotation * Deg2Rad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * Deg2Rad;
    bb.body = im.world.CreateBody(&def);
    bb.inSimulation = true;
    bb.order = im.nextBodyOrder++;
    bb.self = &rb;
    bb.moved = &im.movedBodies;
    rb.GetTransform().AddWatcher(&bb);
    im.bodies.push_back(&rb);
    UpdateBodySettings(rb);
    // Colliders below it that had no nearer body move onto it, in their order of entry.
    im.rebuilds.clear();
    std::vector<Transform*>& stack = im.transformStack;
    stack.assign(1, &rb.GetTransform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (auto& comp : t->Owner().Components())
            if (auto* c = dynamic_cast<Collider2D*>(comp.get());
                c && c->binding_->inSimulation && c->binding_->attached != &rb && NearestBody(*c) == &rb)
                im.rebuilds.push_back(c);
        for (Transform* child : t->Children()) stack.push_back(child);
    }
    std::sort(im.rebuilds.begin(), im.rebuilds.end(), EnteredBefore);
    for (Collider2D* c : im.rebuilds) RebuildCollider(*c);
    BuildJointsOf(rb);
}

void PhysicsSystem::RemoveBody(Rigidbody2D& rb) {
    BodyBinding& bb = *rb.binding_;
    if (!bb.inSimulation) return;
    Impl& im = *impl_;
    // Keep the body's last motion for when it comes back.
    rb.velocity_ = FromB2(bb.body->GetLinearVelocity());
    rb.angularVelocity_ = bb.body->GetAngularVelocity() * Rad2Deg;
    im.rebuilds.assign(bb.colliders.begin(), bb.colliders.end());
    std::sort(im.rebuilds.begin(), im.rebuilds.end(), EnteredBefore);
    for (Collider2D* c : im.rebuilds) {
        ColliderBinding& b = *c->binding_;
        for (b2Fixture* f : b.fixtures) bb.body->DestroyFixture(f);
        b.fixtures.clear();
        b.body = nullptr;
        b.attached = nullptr;
    }
    TakeDownJointsOf(rb);
    im.world.DestroyBody(bb.body);
    rb.GetTransform().RemoveWatcher(&bb);
    if (bb.dirty) std::erase(im.movedBodies, &rb);
    bb.Reset();
    im.bodies.erase(std::remove(im.bodies.begin(), im.bodies.end(), &rb), im.bodies.end());
    for (Collider2D* c : im.rebuilds) RebuildCollider(*c);
}

void PhysicsSystem::UpdateBodySettings(Rigidbody2D& rb) {
    b2Body* body = rb.binding_->body;
    if (!body) return;
    switch (rb.bodyType_) {
        case BodyType::Dynamic: body->SetType(b2_dynamicBody); break;
        case BodyType::Kinematic: body->SetType(b2_kinematicBody); break;
        case BodyType::Static: body->SetType(b2_staticBody); break;
    }
    body->SetGravityScale(rb.gravityScale_);
    body->SetLinearDamping(std::max(rb.drag_, 0.0f));
    body->SetAngularDamping(std::max(rb.angularDrag_, 0.0f));
    body->SetFixedRotation(rb.freezeRotation_);
    if (body->IsEnabled() != rb.simulated_) body->SetEnabled(rb.simulated_);
    if (body->GetType() != b2_dynamicBody) return;
    // The mass is the body's own setting; the shapes only give its centre and how it spreads.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    float mass = std::max(rb.mass_, 1e-4f);
    float centre2 = b2Dot(md.center, md.center);
    if (md.mass > 0) {
        float aboutCentre = md.I - md.mass * centre2;
        md.I = aboutCentre * (mass / md.mass) + mass * centre2;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    body->SetMassData(&md);
}

// ------------------------------------------------------------------ joints

void PhysicsSystem::AddJoint(Joint2D& j) {
    JointBinding& b = *j.binding_;
    if (b.inSimulation) return;
    b.inSimulation = true;
    impl_->joints.push_back(&j);
    BuildJoint(j);
}

void PhysicsSystem::RemoveJoint(Joint2D& j) {
    JointBinding& b = *j.binding_;
    if (!b.inSimulation) return;
    TakeDownJoint(j);
    b = JointBinding{};
    std::erase(impl_->joints, &j);
}

void PhysicsSystem::RebuildJoint(Joint2D& j) {
    TakeDownJoint(j);
    BuildJoint(j);
}

void PhysicsSystem::TakeDownJoint(Joint2D& j) {
    JointBinding& b = *j.binding_;
    if (!b.joint) return;
    // The bodies it held go on moving by themselves.
    b.joint->GetBodyA()->SetAwake(true);
    b.joint->GetBodyB()->SetAwake(true);
    impl_->world.DestroyJoint(b.joint);
    b.joint = nullptr;
    b.body = nullptr;
    b.connected = nullptr;
}

void PhysicsSystem::BuildJoint(Joint2D& j) {
    JointBinding& b = *j.binding_;
    if (!b.inSimulation || b.joint) return;
    Impl& im = *impl_;
    Rigidbody2D* rb = j.AttachedRigidbody();
    if (!rb || !rb->IsInSimulation()) return;
    // A connected body that was set but has gone holds nothing: the joint does not fall back on
    // the world.
    Rigidbody2D* connected = j.connectedBody_.Get();
    const bool toWorld = j.connectedBody_ == Handle<Rigidbody2D>{};
    if (!toWorld && (!connected || !connected->IsInSimulation())) return;
    if (connected == rb) {
        Console::Warning(j.Owner().Name() + " (" + j.TypeName() + "): a joint cannot connect a body to itself");
        return;
    }
    SyncTransforms();
    JointContext context;
    context.world = &im.world;
    context.body = rb->binding_->body;
    context.connected = connected ? connected->binding_->body : im.ground;
    context.anchor = ToB2(j.anchor_);
    if (j.autoConfigureConnectedAnchor_) {
        const b2Vec2 world = context.body->GetWorldPoint(context.anchor);
        j.connectedAnchor_ = FromB2(context.connected->GetLocalPoint(world));
    }
    context.connectedAnchor = ToB2(j.connectedAnchor_);
    context.collideConnected = j.enableCollision_;
    j.Build(context);
    b.joint = context.made;
    if (!b.joint) return;
    b.body = rb;
    b.connected = connected;
    context.body->SetAwake(true);
    context.connected->SetAwake(true);
}

void PhysicsSystem::TakeDownJointsOf(Rigidbody2D& rb) {
    for (Joint2D* j : impl_->joints) {
        const JointBinding& b = *j->binding_;
        if (b.joint && (b.body == &rb || b.connected == &rb)) TakeDownJoint(*j);
    }
}

void PhysicsSystem::BuildJointsOf(Rigidbody2D& rb) {
    for (Joint2D* j : impl_->joints)
        if (!j->binding_->joint && (j->connectedBody_.Get() == &rb || &j->Owner() == &rb.Owner())) BuildJoint(*j);
}

// ------------------------------------------------------------------ sync and step

void PhysicsSystem::SyncTransforms() { SyncMoved(true); }

void PhysicsSystem::SyncMoved(bool staticTriggers) {
    Impl& im = *impl_;
    // Only what was moved since the last time is looked at.
    if (im.movedBodies.empty() && im.movedColliders.empty() && (!staticTriggers || im.waitingTriggers.empty())) return;
    for (Rigidbody2D* rb : im.movedBodies) {
        BodyBinding& bb = *rb->binding_;
        bb.dirty = false;
        Pose pose = WorldPose(rb->GetTransform());
        PlaceBody(im.world, *bb.body, ToB2(pose.position), pose.rotation * Deg2Rad);
        bb.body->SetAwake(true);
    }
    im.movedBodies.clear();
    auto sync = [this, &im](Collider2D& c) {
        ColliderBinding& b = *c.binding_;
        b.dirty = false;
        if (b.reparented) {
            b.reparented = false;
            if (NearestBody(c) != b.attached) {
                RebuildCollider(c);
                return;
            }
        }
        Pose pose = WorldPose(c.GetTransform());
        if (!(pose.scale == b.builtScale)) {
            RebuildCollider(c);
            return;
        }
        if (b.attached) {
            Pose bodyPose = WorldPose(b.attached->GetTransform());
            Vec2 relPos = Rotate(pose.position - bodyPose.position, -bodyPose.rotation);
            float relRot = pose.rotation - bodyPose.rotation;
            // Rounding of the transforms' own arithmetic is no reason to rebuild shapes.
            if ((relPos - b.relativePosition).SqrLength() > 1e-10f || std::fabs(relRot - b.relativeRotation) > 1e-4f)
                RebuildCollider(c);
        } else if (b.ownsBody) {
            PlaceBody(b.inTriggerWorld ? im.triggerWorld : im.world, *b.body, ToB2(pose.position),
                      pose.rotation * Deg2Rad);
            (b.inTriggerWorld ? im.triggerBroadPhaseChanged : im.broadPhaseChanged) = true;
        } else if (!(pose.position == b.builtPosition) || pose.rotation != b.builtRotation) {
            // A static collider that moves gets a body of its own, which later moves cost little.
            b.mover = true;
            RebuildCollider(c);
        }
    };
    // Nothing below moves a transform, so the lists stay as they are while they are read. Those
    // left waiting were moved first, so they come first.
    if (staticTriggers) {
        for (Collider2D* c : im.waitingTriggers) sync(*c);
        im.waitingTriggers.clear();
    }
    for (Collider2D* c : im.movedColliders) {
        const ColliderBinding& b = *c->binding_;
        if (!staticTriggers && b.inTriggerWorld && !b.attached && !b.reparented && c->IsTrigger())
            im.waitingTriggers.push_back(c);  // still marked as moved
        else sync(*c);
    }
    im.movedColliders.clear();
}

void PhysicsSystem::Simulate(float dt) {
    Impl& im = *impl_;
    SyncTransforms();
    // Layers are read where they are used; contacts the simulation keeps are filtered again
    // when a layer or the matrix changed.
    bool matrixChanged = im.matrixVersion != LayerMask::MatrixVersion();
    im.matrixVersion = LayerMask::MatrixVersion();
    // Only a step after some object's layer changed looks at every collider.
    const bool layersChanged = im.layerClock != SceneObject::LayerClock();
    im.layerClock = SceneObject::LayerClock();
    for (Collider2D* c : (matrixChanged || layersChanged) ? im.colliders : im.noColliders) {
        ColliderBinding& b = *c->binding_;
        if (!matrixChanged && b.layer == c->Layer()) continue;
        b.layer = c->Layer();
        for (b2Fixture* f : b.fixtures) f->Refilter();
        // A sleeping body would not notice the contact it lost.
        WakeTouching(b.fixtures);
        if (b.body && b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
    }

    if (dt > 0) {
        // Moves asked for through MovePosition become the velocity that reaches them in this step.
        std::vector<Impl::SavedMotion>* saved = &im.saved;
        saved->clear();
        for (Rigidbody2D* rb : im.bodies) {
            BodyBinding& bb = *rb->binding_;
            if (!bb.hasMove && !bb.hasTurn) continue;
            b2Body* body = bb.body;
            if (body->GetType() == b2_staticBody || !body->IsEnabled()) {
                bb.hasMove = bb.hasTurn = false;
                continue;
            }
            saved->push_back({rb, body->GetLinearVelocity(), body->GetAngularVelocity()});
            bool dynamic = body->GetType() == b2_dynamicBody;
            if (bb.hasMove) {
                b2Vec2 delta = ToB2(bb.moveTarget) - body->GetPosition();
                if (delta.Length() > 0.9f * b2_maxTranslation) {
                    // Farther than the simulation moves anything in one step: a jump.
                    body->SetTransform(ToB2(bb.moveTarget), body->GetAngle());
                    body->SetLinearVelocity(b2Vec2_zero);
                    saved->back().jumped = true;
                } else {
                    // The velocity that, after this step's gravity and damping, covers the distance.
                    b2Vec2 v = (1.0f / dt) * delta;
                    if (dynamic) {
                        v *= 1.0f + dt * body->GetLinearDamping();
                        v -= dt * body->GetGravityScale() * im.world.GetGravity();
                    }
                    body->SetLinearVelocity(v);
                }
            }
            if (bb.hasTurn) {
                float delta = bb.turnTarget * Deg2Rad - body->GetAngle();
                if (std::fabs(delta) > 0.9f * b2_maxRotation) {
                    body->SetTransform(body->GetPosition(), bb.turnTarget * Deg2Rad);
                    body->SetAngularVelocity(0);
                    saved->back().jumped = true;
                } else {
                    float w = delta / dt;
                    if (dynamic) w *= 1.0f + dt * body->GetAngularDamping();
                    body->SetAngularVelocity(w);
                }
            }
            body->SetAwake(true);
        }
        im.recorder.begun.clear();
        // With nothing but static colliders nothing can move or touch: the simulation's step
        // (with its own timing of every stage) is left out, unless colliders were added or moved
        // since the last one (the step takes the broad phase's note of them).
        if (!im.bodies.empty()) im.world.Step(dt, VelocityIterations, PositionIterations);
        else if (im.broadPhaseChanged) TakeNoteOfMoves(im.world);
        im.broadPhaseChanged = false;
        if (im.triggerBroadPhaseChanged) TakeNoteOfMoves(im.triggerWorld);
        im.triggerBroadPhaseChanged = false;
        for (const Impl::SavedMotion& s : *saved) {
            BodyBinding& bb = *s.rb->binding_;
            b2Body* body = bb.body;
            if (body->GetType() == b2_kinematicBody || s.jumped) {
                // Nothing stops a kinematic body, and a jump lands where it was sent.
                b2Vec2 p = bb.hasMove ? ToB2(bb.moveTarget) : body->GetPosition();
                float a = bb.hasTurn ? bb.turnTarget * Deg2Rad : body->GetAngle();
                body->SetTransform(p, a);
            }
            body->SetLinearVelocity(s.v);
            body->SetAngularVelocity(s.w);
            bb.hasMove = bb.hasTurn = false;
        }

        // Poses of moving bodies back to their transforms, parents before children.
        im.writeOrder.clear();
        for (Rigidbody2D* rb : im.bodies) {
            b2Body* body = rb->binding_->body;
            if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
            int depth = 0;
            for (const Transform* t = rb->GetTransform().Parent(); t; t = t->Parent()) ++depth;
            im.writeOrder.emplace_back(depth, rb);
        }
        // By depth, then by order of entry (the sort must not allocate, so no stable sort).
        std::sort(im.writeOrder.begin(), im.writeOrder.end(), [](const auto& x, const auto& y) {
            return x.first != y.first ? x.first < y.first : x.second->binding_->order < y.second->binding_->order;
        });
        bool anyWritten = false;
        for (auto& [depth, rb] : im.writeOrder) {
            b2Body* body = rb->binding_->body;
            Transform& t = rb->GetTransform();
            Vec2 p = FromB2(body->GetPosition());
            float deg = body->GetAngle() * Rad2Deg;
            Vec3 cur = t.Position();
            if (!(Vec2{cur.x, cur.y} == p)) t.SetPosition({p.x, p.y, cur.z});
            if (!rb->freezeRotation_ && t.Rotation() != deg) t.SetRotation(deg);
            anyWritten = true;
        }
        if (anyWritten) {
            // What was written matches the simulation: it needs no sync back, nor do the
            // colliders that ride on the written bodies.
            for (auto& [depth, rb] : im.writeOrder) {
                BodyBinding& bb = *rb->binding_;
                bb.dirty = false;
                for (Collider2D* c : bb.colliders) c->binding_->dirty = false;
            }
            std::erase_if(im.movedBodies, [](Rigidbody2D* rb) { return !rb->binding_->dirty; });
            std::erase_if(im.movedColliders, [](Collider2D* c) { return !c->binding_->dirty; });
            std::erase_if(im.waitingTriggers, [](Collider2D* c) { return !c->binding_->dirty; });
        }

        // Contacts of dynamic bodies, from the simulation's own contact list.
        im.scratchPairs.clear();
        for (b2Contact* k = im.world.GetContactList(); k; k = k->GetNext()) {
            if (!k->IsTouching() || !k->IsEnabled()) continue;
            if (k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor()) continue;
            Collider2D* ca = ColliderOf(k->GetFixtureA());
            Collider2D* cb = ColliderOf(k->GetFixtureB());
            if (!ca || !cb || ca == cb) continue;
            Impl::Pair p = Impl::MakePair(ca, cb);
            p.contact = k;
            p.seq = static_cast<uint32_t>(im.scratchPairs.size());
            im.scratchPairs.push_back(p);
        }
        // The first contact of a pair in the simulation's list stands for the pair.
        std::sort(im.scratchPairs.begin(), im.scratchPairs.end(),
                  [](const Impl::Pair& x, const Impl::Pair& y) { return x.SameAs(y) ? x.seq < y.seq : x < y; });
        im.scratchPairs.erase(std::unique(im.scratchPairs.begin(), im.scratchPairs.end(),
                                          [](const Impl::Pair& x, const Impl::Pair& y) { return x.SameAs(y); }),
                              im.scratchPairs.end());
        auto collisionFor = [&im](Collider2D* self, Collider2D* other, b2Contact* k, Collision2D& out) {
            out = Collision2D{};
            out.thisCollider = self;
            out.collider = other;
            out.rigidbody = other->AttachedRigidbody();
            b2WorldManifold wm;
            k->GetWorldManifold(&wm);
            // The manifold's normal points from fixture A to fixture B.
            bool selfIsA = ColliderOf(k->GetFixtureA()) == self;
            Vec2 n = FromB2(wm.normal) * (selfIsA ? -1.0f : 1.0f);
            out.normal = n;
            out.contactCount = std::min(k->GetManifold()->pointCount, 2);
            for (int i = 0; i < out.contactCount; ++i)
                out.contacts[static_cast<size_t>(i)] = {FromB2(wm.points[i]), n, wm.separations[i]};
            b2Vec2 bFromA =
                k->GetFixtureB()->GetBody()->GetLinearVelocity() - k->GetFixtureA()->GetBody()->GetLinearVelocity();
            for (const auto& begun : im.recorder.begun)
                if (begun.contact == k) bFromA = begun.velocityBFromA;
            out.relativeVelocity = FromB2(selfIsA ? bFromA : -bFromA);
        };
        {
            auto& prev = im.collisionPairs;
            auto& cur = im.scratchPairs;
            size_t i = 0, j = 0;
            while (i < prev.size() || j < cur.size()) {
                if (j == cur.size() || (i < prev.size() && prev[i] < cur[j])) {
                    const Impl::Pair& p = prev[i++];
                    if (!p.entered) continue;
                    PhysicsEvent e{EventKind::CollisionExit, p.a, p.b, p.keyA, p.keyB, {}, {}};
                    e.forA.thisCollider = p.a;
                    e.forA.collider = p.b;
                    e.forA.rigidbody = p.b->AttachedRigidbody();
                    e.forB.thisCollider = p.b;
                    e.forB.collider = p.a;
                    e.forB.rigidbody = p.a->AttachedRigidbody();
                    im.events.push_back(e);
                } else if (i == prev.size() || cur[j] < prev[i]) {
                    Impl::Pair& p = cur[j++];
                    PhysicsEvent e{EventKind::CollisionEnter, p.a, p.b, p.keyA, p.keyB, {}, {}};
                    collisionFor(p.a, p.b, p.contact, e.forA);
                    collisionFor(p.b, p.a, p.contact, e.forB);
                    im.events.push_back(e);
                } else {
                    cur[j].entered = prev[i].entered;
                    ++i;
                    ++j;
                }
            }
            for (auto& p : cur) p.contact = nullptr;
            std::swap(prev, cur);
        }
        Flush();
    }

    TriggerPass();
}

// ------------------------------------------------------------------ triggers

void PhysicsSystem::Refilter(Collider2D& collider) {
    for (b2Fixture* f : collider.binding_->fixtures) f->Refilter();
    ++impl_->stillVersion;  // what it may touch changed: the still pairs are found again
}

namespace {

/// The layers that collide with `layer`, a bit each.
uint32_t LayersMeeting(int layer) { return static_cast<uint32_t>(LayerMask::CollisionMask(layer)); }

}  // namespace

void PhysicsSystem::TriggerPass() {
    Impl& im = *impl_;
    SyncTransforms();
    im.scratchPairs.clear();

    // The pairs a trigger makes with the colliders the broad phase finds around its fixture.
    // `stillOnly` keeps the still ones alone (the pairs of two still colliders).
    struct Candidates : b2QueryCallback {
        std::vector<Impl::Pair>* out;
        Collider2D* self;
        uint32_t selfMask = 0;
        b2Fixture* fixture;
        bool stillOnly = false;
        bool fresh = false;
        bool ReportFixture(b2Fixture* g) override {
            Collider2D* other = ColliderOf(g);
            if (!other || other == self) return true;
            if (stillOnly && !Impl::IsStill(other)) return true;
            if (!Impl::MayMeet(self, selfMask, other, fresh)) return true;
            if (ShapesOverlap(*fixture->GetShape(), fixture->GetBody()->GetTransform(), *g->GetShape(),
                              g->GetBody()->GetTransform()))
                out->push_back(Impl::MakePair(self, other));
            return true;
        }
    } query;
    const uint32_t staticTriggerLayers = im.StaticTriggerLayers();
    // The layers the last step took note of still hold unless a layer or the matrix changed since.
    const bool fresh = im.layerClock == SceneObject::LayerClock() && im.matrixVersion == LayerMask::MatrixVersion();
    query.fresh = fresh;

    // Pairs of two still colliders: found again only after something they depend on changed.
    if (im.stillPairsVersion != im.stillVersion || im.stillPairsMatrix != LayerMask::MatrixVersion() ||
        im.stillPairsLayerClock != SceneObject::LayerClock()) {
        im.stillPairs.clear();
        query.out = &im.stillPairs;
        query.stillOnly = true;
        for (Collider2D* c : im.triggers) {
            ColliderBinding& b = *c->binding_;
            if (!Impl::IsStill(c) || !b.body || !b.body->IsEnabled()) continue;
            query.self = c;
            query.selfMask = LayersMeeting(Impl::LayerOf(c, fresh));
            for (b2Fixture* f : b.fixtures) {
                query.fixture = f;
                im.world.QueryAABB(&query, f->GetAABB(0));
                if (query.selfMask & staticTriggerLayers) im.triggerWorld.QueryAABB(&query, f->GetAABB(0));
            }
        }
        std::sort(im.stillPairs.begin(), im.stillPairs.end());
        im.stillPairs.erase(std::unique(im.stillPairs.begin(), im.stillPairs.end(),
                                        [](const Impl::Pair& x, const Impl::Pair& y) { return x.SameAs(y); }),
                            im.stillPairs.end());
        im.stillPairsVersion = im.stillVersion;
        im.stillPairsMatrix = LayerMask::MatrixVersion();
        im.stillPairsLayerClock = SceneObject::LayerClock();
    }
    im.scratchPairs.insert(im.scratchPairs.end(), im.stillPairs.begin(), im.stillPairs.end());

    // Every trigger that is not still looks around itself, in both broad phases (the static
    // triggers' only when it may meet one of their layers).
    query.out = &im.scratchPairs;
    query.stillOnly = false;
    for (Collider2D* c : im.triggers) {
        ColliderBinding& b = *c->binding_;
        if (Impl::IsStill(c) || !b.body || !b.body->IsEnabled()) continue;
        query.self = c;
        query.selfMask = LayersMeeting(Impl::LayerOf(c, fresh));
        const bool seesStaticTriggers = (query.selfMask & staticTriggerLayers) != 0;
        for (b2Fixture* f : b.fixtures) {
            query.fixture = f;
            im.world.QueryAABB(&query, f->GetAABB(0));
            if (seesStaticTriggers) im.triggerWorld.QueryAABB(&query, f->GetAABB(0));
        }
    }

    // Still triggers meet what moves from the mover's side: each collider that is neither still
    // nor a trigger (those looked for themselves) looks for the still triggers around it.
    if (staticTriggerLayers != 0) {
        struct StillTriggers : b2QueryCallback {
            std::vector<Impl::Pair>* out;
            Collider2D* mover;
            b2Fixture* fixture;
            bool fresh = false;
            bool ReportFixture(b2Fixture* g) override {
                Collider2D* trigger = ColliderOf(g);
                if (!trigger || trigger == mover || !Impl::IsStill(trigger) || !trigger->IsTrigger()) return true;
                if (!g->GetBody()->IsEnabled()) return true;
                if (!Impl::MayMeet(trigger, LayersMeeting(Impl::LayerOf(trigger, fresh)), mover, fresh)) return true;
                if (ShapesOverlap(*g->GetShape(), g->GetBody()->GetTransform(), *fixture->GetShape(),
                                  fixture->GetBody()->GetTransform()))
                    out->push_back(Impl::MakePair(trigger, mover));
                return true;
            }
        } still;
        still.out = &im.scratchPairs;
        still.fresh = fresh;
        for (Collider2D* c : im.colliders) {
            if (c->IsTrigger() || Impl::IsStill(c)) continue;
            ColliderBinding& b = *c->binding_;
            if (!b.body || !b.body->IsEnabled() || !(LayersMeeting(Impl::LayerOf(c, fresh)) & staticTriggerLayers))
                continue;
            still.mover = c;
            for (b2Fixture* f : b.fixtures) {
                still.fixture = f;
                im.triggerWorld.QueryAABB(&still, f->GetAABB(0));
            }
        }
    }
    std::sort(im.scratchPairs.begin(), im.scratchPairs.end());
    im.scratchPairs.erase(std::unique(im.scratchPairs.begin(), im.scratchPairs.end(),
                                      [](const Impl::Pair& x, const Impl::Pair& y) { return x.SameAs(y); }),
                          im.scratchPairs.end());

    auto& prev = im.triggerPairs;
    auto& cur = im.scratchPairs;
    size_t i = 0, j = 0;
    while (i < prev.size() || j < cur.size()) {
        if (j == cur.size() || (i < prev.size() && prev[i] < cur[j])) {
            const Impl::Pair& p = prev[i++];
            if (p.entered) im.events.push_back({EventKind::TriggerExit, p.a, p.b, p.keyA, p.keyB, {}, {}});
        } else if (i == prev.size() || cur[j] < prev[i]) {
            const Impl::Pair& p = cur[j++];
            im.events.push_back({EventKind::TriggerEnter, p.a, p.b, p.keyA, p.keyB, {}, {}});
        } else {
            cur[j].entered = prev[i].entered;
            const Impl::Pair& p = cur[j];
            im.events.push_back(
                {p.entered ? EventKind::TriggerStay : EventKind::TriggerEnter, p.a, p.b, p.keyA, p.keyB, {}, {}});
            ++i;
            ++j;
        }
    }
    std::swap(prev, cur);
    Flush();
}

// ------------------------------------------------------------------ events

void PhysicsSystem::Flush() {
    Impl& im = *impl_;
    if (im.flushing) return;  // the outer flush delivers what is queued now
    if (world_.IsTearingDown()) {
        im.events.clear();
        return;
    }
    im.flushing = true;
    for (size_t i = 0; i < im.events.size(); ++i) {
        PhysicsEvent e = im.events[i];  // a copy: delivering may queue more
        Deliver(e);
    }
    im.events.clear();
    im.flushing = false;
}

void PhysicsSystem::Deliver(const PhysicsEvent& e) {
    Impl& im = *impl_;
    using K = EventKind;
    bool enterOrStay = e.kind == K::TriggerEnter || e.kind == K::TriggerStay || e.kind == K::CollisionEnter;
    if (enterOrStay) {
        // A pair that ended since it was queued (a collider disabled by an earlier listener) is
        // not reported any more.
        auto& table = e.kind == K::CollisionEnter ? im.collisionPairs : im.triggerPairs;
        Impl::Pair* p = Impl::FindPair(table, e.keyA, e.keyB);
        if (!p) return;
        p->entered = true;
    }
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = (side == 0 ? e.a : e.b).Get();
        const Handle<Collider2D>& other = side == 0 ? e.b : e.a;
        if (!self || !other) return;
        // The listeners are found once and kept with the collider; delivering works on a copy
        // (a listener may add or take components, which finds them again).
        ColliderBinding& sb = *self->binding_;
        Rigidbody2D* rb = self->AttachedRigidbody();
        if (sb.listenersClock != ComponentClock() || sb.listenersBody != rb) {
            sb.triggerListeners.clear();
            sb.collisionListeners.clear();
            SceneObject* owners[2] = {&self->Owner(), nullptr};
            if (rb && &rb->Owner() != owners[0]) owners[1] = &rb->Owner();
            for (SceneObject* o : owners) {
                if (!o) continue;
                for (auto& comp : o->Components()) {
                    if (auto* l = Detail::ComponentCast<ICollisionListener>(comp.get()))
                        sb.collisionListeners.push_back({Handle<Component>(comp.get()), nullptr, l});
                    if (auto* l = Detail::ComponentCast<ITriggerListener>(comp.get()))
                        sb.triggerListeners.push_back({Handle<Component>(comp.get()), l, nullptr});
                }
            }
            sb.listenersClock = ComponentClock();
            sb.listenersBody = rb;
        }
        const auto& kept =
            (e.kind == K::CollisionEnter || e.kind == K::CollisionExit) ? sb.collisionListeners : sb.triggerListeners;
        im.listeners.assign(kept.begin(), kept.end());
        const Collision2D& collision = side == 0 ? e.forA : e.forB;
        for (size_t i = 0; i < im.listeners.size(); ++i) {
            const ColliderBinding::Listener& l = im.listeners[i];
            Component* comp = l.component.Get();
            Collider2D* o = other.Get();
            if (!o) break;
            if (!comp || !comp->IsActiveAndEnabled() || comp->IsDestroyRequested()) continue;
            switch (e.kind) {
                case K::TriggerEnter:
                    world_.Guard(*comp, "OnTriggerEnter2D", [&] { l.trigger->OnTriggerEnter2D(*o); });
                    break;
                case K::TriggerStay:
                    world_.Guard(*comp, "OnTriggerStay2D", [&] { l.trigger->OnTriggerStay2D(*o); });
                    break;
                case K::TriggerExit:
                    world_.Guard(*comp, "OnTriggerExit2D", [&] { l.trigger->OnTriggerExit2D(*o); });
                    break;
                case K::CollisionEnter:
                    world_.Guard(*comp, "OnCollisionEnter2D", [&] { l.collision->OnCollisionEnter2D(collision); });
                    break;
                case K::CollisionExit:
                    world_.Guard(*comp, "OnCollisionExit2D", [&] { l.collision->OnCollisionExit2D(collision); });
                    break;
            }
        }
    }
}

// ------------------------------------------------------------------ queries

namespace {

bool Accepts(const Collider2D* c, int mask, bool hitTriggers) {
    return c && LayerMask::Contains(mask, c->Layer()) && (hitTriggers || !c->IsTrigger());
}

bool ValidVec(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void SortBySerialUnique(std::vector<Collider2D*>& v) {
    std::sort(v.begin(), v.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->CreationSerial() < y->CreationSerial(); });
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    int mask;
    bool hitTriggers;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (Accepts(c, mask, hitTriggers) && f->TestPoint(point)) out->push_back(c);
        return true;
    }
};

struct ShapeQuery : b2QueryCallback {
    const b2Shape* shape;
    b2Transform xf;
    int mask;
    bool hitTriggers;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (Accepts(c, mask, hitTriggers) && ShapesOverlap(*shape, xf, *f->GetShape(), f->GetBody()->GetTransform()))
            out->push_back(c);
        return true;
    }
};

}  // namespace

void PhysicsSystem::CollidersAt(Vec2 point, int layerMask, bool hitTriggers) {
    Impl& im = *impl_;
    PointQuery q;
    q.point = ToB2(point);
    q.mask = layerMask;
    q.hitTriggers = hitTriggers;
    q.out = &im.found;
    b2AABB box;
    box.lowerBound = q.point;
    box.upperBound = q.point;
    im.world.QueryAABB(&q, box);
    if (im.SeesStaticTriggers(layerMask, hitTriggers)) im.triggerWorld.QueryAABB(&q, box);
    SortBySerialUnique(im.found);
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    RaycastNonAlloc(origin, direction, distance, layerMask, std::span<RaycastHit2D>(&hit, 1));
    return hit;
}

namespace {

/// The walk of a ray through `world` without its broad phase: the fixtures of the shared static
/// bodies from the grid, those of the few other bodies one by one. Each fixture the broad phase
/// would reach is visited (and maybe some more, which the walk's own tests turn away), so the
/// result is the same. False, with nothing visited, when there are too many other bodies or the
/// grid cannot answer: walk the broad phase then.
template <class Walk> bool WalkGridAndBodies(b2World& world, StaticGrid& grid, size_t sharedBodies, int maxOtherBodies,
                                             Walk& walk, b2RayCastInput input) {
    // Every body but the shared ones, and the fixed one joints hold to (which has no fixtures).
    if (static_cast<int>(world.GetBodyCount()) - static_cast<int>(sharedBodies) - 1 > maxOtherBodies) return false;
    b2AABB box;
    box.lowerBound = b2Min(input.p1, input.p2);
    box.upperBound = b2Max(input.p1, input.p2);
    bool stopped = false;
    auto visit = [&](b2Fixture* f, int32 child) {
        if (stopped) return;
        const float value = walk.Visit(input, f, child);
        if (value == 0.0f) stopped = true;
        else if (value > 0.0f) input.maxFraction = value;
    };
    if (!grid.Query(box, visit)) return false;
    for (b2Body* body = world.GetBodyList(); body && !stopped; body = body->GetNext()) {
        if (body->GetUserData().pointer != 0 || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f && !stopped; f = f->GetNext())
            for (int32 child = 0, n = f->GetShape()->GetChildCount(); child < n && !stopped; ++child)
                if (b2TestOverlap(f->GetAABB(child), box)) visit(f, child);
    }
    return true;
}

}  // namespace

int PhysicsSystem::RaycastNonAlloc(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                   std::span<RaycastHit2D> results) {
    for (RaycastHit2D& r : results) r = RaycastHit2D{};
    if (results.empty() || !ValidVec(origin) || !ValidVec(direction) || std::isnan(distance)) return 0;
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{}) return 0;
    distance = std::clamp(distance, 0.0f, MaxRayDistance);
    Impl& im = *impl_;
    // A ray that cannot see static triggers leaves those that moved for a later sync: a moving
    // hurt box is brought up to date once a frame, not after every move of its character.
    const bool seesStaticTriggers = im.SeesStaticTriggers(layerMask, queriesHitTriggers_);
    if (!im.movedBodies.empty() || !im.movedColliders.empty() || (seesStaticTriggers && !im.waitingTriggers.empty()))
        SyncMoved(seesStaticTriggers);
    // Without a length there is no ray to walk: only the colliders around the origin count.
    if (!(distance > 0)) return RaycastTwoPass(origin, dir, distance, layerMask, results);
    const bool closestOnly = results.size() == 1;
    const bool reportInside = queriesStartInColliders_;

    // One walk of the broad phase along the ray finds the hits and the colliders the ray starts in
    // (whose boxes hold the origin, so the walk reaches them however short the ray has become).
    struct Walk {
        const b2BroadPhase* broadPhase;
        Impl* im;
        b2Vec2 origin;
        int mask;
        bool hitTriggers;
        bool closestOnly;
        bool reportInside;
        float best = 2.0f;
        Collider2D* bestCollider = nullptr;
        b2Vec2 bestPoint{0, 0}, bestNormal{0, 0};

        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            return Visit(input, proxy->fixture, proxy->childIndex);
        }
        /// What the walk does at a fixture along the ray: the fraction the ray goes on to, as
        /// the broad phase takes it (0 stops, the input's own goes on as far as before).
        float Visit(const b2RayCastInput& input, b2Fixture* f, int32 child) {
            Collider2D* c = ColliderOf(f);
            if (!Accepts(c, mask, hitTriggers)) return input.maxFraction;
            if (f->TestPoint(origin)) {
                if (std::find(im->inside.begin(), im->inside.end(), c) == im->inside.end()) im->inside.push_back(c);
                // Hit at 0: nothing farther along can be the closest any more, but other colliders
                // around the origin still can (the oldest is reported).
                return closestOnly && reportInside ? std::numeric_limits<float>::min() : input.maxFraction;
            }
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, child)) return input.maxFraction;
            const float fraction = out.fraction;
            const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            if (closestOnly) {
                // Ties go to the oldest collider, as they do among all hits.
                if (fraction < best ||
                    (fraction == best && bestCollider && c->CreationSerial() < bestCollider->CreationSerial())) {
                    best = fraction;
                    bestCollider = c;
                    bestPoint = point;
                    bestNormal = out.normal;
                }
                return fraction;
            }
            im->rayHits.push_back({fraction, point, out.normal, c});
            return input.maxFraction;
        }
    } walk{&im.world.GetContactManager().m_broadPhase,
           &im,
           ToB2(origin),
           layerMask,
           queriesHitTriggers_,
           closestOnly,
           reportInside,
           2.0f,
           nullptr,
           {0, 0},
           {0, 0}};
    im.inside.clear();
    im.rayHits.clear();
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + dir * distance);
    input.maxFraction = 1.0f;
    if (!WalkGridAndBodies(im.world, im.grid, im.shared.size(), Impl::MaxBodiesBesideGrid, walk, input))
        walk.broadPhase->RayCast(&walk, input);
    if (im.SeesStaticTriggers(layerMask, queriesHitTriggers_)) {
        // The same walk among the static triggers, as far as the closest hit so far (the whole
        // ray when every hit counts, and around the origin once the ray starts inside something).
        if (closestOnly) {
            input.maxFraction =
                reportInside && !im.inside.empty() ? std::numeric_limits<float>::min() : std::min(walk.best, 1.0f);
        }
        walk.broadPhase = &im.triggerWorld.GetContactManager().m_broadPhase;
        walk.broadPhase->RayCast(&walk, input);
    }

    auto isInside = [&im](const Collider2D* c) {
        return std::find(im.inside.begin(), im.inside.end(), c) != im.inside.end();
    };
    if (closestOnly) {
        RaycastHit2D& r = results[0];
        if (reportInside && !im.inside.empty()) {
            Collider2D* oldest = *std::min_element(im.inside.begin(), im.inside.end(), [](auto* x, auto* y) {
                return x->CreationSerial() < y->CreationSerial();
            });
            r.point = origin;
            r.centroid = origin;
            r.normal = -dir;
            r.fraction = 0;
            r.distance = 0;
            r.collider = oldest;
            return 1;
        }
        if (!walk.bestCollider) return 0;
        // A collider the ray starts in hid nearer hits behind one of its own: walk it the long way.
        if (isInside(walk.bestCollider)) return RaycastTwoPass(origin, dir, distance, layerMask, results);
        r.point = FromB2(walk.bestPoint);
        r.centroid = r.point;
        r.normal = FromB2(walk.bestNormal);
        r.fraction = walk.best;
        r.distance = walk.best * distance;
        r.collider = walk.bestCollider;
        return 1;
    }

    // Every hit: those of colliders the ray starts in give way to one hit at 0 each (or none).
    std::erase_if(im.rayHits, [&](const Impl::RayHit& h) { return isInside(h.collider); });
    if (reportInside)
        for (Collider2D* c : im.inside) im.rayHits.push_back({0.0f, ToB2(origin), ToB2(-dir), c});
    return WriteRayHits(distance, results);
}

int PhysicsSystem::RaycastTwoPass(Vec2 origin, Vec2 dir, float distance, int layerMask,
                                  std::span<RaycastHit2D> results) {
    Impl& im = *impl_;
    bool closestOnly = results.size() == 1;

    // Colliders the ray starts in: hit at once, or not at all.
    im.found.clear();
    CollidersAt(origin, layerMask, queriesHitTriggers_);
    im.inside.assign(im.found.begin(), im.found.end());
    im.rayHits.clear();
    if (queriesStartInColliders_)
        for (Collider2D* c : im.inside) im.rayHits.push_back({0.0f, ToB2(origin), ToB2(-dir), c});

    if (distance > 0 && !(closestOnly && !im.rayHits.empty())) {
        struct Ray : b2RayCastCallback {
            Impl* im;
            int mask;
            bool hitTriggers;
            bool closestOnly;
            float best = 2.0f;
            size_t bestIndex = 0;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
                Collider2D* c = ColliderOf(f);
                if (!Accepts(c, mask, hitTriggers)) return -1.0f;
                if (std::find(im->inside.begin(), im->inside.end(), c) != im->inside.end()) return -1.0f;
                if (closestOnly) {
                    if (fraction < best) {
                        best = fraction;
                        if (im->rayHits.empty()) im->rayHits.push_back({fraction, p, n, c});
                        else im->rayHits[0] = {fraction, p, n, c};
                    }
                    return fraction;
                }
                im->rayHits.push_back({fraction, p, n, c});
                return 1.0f;
            }
        } ray;
        ray.im = &im;
        ray.mask = layerMask;
        ray.hitTriggers = queriesHitTriggers_;
        ray.closestOnly = closestOnly;
        im.world.RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
        if (im.SeesStaticTriggers(layerMask, queriesHitTriggers_))
            im.triggerWorld.RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
    }

    return WriteRayHits(distance, results);
}

int PhysicsSystem::WriteRayHits(float distance, std::span<RaycastHit2D> results) {
    Impl& im = *impl_;
    std::sort(im.rayHits.begin(), im.rayHits.end(), [](const Impl::RayHit& x, const Impl::RayHit& y) {
        if (x.fraction != y.fraction) return x.fraction < y.fraction;
        return x.collider->CreationSerial() < y.collider->CreationSerial();
    });
    int count = 0;
    for (const Impl::RayHit& h : im.rayHits) {
        if (static_cast<size_t>(count) == results.size()) break;
        bool seen = false;
        for (int k = 0; k < count && !seen; ++k) seen = results[static_cast<size_t>(k)].collider.Get() == h.collider;
        if (seen) continue;
        RaycastHit2D& r = results[static_cast<size_t>(count++)];
        r.point = FromB2(h.point);
        r.centroid = r.point;
        r.normal = FromB2(h.normal);
        r.fraction = h.fraction;
        r.distance = h.fraction * distance;
        r.collider = h.collider;
    }
    return count;
}

RaycastHit2D PhysicsSystem::RaycastBare(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    struct Ray : b2RayCastCallback {
        int mask;
        RaycastHit2D hit;
        float best = 2.0f;  // the static triggers are cast after the rest: a farther hit there loses
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!LayerMask::Contains(mask, c->Layer())) return -1.0f;
            if (fraction >= best) return fraction;
            best = fraction;
            hit.point = FromB2(p);
            hit.normal = FromB2(n);
            hit.fraction = fraction;
            hit.collider = c;
            return fraction;
        }
    } ray;
    ray.mask = layerMask;
    Vec2 end = origin + direction * distance;
    if (distance > 0 && !(direction == Vec2{})) {
        impl_->world.RayCast(&ray, ToB2(origin), ToB2(end));
        if (impl_->SeesStaticTriggers(layerMask, true)) impl_->triggerWorld.RayCast(&ray, ToB2(origin), ToB2(end));
    }
    return ray.hit;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 point, int layerMask) {
    Collider2D* c = nullptr;
    OverlapPointNonAlloc(point, layerMask, std::span<Collider2D*>(&c, 1));
    return c;
}

int PhysicsSystem::OverlapPointNonAlloc(Vec2 point, int layerMask, std::span<Collider2D*> results) {
    std::fill(results.begin(), results.end(), nullptr);
    if (results.empty() || !ValidVec(point)) return 0;
    SyncTransforms();
    impl_->found.clear();
    CollidersAt(point, layerMask, queriesHitTriggers_);
    size_t n = std::min(results.size(), impl_->found.size());
    std::copy_n(impl_->found.begin(), n, results.begin());
    return static_cast<int>(n);
}

int PhysicsSystem::OverlapShape(const QueryShape& query, int layerMask, std::span<Collider2D*> results) {
    CollidersIn(query, layerMask);
    Impl& im = *impl_;
    size_t n = std::min(results.size(), im.found.size());
    std::copy_n(im.found.begin(), n, results.begin());
    return static_cast<int>(n);
}

void PhysicsSystem::CollidersIn(const QueryShape& query, int layerMask) {
    const b2Shape& shape = *query.shape;
    Impl& im = *impl_;
    SyncTransforms();
    im.found.clear();
    ShapeQuery q;
    q.shape = &shape;
    q.xf.SetIdentity();
    q.mask = layerMask;
    q.hitTriggers = queriesHitTriggers_;
    q.out = &im.found;
    b2AABB box;
    shape.ComputeAABB(&box, q.xf, 0);
    im.world.QueryAABB(&q, box);
    if (im.SeesStaticTriggers(layerMask, queriesHitTriggers_)) im.triggerWorld.QueryAABB(&q, box);
    SortBySerialUnique(im.found);
}

int PhysicsSystem::OverlapPointAll(Vec2 point, int layerMask, std::vector<Collider2D*>& results) {
    results.clear();
    if (!ValidVec(point)) return 0;
    SyncTransforms();
    impl_->found.clear();
    CollidersAt(point, layerMask, queriesHitTriggers_);
    results.assign(impl_->found.begin(), impl_->found.end());
    return static_cast<int>(results.size());
}

int PhysicsSystem::OverlapCircleAll(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& results) {
    results.clear();
    if (!ValidVec(center) || !std::isfinite(radius)) return 0;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::fabs(radius);
    CollidersIn(QueryShape{&circle}, layerMask);
    results.assign(impl_->found.begin(), impl_->found.end());
    return static_cast<int>(results.size());
}

int PhysicsSystem::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask,
                                 std::vector<Collider2D*>& results) {
    results.clear();
    if (!ValidVec(center) || !ValidVec(size) || !std::isfinite(angle)) return 0;
    b2PolygonShape box;
    box.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, ToB2(center), angle * Deg2Rad);
    CollidersIn(QueryShape{&box}, layerMask);
    results.assign(impl_->found.begin(), impl_->found.end());
    return static_cast<int>(results.size());
}

Collider2D* PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    Collider2D* c = nullptr;
    OverlapBoxNonAlloc(center, size, angle, layerMask, std::span<Collider2D*>(&c, 1));
    return c;
}

int PhysicsSystem::OverlapBoxNonAlloc(Vec2 center, Vec2 size, float angle, int layerMask,
                                      std::span<Collider2D*> results) {
    std::fill(results.begin(), results.end(), nullptr);
    if (results.empty() || !ValidVec(center) || !ValidVec(size) || !std::isfinite(angle)) return 0;
    b2PolygonShape box;
    box.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, ToB2(center), angle * Deg2Rad);
    return OverlapShape(QueryShape{&box}, layerMask, results);
}

Collider2D* PhysicsSystem::OverlapCircle(Vec2 center, float radius, int layerMask) {
    Collider2D* c = nullptr;
    OverlapCircleNonAlloc(center, radius, layerMask, std::span<Collider2D*>(&c, 1));
    return c;
}

int PhysicsSystem::OverlapCircleNonAlloc(Vec2 center, float radius, int layerMask, std::span<Collider2D*> results) {
    std::fill(results.begin(), results.end(), nullptr);
    if (results.empty() || !ValidVec(center) || !std::isfinite(radius)) return 0;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::fabs(radius);
    return OverlapShape(QueryShape{&circle}, layerMask, results);
}

// ------------------------------------------------------------------ per-collider queries

Bounds PhysicsSystem::ColliderBounds(const Collider2D& c) {
    SyncTransforms();
    const ColliderBinding& b = *c.binding_;
    if (!b.body || b.fixtures.empty()) return {c.GetTransform().Position2D(), {}};
    b2AABB total;
    bool first = true;
    for (b2Fixture* f : b.fixtures) {
        b2AABB box;
        const b2Shape* s = f->GetShape();
        s->ComputeAABB(&box, b.body->GetTransform(), 0);
        if (s->GetType() == b2Shape::e_polygon) {
            // Polygons carry a thin skin for contacts; bounds are of the outline itself.
            b2Vec2 skin(s->m_radius, s->m_radius);
            box.lowerBound += skin;
            box.upperBound -= skin;
        }
        if (first) total = box;
        else total.Combine(box);
        first = false;
    }
    return Bounds::FromMinMax(FromB2(total.lowerBound), FromB2(total.upperBound));
}

bool PhysicsSystem::ColliderContains(const Collider2D& c, Vec2 point) {
    SyncTransforms();
    const ColliderBinding& b = *c.binding_;
    if (!b.body || !b.body->IsEnabled()) return false;
    for (b2Fixture* f : b.fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

}  // namespace Engine
