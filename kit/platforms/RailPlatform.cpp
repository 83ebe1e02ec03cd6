/*
 * Runs a platform along a list of waypoints, driven by itself or by its rider's input. The current
 * segment is a pair of neighbouring indices, left and right, and a positive direction or speed
 * means towards higher indices. A rail movement's lock query picks the rider, whose input then
 * gives the direction. Each activated frame turns that direction into speed, a slope correction
 * and a step, and NextWaypoint moves the pair on or handles the ends of the track.
 */
#include "kit/platforms/RailPlatform.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/special/SpecialMovement_Rail.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kDegToRad = 0.017453292519943295f;

int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

void RailPlatform::Init() {
    ParentOnStandPlatform::Init();
    CheckUnitScale(MovingPlatformScaleMessage);
}

void RailPlatform::UnParent(IMob& mob) {
    ParentOnStandPlatform::UnParent(mob);
    // Only the rider lets go of the rail; an enemy carried on it has no rail movement.
    Character* rider = character.Get();
    // The cast makes both sides IMob pointers, so the same object is compared.
    if (rider && static_cast<IMob*>(rider) == &mob) {
        character = nullptr;
        railMovement = nullptr;
    }
}

bool RailPlatform::ShouldBeAttachedToRail(Character& rider) const {
    if (!Activated()) return false;
    Input* input = rider.GetInput();
    // A negative button means none is required. When one is, a rider without input counts as not
    // holding it.
    if (requiredActionButton >= 0) {
        const ButtonState held = input ? input->GetActionButtonState(requiredActionButton) : ButtonState::NONE;
        if (held != ButtonState::DOWN && held != ButtonState::HELD) return false;
    }
    // Only the frame of the press lets go; a jump button already held does not.
    if (allowJump && input && input->JumpButton() == ButtonState::DOWN) return false;
    return true;
}

bool RailPlatform::CheckForActivate(Character& c, SpecialMovement_Rail* movement) {
    if (!ShouldBeAttachedToRail(c)) {
        character = nullptr;
        return false;
    }
    character = &c;
    railMovement = movement;
    // An automatic rail rests at direction 0 until its first rider, then starts towards higher
    // indices.
    if (moveType == RailMoveType::AUTOMATIC && currentAutoDirection == 0) currentAutoDirection = 1;
    return true;
}

// Not a pure query: a yes also records the character as the rider, and a no clears the rider.
bool RailPlatform::IsLocked(const IMob& mob) const {
    auto* c = const_cast<Character*>(dynamic_cast<const Character*>(&mob));
    if (!c) return false;
    // Asked by the rider's rail movement every frame it looks for a rail.
    return const_cast<RailPlatform*>(this)->CheckForActivate(*c, c->GetComponent<SpecialMovement_Rail>());
}

// Follows the wanted direction, not the speed, so a platform coasting to a stop already shows the
// idle state.
AnimationState RailPlatform::GetAnimationState() const { return MoveDirection() == 0 ? idleState : movingState; }

// Without a rider's input every mode but AUTOMATIC gives 0, and the platform slows to a halt.
int RailPlatform::MoveDirection() const {
    const Character* rider = character.Get();
    Input* input = rider ? rider->GetInput() : nullptr;
    switch (moveType) {
        case RailMoveType::AUTOMATIC: return currentAutoDirection;
        case RailMoveType::LEFT_RIGHT: return input ? input->HorizontalAxisDigital() : 0;
        case RailMoveType::UP_DOWN: return input ? input->VerticalAxisDigital() : 0;
        case RailMoveType::FOLLOW_CURVE: return GetFollowCurveDirection();
    }
    return 0;
}

float RailPlatform::SegmentAngle() const {
    const int count = static_cast<int>(waypoints.size());
    // Indices outside the list give a flat angle instead of a bad read.
    if (currentWaypointLeft < 0 || currentWaypointRight >= count || currentWaypointLeft >= count) return 0;
    const Engine::Vec2 d =
        waypoints[static_cast<size_t>(currentWaypointRight)] - waypoints[static_cast<size_t>(currentWaypointLeft)];
    return std::atan2(d.y, d.x) * kRadToDeg;
}

int RailPlatform::GetFollowCurveDirection() const {
    const Character* rider = character.Get();
    Input* input = rider ? rider->GetInput() : nullptr;
    if (!input || (input->HorizontalAxisDigital() == 0 && input->VerticalAxisDigital() == 0)) return 0;
    const float a = SegmentAngle();
    const float b = std::atan2(input->VerticalAxis(), input->HorizontalAxis()) * kRadToDeg;
    const float difference = std::fabs(a - b);
    // On a 45 degree segment, input at 45 runs forward, input at -135 differs by 180 and runs
    // back, and input at 0 differs by 45 and drives neither way.
    if (difference < 33) return 1;
    if (difference > 147) return -1;
    return 0;
}

void RailPlatform::DoMove() {
    const int count = static_cast<int>(waypoints.size());
    // A rail needs a segment to run along.
    if (count < 2) return;
    // With 4 waypoints the left index stays within 0 to 2, so the right one is a valid index too.
    currentWaypointLeft = std::clamp(currentWaypointLeft, 0, count - 2);
    currentWaypointRight = currentWaypointLeft + 1;
    const float dt = TimeManager::FrameTime();
    const int direction = MoveDirection();

    // Speed.
    if (direction > 0) {
        // With moveSpeed 5, acceleration 10 and a frame of 0.1, 4.5 becomes 5, not 5.5. A speed of
        // 7, as a slope can give, is braked towards 5 rather than cut.
        if (currentSpeed <= moveSpeed) currentSpeed = std::min(currentSpeed + acceleration * dt, moveSpeed);
        else currentSpeed = std::max(currentSpeed - deceleration * dt, moveSpeed);
    } else if (direction < 0) {
        if (currentSpeed >= -moveSpeed) currentSpeed = std::max(currentSpeed - acceleration * dt, -moveSpeed);
        else currentSpeed = std::min(currentSpeed + deceleration * dt, -moveSpeed);
    } else if (currentSpeed > 0) {
        currentSpeed = std::max(currentSpeed - deceleration * dt, 0.0f);
    } else if (currentSpeed < 0) {
        currentSpeed = std::min(currentSpeed + deceleration * dt, 0.0f);
    }

    // Target.
    int towards = 0;
    // Input decides the target even while the speed still has the other sign; only without input
    // does the speed decide.
    if (direction > 0 || (direction == 0 && currentSpeed > 0)) towards = 1;
    else if (direction < 0 || (direction == 0 && currentSpeed < 0)) towards = -1;
    if (towards == 0) return;
    // Running away from an end clears its mark; running against the end just reached keeps it.
    if (direction > 0 && hasReachedEnd != 1) hasReachedEnd = 0;
    if (direction < 0 && hasReachedEnd != -1) hasReachedEnd = 0;

    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    const int targetIndex = towards > 0 ? currentWaypointRight : currentWaypointLeft;
    const Engine::Vec2 target = waypoints[static_cast<size_t>(targetIndex)];
    const Engine::Vec2 way = target - p.xy();
    const float distance = way.Length();
    const Engine::Vec2 unit = distance > 0 ? way / distance : Engine::Vec2{};

    // Slope.
    if (slopeAccelerationBoost != 0 && currentSpeed != 0) {
        // On a segment rising 30 degrees to the right, with a boost of 10 and a frame of 0.1, the
        // loss is 0.5: speed 5 climbs at 4.5, while -5 descends at -5.5.
        const float loss = std::sin(SegmentAngle() * kDegToRad) * dt * slopeAccelerationBoost;
        const int before = Sign(currentSpeed);
        currentSpeed -= loss;
        // A slope can stop the platform but not turn it round within the frame.
        if (Sign(currentSpeed) != before) currentSpeed = 0;
    }

    // Step: the speed's size, towards the target (a rail turned round runs the new way while its
    // speed passes through zero).
    float step = std::fabs(currentSpeed * dt);
    float remainder = 0;
    // A step of 0.5 with 0.3 left moves 0.3 and keeps 0.2 for the next segment.
    if (step > distance) {
        remainder = step - distance;
        step = distance;
    }
    if ((towards < 0 && hasReachedEnd == -1) || (towards > 0 && hasReachedEnd == 1)) currentSpeed = 0;
    Engine::Vec2 at = p.xy() + unit * step;

    // The distance is the one before this frame's step, so a waypoint reached exactly from farther
    // off is passed on the next frame.
    if (distance <= MaxDistanceForNextWayPoint) {
        // Ends are snapped to exactly; inner waypoints are not, so the motion stays even there.
        if ((towards > 0 && targetIndex == count - 1) || (towards < 0 && targetIndex == 0)) at = target;
        const int left = currentWaypointLeft;
        NextWaypoint(towards);
        // The left index changes only if there was a further segment; at an end the leftover is
        // dropped.
        if (remainder > 0 && left != currentWaypointLeft) {
            const Engine::Vec2 next =
                waypoints[static_cast<size_t>(towards > 0 ? currentWaypointRight : currentWaypointLeft)];
            const Engine::Vec2 onward = next - at;
            const float length = onward.Length();
            // Capped at the new segment's length, so one frame cannot run past a second waypoint.
            if (length > 0) at = at + onward * (std::min(remainder, length) / length);
        }
    }
    p.x = at.x;
    p.y = at.y;
    t.SetPosition(p);
}

// Moves the pair one segment on, as from (1, 2) to (2, 3), or stops at the end. An automatic rail
// also turns round there.
void RailPlatform::NextWaypoint(int direction) {
    const int count = static_cast<int>(waypoints.size());
    bool atEnd = false;
    if (direction > 0) {
        if (currentWaypointRight >= count - 1) {
            hasReachedEnd = 1;
            currentSpeed = 0;
            if (moveType == RailMoveType::AUTOMATIC) currentAutoDirection = -1;
            atEnd = true;
        } else {
            ++currentWaypointRight;
            ++currentWaypointLeft;
        }
    } else if (direction < 0) {
        if (currentWaypointLeft <= 0) {
            hasReachedEnd = -1;
            currentSpeed = 0;
            if (moveType == RailMoveType::AUTOMATIC) currentAutoDirection = 1;
            atEnd = true;
        } else {
            --currentWaypointRight;
            --currentWaypointLeft;
        }
    }
    if (atEnd && automaticDeactivation == PlatformDeactivationType::DEACTIVATE_ON_EXTENT) {
        SetActivated(false);
        // The rider may be null here, as an automatic rail keeps running after its rider has left.
        OnPlatformDeactivated(character.Get());
    }
}

}  // namespace Stridekit
