#pragma once
#include <memory>
#include <vector>

#include "CharacterBody.hpp"
#include "FakeInput.hpp"
#include "character/CharacterTypes.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace CharacterTests {

/// A character as the game builds one: 1 wide and 2 tall with its origin at the bottom middle
/// (three feet, one ray on each side at half height, one head ray), gravity, the collision
/// resolver, a scripted input, and the hero's walk (speed 5) and variable jump with their
/// starting values. It starts at the next frame.
struct PlayableCharacter {
    Stridekit::Character* character = nullptr;
    Stridekit::Gravity* gravity = nullptr;
    Stridekit::BaseCollisions* collisions = nullptr;
    FakeInput* input = nullptr;
    Stridekit::GroundMovement_Digital* ground = nullptr;
    Stridekit::AirMovement_Variable* air = nullptr;
    std::vector<Stridekit::AnimationState> published;

    static std::shared_ptr<Stridekit::BasicRaycast> Ray(Engine::Vec2 extent) { return BodyRay(extent, 0); }

    static void ConfigureAir(Stridekit::AirMovement_Variable& air) {
        using A = Stridekit::AirMovement_Variable;
        air.airSpeed = A::DefaultAirSpeed;
        air.minJumpHeight = A::DefaultMinJumpHeight;
        air.maxJumpHeight = A::DefaultMaxJumpHeight;
        air.maxJumpAccelerationTime = A::DefaultMaxJumpAccelerationTime;
        air.relativeJumpGravity = A::DefaultRelativeJumpGravity;
        air.groundedLeeway = A::DefaultGroundedLeeway;
    }

    /// `extra` adds components (more movements) after the built-in ones, before the character
    /// wakes.
    template <class GravityType = Stridekit::Gravity, class Extra>
    static PlayableCharacter Make(Engine::World& world, Engine::Vec2 position, Extra&& extra) {
        Stridekit::RegisterCharacterTypes();
        PlayableCharacter p;
        BodyOptions shape;
        shape.name = "Hero";
        auto body = BuildBody<Stridekit::Character, GravityType>(
            world, position, shape, [&](Engine::SceneObject& o, Stridekit::Character&) {
                p.ground = o.AddComponent<Stridekit::GroundMovement_Digital>();
                p.ground->speed = Stridekit::GroundMovement_Digital::DefaultSpeed;
                p.air = o.AddComponent<Stridekit::AirMovement_Variable>();
                ConfigureAir(*p.air);
                extra(o);
            });
        p.character = body.character;
        p.input = body.input;
        p.gravity = body.gravity;
        p.collisions = body.collisions;
        return p;
    }
    static PlayableCharacter Make(Engine::World& world, Engine::Vec2 position = {0, 0}) {
        return Make<>(world, position, [](Engine::SceneObject&) {});
    }

    /// Records every published animation state.
    void Record() {
        character->ChangeAnimationState.Add(
            [this](Engine::Component&, const Stridekit::AnimationEventArgs& e) { published.push_back(e.State()); });
    }
    Engine::Vec2 Position() const { return character->GetTransform().Position2D(); }
    bool GroundInControl() const { return character->ActiveMovement() == ground; }
    bool AirInControl() const { return character->ActiveMovement() == air; }
};

/// A static box on a layer.
inline Engine::BoxCollider2D* Box(Engine::World& world, Engine::Vec2 center, Engine::Vec2 size, int layer = 0,
                                  const char* name = "Box") {
    Engine::SceneObject* o = world.CreateObject(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(Engine::Vec3(center));
    auto* box = o->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

/// The flat floor of the tests: x from -50 to 50, its top at y 0.
inline Engine::BoxCollider2D* FlatFloor(Engine::World& world) { return Box(world, {0, -0.5f}, {100, 1}, 0, "Floor"); }

}  // namespace CharacterTests
