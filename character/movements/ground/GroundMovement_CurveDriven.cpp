/*
 * Walks at a speed looked up on a curve by the position in the walk cycle. DoMove advances the
 * timer if the loop time drives the curve, asks CycleTime for the position, evaluates the curve
 * there and hands the result to the inherited MoveAtSpeed. Init ends with FindAnimator, since the
 * flag it depends on may just have been read.
 */
#include "character/movements/ground/GroundMovement_CurveDriven.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_CurveDriven::Info() {
    static const MovementInfo info("Special/Curve Driven",
                                   "Digital walk whose speed follows a curve over the walk cycle.");
    return info;
}

Movement* GroundMovement_CurveDriven::Init(Character& c) {
    AssignReferences(c);
    FindAnimator();
    return this;
}

Movement* GroundMovement_CurveDriven::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    // The loop time is only part of the data when the animation's time does not drive the curve.
    const bool curveAndFlag = data.size() > static_cast<size_t>(UseAnimationTimeIndex);
    // The size test comes first so that a short list is not indexed past its end. Rejected data
    // leaves the curve, flag and loop time as they were.
    const bool animated = curveAndFlag && data[UseAnimationTimeIndex].BoolValue();
    if (curveAndFlag && (animated || data.size() > static_cast<size_t>(LoopTimeIndex))) {
        speedCurve = data[SpeedCurveIndex].CurveValue();
        useAnimationTime = animated;
        if (!animated) loopTime = data[LoopTimeIndex].FloatValue();
    } else {
        Engine::Console::Error("Invalid movement data");
    }
    FindAnimator();
    return this;
}

void GroundMovement_CurveDriven::FindAnimator() {
    animator = nullptr;
    if (!useAnimationTime || !character) return;
    animator = character->Owner().GetComponentInChildren<Engine::Animator>(true);
    if (!animator.Get()) Engine::Console::Warning("Trying to sync with animator time but no animator could be found.");
}

// Animator progress counts finished passes in its whole part, so 2.25 becomes 0.25. Without an
// animator, without input, or while the animator is still in another state, the position is 0.
float GroundMovement_CurveDriven::CycleTime() const {
    if (useAnimationTime) {
        const Engine::Animator* a = animator.Get();
        if (!a || GetAnimationState() != AnimationState::WALK) return 0;
        const Engine::AnimatorStateInfo info = a->GetCurrentStateInfo();
        if (!info.IsName("WALK")) return 0;
        return info.normalizedTime - std::floor(info.normalizedTime);
    }
    return loopTime > 0 ? timer / loopTime : 0.0f;
}

void GroundMovement_CurveDriven::DoMove() {
    if (!character) return;
    // The remainder carries over the wrap: with a loop of 0.8, a timer of 0.7 and a frame of 0.2,
    // it becomes 0.1, a cycle position of 0.125.
    if (!useAnimationTime && loopTime > 0) timer = std::fmod(timer + TimeManager::FrameTime(), loopTime);
    float s = speedCurve.Evaluate(CycleTime());
    if (const float friction = character->Friction(); friction > 2) s = s * 2 / friction;
    MoveAtSpeed(s, HorizontalInput());
}

}  // namespace Stridekit
