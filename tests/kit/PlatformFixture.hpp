#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Platform.hpp"
#include "character/fakes/FakeInput.hpp"
#include "character/fakes/PlayableCharacter.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/GroundMovement.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "kit/platforms/PlatformKitTypes.hpp"

namespace KitTests {

/// A ground movement whose facing the test sets.
class FacingGround : public Stridekit::GroundMovement {
public:
    int facing = 0;
    int FacingDirection() const override { return facing; }
};

/// An air movement whose facing the test sets, recording the jumps asked of it.
class FacingAir : public Stridekit::AirMovement {
public:
    int facing = 0;
    std::vector<float> jumps;
    int FacingDirection() const override { return facing; }
    void DoOverridenJump(float height, int) override { jumps.push_back(height); }
};

/// A still character (see KitFixture) whose active movement, input and velocity the test sets.
class PuppetCharacter : public StillCharacter {
public:
    void Use(Stridekit::Movement* movement) {
        movements.clear();
        activeMovement = -1;
        if (movement) {
            movements.emplace_back(movement);
            activeMovement = 0;
        }
    }
    void UseAir(Stridekit::Movement* air) {
        movements.emplace_back(air);
        defaultAirMovement = static_cast<int>(movements.size()) - 1;
    }
};

struct Puppet {
    Engine::SceneObject* object = nullptr;
    PuppetCharacter* character = nullptr;
    CharacterTests::FakeInput* input = nullptr;
};

/// The kit's platforms over a headless world with the physics of the engine: real characters
/// (the hero's walk and jump on three feet, 1 wide and 2 tall, origin at the feet) and puppets
/// whose answers the test sets, and ray records to send collision messages by hand.
class PlatformFixture : public KitFixture {
protected:
    PlatformFixture() {
        Stridekit::RegisterPlatformKitTypes();
        // One physics step a frame, as the game steps its world.
        world->GetTime().fixedDeltaTime = dt;
    }

    /// A static box collider with a component of type T on it.
    template <class T> T* Solid(const std::string& name, Engine::Vec2 center, Engine::Vec2 size) {
        Engine::SceneObject* o = Object(name, center);
        world->BeginBatch();
        o->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
        T* t = o->AddComponent<T>();
        world->EndBatch();
        return t;
    }

    Puppet MakePuppet(Engine::Vec2 at = {0, 0}) {
        Puppet p;
        p.input = Object("Puppet Input")->AddComponent<CharacterTests::FakeInput>();
        p.object = Object("Puppet", at);
        p.character = p.object->AddComponent<PuppetCharacter>();
        p.character->input = p.input;
        return p;
    }

    /// A ray of a kind, for collision messages sent by hand.
    Stridekit::BasicRaycast* Ray(Stridekit::RaycastType type) {
        rays.push_back(std::make_unique<Stridekit::BasicRaycast>());
        rays.back()->SetRaycastType(type);
        return rays.back().get();
    }

    bool Collide(Stridekit::Platform& platform, Stridekit::IMob& mob, Stridekit::RaycastType type) {
        Stridekit::PlatformCollisionArgs args;
        args.Character = &mob;
        args.RaycastCollider = Ray(type);
        return platform.Collide(args);
    }

    CharacterTests::PlayableCharacter Playable(Engine::Vec2 at) {
        return CharacterTests::PlayableCharacter::Make(*world, at);
    }

    std::vector<std::unique_ptr<Stridekit::BasicRaycast>> rays;
};

}  // namespace KitTests
