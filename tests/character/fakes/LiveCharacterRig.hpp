#pragma once
#include <cmath>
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
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace CharacterTests {

/// A character that starts and updates as in the game, except that a test may hold its slope
/// target at a chosen angle instead of reading it from the ground.
class LiveCharacter : public Stridekit::Character {
public:
    void HoldSlope(float degrees) {
        holdSlope_ = true;
        slope = degrees;
    }
    void CalculateTargetRotation() override {
        if (holdSlope_) return;
        Character::CalculateTargetRotation();
    }
    /// The movement list as the character chose it.
    int IndexOf(const Stridekit::Movement* m) const {
        for (size_t i = 0; i < movements.size(); ++i)
            if (movements[i].Get() == m) return static_cast<int>(i);
        return -1;
    }

    /// Hands control to a movement of the list without any hand-over calls.
    void MakeActive(const Stridekit::Movement* m) { activeMovement = IndexOf(m); }

private:
    bool holdSlope_ = false;
};

/// A ground movement that stands still (the default ground movement of rigs that test others).
class StillGroundMovement : public Stridekit::GroundMovement {
public:
    void DoMove() override {
        if (character) character->SetVelocityX(0);
    }
};

/// An air movement that records the jumps other movements ask of it.
class RecordingAirMovement : public Stridekit::AirMovement {
public:
    struct Jump {
        float height;
        int count;
    };
    std::vector<Jump> jumps;
    int gained = 0;
    int lost = 0;
    Stridekit::VelocityType velocityType = Stridekit::VelocityType::RELATIVE_X_WORLD_Y;

    /// Records the jump and, as an air movement does, starts rising fast enough to reach the height.
    void DoOverridenJump(float newHeight, int jumpCount) override {
        jumps.push_back({newHeight, jumpCount});
        if (character && newHeight > 0)
            character->SetVelocityY(std::sqrt(2 * -character->DefaultGravity() * newHeight));
    }
    void GainControl() override { ++gained; }
    void LosingControl() override { ++lost; }
    Stridekit::AnimationState GetAnimationState() const override { return Stridekit::AnimationState::FALL; }
    Stridekit::VelocityType GetVelocityType() const override { return velocityType; }
};

/// A character 1 wide and 2 tall with its origin at the bottom: three feet, one ray on each side at
/// half height and three head rays at the top (left, middle, right). Its input is a FakeInput;
/// its movements are those `addMovements` puts on its object, then the default ground and air
/// movements given here (so the test's movements come first in the character's list).
struct LiveCharacterRig {
    LiveCharacter* character = nullptr;
    FakeInput* input = nullptr;
    Stridekit::Gravity* gravity = nullptr;
    Stridekit::BaseCollisions* collisions = nullptr;
    RecordingAirMovement* air = nullptr;

    /// Three feet and three head rays of 0.5, side rays of 0.4.
    static BodyOptions Shape() {
        BodyOptions shape;
        shape.heads = {-0.4f, 0.0f, 0.4f};
        shape.feetLength = shape.headLength = 0.5f;
        shape.sideLength = 0.4f;
        return shape;
    }

    template <class Ground = StillGroundMovement>
    static LiveCharacterRig Make(Engine::World& world, Engine::Vec2 position,
                                 const std::function<void(Engine::SceneObject&)>& addMovements = {},
                                 bool addDefaultGround = true) {
        LiveCharacterRig rig;
        auto body = BuildBody<LiveCharacter>(world, position, Shape(), [&](Engine::SceneObject& o, LiveCharacter&) {
            if (addMovements) addMovements(o);
            if (addDefaultGround) o.AddComponent<Ground>();
            rig.air = o.AddComponent<RecordingAirMovement>();
        });
        rig.character = body.character;
        rig.input = body.input;
        rig.gravity = body.gravity;
        rig.collisions = body.collisions;
        return rig;
    }

    Engine::Vec2 Position() const { return character->GetTransform().Position2D(); }
};

}  // namespace CharacterTests
