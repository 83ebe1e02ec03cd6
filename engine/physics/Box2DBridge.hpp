#pragma once
// Private to the physics layer: the simulation library's types never leave engine/physics/*.cpp.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
class Component;
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Engine::PhysicsDetail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// Where a collider is in the simulation. While it is in, it watches its transform: a move
/// puts it on the system's list of colliders to bring up to date (and nothing else is looked at).
struct ColliderBinding final : TransformWatcher {
    b2Body* body = nullptr;       // the body its fixtures are on
    bool ownsBody = false;        // a static body made for this collider alone
    int sharedBody = -1;          // else, for a static collider, the shared static body it is on
    bool mover = false;           // a static collider that moved: it has a body of its own from then on
    bool inTriggerWorld = false;  // a static trigger, kept in the broad phase of its own
    std::vector<b2Fixture*> fixtures;
    Rigidbody2D* attached = nullptr;
    bool inSimulation = false;    // registered with the system (enabled and active)
    Vec2 builtScale{1, 1};        // the scale the shapes were built with
    Vec2 builtPosition;           // the world pose the shapes were built at (shared static bodies)
    float builtRotation = 0;      // degrees
    Vec2 relativePosition;        // pose in the attached body's frame when built
    float relativeRotation = 0;   // degrees
    int layer = 0;                // layer at the last filtering
    uint64_t order = 0;           // order of entry into the simulation
    size_t index = 0;             // place in the system's list of colliders
    ptrdiff_t triggerIndex = -1;  // place in the system's list of triggers, -1 for none
    // Watching the transform:
    Collider2D* self = nullptr;
    std::vector<Collider2D*>* moved = nullptr;  // the system's list of colliders to bring up to date
    bool dirty = false;                         // on that list
    bool reparented = false;                    // its place in the hierarchy changed since
    // The components that hear its triggers and its contacts (on its object and on its body's),
    // kept until a component is added or taken anywhere (SceneObject::ComponentClock) or it
    // belongs to another body.
    struct Listener {
        Handle<Component> component;
        ITriggerListener* trigger = nullptr;
        ICollisionListener* collision = nullptr;
    };
    std::vector<Listener> triggerListeners, collisionListeners;
    uint64_t listenersClock = ~uint64_t{0};
    const Rigidbody2D* listenersBody = nullptr;

    void TransformChanged(bool reparentedNow) override {
        reparented = reparented || reparentedNow;
        if (!dirty && moved) {
            dirty = true;
            moved->push_back(self);
        }
    }
    /// Back to an empty binding, not watching (the transform must have been told already).
    void Reset() {
        body = nullptr;
        ownsBody = false;
        sharedBody = -1;
        mover = false;
        inTriggerWorld = false;
        fixtures.clear();
        attached = nullptr;
        inSimulation = false;
        builtScale = {1, 1};
        builtPosition = {};
        builtRotation = 0;
        relativePosition = {};
        relativeRotation = 0;
        layer = 0;
        order = 0;
        index = 0;
        triggerIndex = -1;
        self = nullptr;
        moved = nullptr;
        dirty = false;
        reparented = false;
        triggerListeners.clear();
        collisionListeners.clear();
        listenersClock = ~uint64_t{0};
        listenersBody = nullptr;
    }
};

/// Where a rigid body is in the simulation; it watches its transform as a collider does.
struct BodyBinding final : TransformWatcher {
    b2Body* body = nullptr;
    bool inSimulation = false;
    bool hasMove = false;
    Vec2 moveTarget;
    bool hasTurn = false;
    float turnTarget = 0;                // degrees
    uint64_t order = 0;                  // order of entry into the simulation
    std::vector<Collider2D*> colliders;  // the colliders on this body
    // Watching the transform:
    Rigidbody2D* self = nullptr;
    std::vector<Rigidbody2D*>* moved = nullptr;
    bool dirty = false;

    void TransformChanged(bool) override {
        if (!dirty && moved) {
            dirty = true;
            moved->push_back(self);
        }
    }
    void Reset() {
        body = nullptr;
        inSimulation = false;
        hasMove = false;
        moveTarget = {};
        hasTurn = false;
        turnTarget = 0;
        order = 0;
        colliders.clear();
        self = nullptr;
        moved = nullptr;
        dirty = false;
    }
};

/// Where a joint is in the simulation.
struct JointBinding {
    b2Joint* joint = nullptr;     // while it is made
    Rigidbody2D* body = nullptr;  // the bodies it was made between (connected: none for the world)
    Rigidbody2D* connected = nullptr;
    bool inSimulation = false;  // registered with the system (enabled and active)
};

/// What a joint is made from: the bodies, with the world's fixed ground body standing in for a
/// connected body when there is none, and the connected anchor in the connected body's frame
/// (a world point on the ground). The joint's type sets `made`.
struct JointContext {
    b2World* world = nullptr;
    b2Body* body = nullptr;
    b2Body* connected = nullptr;
    b2Vec2 anchor{0, 0};
    b2Vec2 connectedAnchor{0, 0};
    bool collideConnected = false;
    b2Joint* made = nullptr;
};

inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace Engine::PhysicsDetail
