/*
 * Walks a character up or down stairs by placing it directly, with its velocity held at zero.
 * GainControl snaps it to the step it stands on. From there DoMove turns horizontal input into one
 * step at a time: BeginStep fixes both ends, and StepProgress reads from the animator how far
 * along it is. A completed step updates currentStep or, past either end, sets finished, which
 * makes WantsGroundControl let go.
 */
#include "character/movements/ground/GroundMovement_Stairs.hpp"

#include <algorithm>

#include "character/core/AnimationState.hpp"
#include "character/core/Character.hpp"
#include "character/core/Platform.hpp"
#include "character/input/Input.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_Stairs::Info() {
    static const MovementInfo info("Stairs", "Walks a flight of stairs step by step.");
    return info;
}

Movement* GroundMovement_Stairs::Init(Character& c) {
    AssignReferences(c);
    FindAnimator();
    return this;
}

Movement* GroundMovement_Stairs::Init(Character& c, const MovementData&) { return Init(c); }

void GroundMovement_Stairs::FindAnimator() {
    animator = character ? character->Owner().GetComponentInChildren<Engine::Animator>(true) : nullptr;
    if (!animator.Get())
        Engine::Console::Warning(
            "Cannot find animator. The stair movement requires an animator to determine when climbing animations have "
            "fniished.");
}

// As the handle guards the raw interface pointer, stairs that have gone away read as null here.
IStairs* GroundMovement_Stairs::CurrentStairs() const { return stairsPlatform.Get() ? stairs : nullptr; }

bool GroundMovement_Stairs::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    // Once in control the platform isn't looked up again; only finished releases the character.
    if (character->ActiveMovement() == this) return !finished;
    Platform* platform = character->StoodOnPlatform();
    // Casting a null platform gives null, so standing on nothing needs no test of its own.
    auto* found = dynamic_cast<IStairs*>(platform);
    return found && found->GetStepForPosition(character->GetTransform().Position2D()) != -1;
}

void GroundMovement_Stairs::MoveTo(Engine::Vec2 position) {
    Engine::Transform& t = character->GetTransform();
    // Translate takes an offset, not a target. Its z is 0, which leaves the depth as it was.
    const Engine::Vec2 delta = position - t.Position2D();
    t.Translate(Engine::Vec3(delta.x, delta.y, 0));
}

void GroundMovement_Stairs::GainControl() {
    stepping = leaving = finished = false;
    stairsPlatform = nullptr;
    stairs = nullptr;
    if (!character) return;
    Platform* platform = character->StoodOnPlatform();
    auto* found = dynamic_cast<IStairs*>(platform);
    if (!found) return;
    stairsPlatform = platform;
    stairs = found;
    character->SetVelocity({0, 0});
    currentStep = found->GetStepForPosition(character->GetTransform().Position2D());
    facing = character->LastFacedDirection();
    // Facing right on stairs that rise to the right, or left on stairs that rise to the left,
    // means up; a mismatch means down.
    goingUp = (facing > 0) == (found->StepDirection() > 0);
    // The step can be -1 here. The character then stays where it is, and DoMove ends the walk.
    if (currentStep >= 0) MoveTo(found->GetPositionForStep(currentStep));
}

void GroundMovement_Stairs::LosingControl() {
    stepping = leaving = finished = false;
    stairsPlatform = nullptr;
    stairs = nullptr;
}

void GroundMovement_Stairs::BeginStep(IStairs& s, bool up) {
    const float dir = s.StepDirection() > 0 ? 1.0f : -1.0f;
    const Engine::Vec2 size = s.StepSize();
    // Steps of 0.5 by 0.25 rising to the left give {-0.5, 0.25}.
    const Engine::Vec2 rise{size.x * dir, size.y};
    goingUp = up;
    targetStep = currentStep + (up ? 1 : -1);
    stepStart = character->GetTransform().Position2D();
    // With a last step of 3, going up from 3 targets 4, which doesn't exist, so the end point is
    // step 3 plus one more rise.
    if (targetStep > s.LastStep()) {
        leaving = true;
        stepEnd = s.GetPositionForStep(s.LastStep()) + rise;
    } else if (targetStep < 0) {
        // Off the bottom step level with it: a lower ground is reached by falling, never by
        // being put inside it.
        leaving = true;
        stepEnd = s.GetPositionForStep(0) - Engine::Vec2{rise.x, 0};
    } else {
        stepEnd = s.GetPositionForStep(targetStep);
    }
    stepping = true;
    stepFrames = 0;
}

float GroundMovement_Stairs::StepProgress() {
    Engine::Animator* a = animator.Get();
    // Without an animator there is nothing to time the step by, so it completes at once.
    if (!a) return 1;
    const Engine::AnimatorStateInfo info = a->GetCurrentStateInfo();
    // The name comes from GetAnimationState, so the flags and facing must already describe the
    // running step. The clamp keeps a state played past its end from overshooting the step.
    if (info.IsName(AsString(GetAnimationState()))) return std::clamp(info.normalizedTime, 0.0f, 1.0f);
    // The animator shows the published state from the frame after it was published; an animator
    // that still shows something else after that has no state for the step, which then ends.
    return stepFrames > 1 ? 1.0f : 0.0f;
}

void GroundMovement_Stairs::DoMove() {
    if (!character) return;
    IStairs* s = CurrentStairs();
    if (!s || currentStep < 0) {
        Engine::Console::Warning("Stairs had control but player wasn't on stairs");
        // Setting finished hands control back instead of warning again every frame.
        finished = true;
        return;
    }
    character->SetVelocity({0, 0});
    // Input is read only between steps, so a step once begun can't be turned round halfway.
    if (!stepping && !finished) {
        Input* input = character->GetInput();
        const int h = input ? input->HorizontalAxisDigital() : 0;
        if (h != 0) {
            facing = h;
            BeginStep(*s, (h > 0) == (s->StepDirection() > 0));
        }
    }
    if (!stepping) return;
    // Counted before StepProgress, so a step's first frame sees 1 and still gets 0 progress if the
    // animator lags behind.
    ++stepFrames;
    const float progress = StepProgress();
    // Worked out from the fixed ends each frame, so no error builds up: from x 2 to 3, a progress
    // of 0.25 gives 2.25.
    MoveTo(stepStart + (stepEnd - stepStart) * progress);
    if (progress < 1) return;
    stepping = false;
    // When leaving, currentStep keeps the last real step, as targetStep lies outside the stairs.
    if (leaving) finished = true;
    else currentStep = targetStep;
}

AnimationState GroundMovement_Stairs::GetAnimationState() const {
    const bool right = facing > 0;
    // Tested first because leaving stays set after the step is done, which holds the exit state
    // until control changes. Going down has one exit state for both sides.
    if (leaving) {
        if (!goingUp) return AnimationState::STAIRS_DOWN_TO_GROUND;
        return right ? AnimationState::STAIRS_UP_TO_GROUND_RIGHT : AnimationState::STAIRS_UP_TO_GROUND_LEFT;
    }
    if (goingUp) {
        if (right) return stepping ? AnimationState::STAIRS_UP_RIGHT : AnimationState::STAIRS_UP_RIGHT_IDLE;
        return stepping ? AnimationState::STAIRS_UP_LEFT : AnimationState::STAIRS_UP_LEFT_IDLE;
    }
    if (right) return stepping ? AnimationState::STAIRS_DOWN_RIGHT : AnimationState::STAIRS_DOWN_RIGHT_IDLE;
    return stepping ? AnimationState::STAIRS_DOWN_LEFT : AnimationState::STAIRS_DOWN_LEFT_IDLE;
}

}  // namespace Stridekit
