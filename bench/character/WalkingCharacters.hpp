// The walkers of the character benchmarks: characters 1 wide and 2 tall with the hero's walk and
// variable jump at their starting values, driven by a scripted key each.
#pragma once
#include <memory>
#include <vector>

#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/input/AutomaticInput.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace BenchWalkers {

/// The scripted keys of one walker, a cycle of 200 frames: right for 100 frames with a tap jump
/// and a jump held for 12 frames (nearly the highest), then the same to the left, so that the walk
/// does not drift.
constexpr int ScriptFrames = 200;
inline Stridekit::AutomaticInputKey KeyAt(int frame) {
    const int f = frame % ScriptFrames;
    const int g = f % (ScriptFrames / 2);
    if (g == 10 || (g >= 40 && g < 52)) return Stridekit::AutomaticInputKey::Jump;
    return f < ScriptFrames / 2 ? Stridekit::AutomaticInputKey::Right : Stridekit::AutomaticInputKey::Left;
}

/// Presses every walker's scripted key before the characters read their input.
class WalkScript : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -100;
    struct Walker {
        Stridekit::AutomaticInput* input;
        int phase;
    };
    std::vector<Walker> walkers;

protected:
    void Update() override {
        ++frame_;
        for (const Walker& w : walkers) w.input->currentKey = KeyAt(frame_ + w.phase);
    }

private:
    int frame_ = 0;
};

/// A static box collider.
inline void Box(Engine::World& world, Engine::Vec2 center, Engine::Vec2 size) {
    Engine::SceneObject* o = world.CreateObject("Box");
    o->GetTransform().SetPosition(Engine::Vec3(center));
    o->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
}

inline std::shared_ptr<Stridekit::BasicRaycast> Ray(Engine::Vec2 extent) {
    auto ray = std::make_shared<Stridekit::BasicRaycast>();
    ray->SetExtent(extent);
    return ray;
}

/// Makes `c` a walker read from `input`: three feet, a ray on each side at half height, a head
/// ray, gravity, the base collisions, the walk and the variable jump.
inline void Equip(Stridekit::Character& c, Stridekit::AutomaticInput* input) {
    using namespace Stridekit;
    for (float fx : {-0.4f, 0.0f, 0.4f}) c.feetColliders.push_back(Ray({fx, 0}));
    c.leftColliders.push_back(Ray({-0.5f, 1}));
    c.rightColliders.push_back(Ray({0.5f, 1}));
    c.headColliders.push_back(Ray({0, 2}));
    c.input = input;
    Engine::SceneObject& o = c.Owner();
    o.AddComponent<Stridekit::Gravity>();
    o.AddComponent<BaseCollisions>();
    o.AddComponent<GroundMovement_Digital>()->speed = GroundMovement_Digital::DefaultSpeed;
    auto* air = o.AddComponent<AirMovement_Variable>();
    using A = AirMovement_Variable;
    air->airSpeed = A::DefaultAirSpeed;
    air->minJumpHeight = A::DefaultMinJumpHeight;
    air->maxJumpHeight = A::DefaultMaxJumpHeight;
    air->maxJumpAccelerationTime = A::DefaultMaxJumpAccelerationTime;
    air->relativeJumpGravity = A::DefaultRelativeJumpGravity;
    air->groundedLeeway = A::DefaultGroundedLeeway;
}

}  // namespace BenchWalkers
