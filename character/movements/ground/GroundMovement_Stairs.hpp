#pragma once
#include "character/core/GroundMovement.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

class IStairs;
class Platform;

/// Walks a flight of stairs step by step: the horizontal input climbs up or down one step at a
/// time, each step lasting as long as the animator's stair state for it; past the top or the
/// bottom step the character steps off onto the ground. No gravity and no collisions while on
/// the stairs.
class GroundMovement_Stairs : public GroundMovement {
public:
    static const MovementInfo& Info();

    using GroundMovement::Init;
    Movement* Init(Character& character) override;
    /// The stairs take no parameters; the data form only binds to the character.
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void GainControl() override;
    void LosingControl() override;
    void DoMove() override;
    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::NONE; }
    bool IsGrounded() override { return true; }
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override { return facing; }

    int CurrentStep() const { return currentStep; }
    bool Stepping() const { return stepping; }

protected:
    IStairs* CurrentStairs() const;
    void FindAnimator();
    /// Starts the step from the current one towards `up`, or the step off the stairs past
    /// either end.
    void BeginStep(IStairs& stairs, bool up);
    /// How far the running step is (1 when done), from the animator's stair state.
    float StepProgress();
    void MoveTo(Engine::Vec2 position);

    Engine::Handle<Platform> stairsPlatform;
    IStairs* stairs = nullptr;
    Engine::Handle<Engine::Animator> animator;
    int currentStep = -1;
    int targetStep = -1;
    bool stepping = false;
    bool goingUp = true;
    bool leaving = false;
    bool finished = false;
    int facing = 1;
    int stepFrames = 0;
    Engine::Vec2 stepStart;
    Engine::Vec2 stepEnd;
};

}  // namespace Stridekit
