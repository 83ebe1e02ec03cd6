#pragma once
// Private to the physics layer: the simulation library's types never leave engine/physics/*.cpp.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/Math.hpp"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Engine::PhysicsDetail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// Where a collider is in the simulation.
struct ColliderBinding {
    b2Body* body = nullptr;  // the body its fixtures are on
    bool ownsBody = false;   // a static body made for this collider alone
    std::vector<b2Fixture*> fixtures;
    Rigidbody2D* attached = nullptr;
    bool inSimulation = false;   // registered with the system (enabled and active)
    uint64_t syncedStamp = 0;    // pose clock at the last sync
    Vec2 builtScale{1, 1};       // the scale the shapes were built with
    Vec2 relativePosition;       // pose in the attached body's frame when built
    float relativeRotation = 0;  // degrees
    int layer = 0;               // layer at the last filtering
};

/// Where a rigid body is in the simulation.
struct BodyBinding {
    b2Body* body = nullptr;
    bool inSimulation = false;
    uint64_t syncedStamp = 0;
    bool hasMove = false;
    Vec2 moveTarget;
    bool hasTurn = false;
    float turnTarget = 0;  // degrees
    uint64_t order = 0;    // order of entry into the simulation
};

inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace Engine::PhysicsDetail
