#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CharacterBody.hpp"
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

    static MovementRig Make(Engine::World& world, Engine::Vec2 position,
                            const std::function<void(Engine::SceneObject&)>& addMovements) {
        MovementRig rig;
        BodyOptions shape;
        shape.feet = {0.4f, -0.4f, 0.0f};
        shape.sides = {0.5f, 1.5f};
        shape.feetLength = shape.headLength = 0.5f;
        shape.sideLength = 0.4f;
        auto body = BuildBody<RigCharacter>(world, position, shape, [&](Engine::SceneObject& o, RigCharacter& c) {
            c.detectAllWalls = true;
            c.detectLaddersByTag = true;
            c.ladderLayerOrTagName = "Ladder";
            addMovements(o);
            rig.ground = o.AddComponent<StillGround>();
            rig.air = o.AddComponent<RecordingAir>();
        });
        rig.character = body.character;
        rig.input = body.input;
        return rig;
    }

    Engine::Vec2 Position() const { return character->GetTransform().Position2D(); }
};

}  // namespace CharacterTests
