#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "FakeInput.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/input/ButtonState.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"

namespace CharacterTests {

/// A ground movement that stands still and reports a state of its own.
class StillGround : public Stridekit::GroundMovement {
public:
    Stridekit::AnimationState GetAnimationState() const override { return Stridekit::AnimationState::IDLE_BALANCE; }
    int AnimationPriority() const override { return 7; }
};

/// An air movement that only records what other movements borrow from it.
class RecordingAir : public Stridekit::AirMovement {
public:
    struct Move {
        bool moveInX, moveInY;
        float xInput;
        Stridekit::ButtonState run;
    };
    std::vector<std::pair<float, int>> jumps;
    std::vector<Move> moves;
    int losses = 0;
    Stridekit::AnimationState state = Stridekit::AnimationState::AIRBORNE;
    Stridekit::VelocityType velocityType = Stridekit::VelocityType::RELATIVE_X_WORLD_Y;

    void DoOverridenJump(float newHeight, int jumpCount) override { jumps.emplace_back(newHeight, jumpCount); }
    void DoOverridenMove(bool moveInX, bool moveInY, float xInput, Stridekit::ButtonState run) override {
        moves.push_back({moveInX, moveInY, xInput, run});
    }
    void LosingControl() override { ++losses; }
    Stridekit::AnimationState GetAnimationState() const override { return state; }
    Stridekit::VelocityType GetVelocityType() const override { return velocityType; }
};

/// A character whose surroundings a test may set directly.
class RigCharacter : public Stridekit::Character {
public:
    int ActiveIndex() const { return activeMovement; }
    void SetLadder(Engine::Collider2D* ladder) { currentLadder = ladder; }
};

/// A character 1 wide and 2 tall with its origin at its feet: three feet, two rays on each side
/// (at heights 0.5 and 1.5) and one head ray. The movements under test are added first, so they
/// come first in the selection, then a still ground movement and a recording air movement.
struct MovementRig {
    RigCharacter* character = nullptr;
    StillGround* ground = nullptr;
    RecordingAir* air = nullptr;
    FakeInput* input = nullptr;

    static std::unique_ptr<Stridekit::BasicRaycast> Ray(Engine::Vec2 extent, float length) {
        auto ray = std::make_unique<Stridekit::BasicRaycast>();
        ray->SetExtent(extent);
        ray->SetLength(length);
        return ray;
    }

    static MovementRig Make(Engine::World& world, Engine::Vec2 position,
                            const std::function<void(Engine::SceneObject&)>& addMovements) {
        MovementRig rig;
        rig.input = world.CreateObject("Input")->AddComponent<FakeInput>();
        Engine::SceneObject* o = world.CreateObject("Character");
        o->GetTransform().SetPosition(Engine::Vec3(position));
        world.BeginBatch();
        rig.character = o->AddComponent<RigCharacter>();
        rig.character->input = rig.input;
        rig.character->detectAllWalls = true;
        rig.character->detectLaddersByTag = true;
        rig.character->ladderLayerOrTagName = "Ladder";
        for (float x : {0.4f, -0.4f, 0.0f}) rig.character->feetColliders.push_back(Ray({x, 0}, 0.5f));
        for (float y : {0.5f, 1.5f}) {
            rig.character->leftColliders.push_back(Ray({-0.5f, y}, 0.4f));
            rig.character->rightColliders.push_back(Ray({0.5f, y}, 0.4f));
        }
        rig.character->headColliders.push_back(Ray({0, 2}, 0.5f));
        o->AddComponent<Stridekit::Gravity>();
        o->AddComponent<Stridekit::BaseCollisions>();
        addMovements(*o);
        rig.ground = o->AddComponent<StillGround>();
        rig.air = o->AddComponent<RecordingAir>();
        world.EndBatch();
        return rig;
    }

    Engine::Vec2 Position() const { return character->GetTransform().Position2D(); }
};

}  // namespace CharacterTests
