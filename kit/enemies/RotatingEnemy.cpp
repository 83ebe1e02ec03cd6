/*
 * Tilts an enemy to match the ground beneath it. ApplyFeetCollisions stores what three foot casts
 * hit and corrects the height, CalculateTargetRotation turns the outer feet's normals into a
 * slope, and DoRotation turns the body towards that slope at a limited speed. The stored hits and
 * the slope carry the result from one step to the next.
 */
#include "kit/enemies/RotatingEnemy.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "character/common/TimeManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

namespace {

/// Degrees into [-180, 180].
float Wrap(float degrees) {
    // The remainder lies strictly between -360 and 360, so one correction is enough: 270 becomes
    // -90 and -190 becomes 170.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace

float RotatingEnemy::SlopeActualRotation() const { return Wrap(GetTransform().Rotation()); }

void RotatingEnemy::Init() {
    Enemy::Init();
    middleFoot = std::make_unique<NoAllocationSmartFeetcast>();
    middleFoot->Init();
    middleFoot->SetMob(this);
    middleFoot->SetRaycastType(RaycastType::FOOT);
    // No sideways extent: this foot sits on the centre line.
    middleFoot->SetExtent({0, feetHeight});
    middleFoot->SetTransform(myTransform);
    middleFoot->SetLayerMask(geometryLayerMask);
    middleFoot->SetLookAhead(groundedLookAhead);
}

void RotatingEnemy::DoUpdate() {
    // Turns towards the slope computed at the end of the previous update.
    DoRotation();
    Enemy::DoUpdate();
    CalculateTargetRotation();
}

void RotatingEnemy::ApplyFeetCollisions() {
    grounded = false;
    currentGround = nullptr;
    leftFootCollision = Engine::RaycastHit2D{};
    rightFootCollision = Engine::RaycastHit2D{};
    middleFootCollision = Engine::RaycastHit2D{};
    NoAllocationSmartFeetcast* feet[3] = {leftFoot.get(), rightFoot.get(), middleFoot.get()};
    Engine::RaycastHit2D* stored[3] = {&leftFootCollision, &rightFootCollision, &middleFootCollision};
    // Without all three feet the enemy counts as ungrounded, as the results were cleared above.
    if (!feet[0] || !feet[1] || !feet[2]) return;

    bool parented = false;
    bool anyHit = false;
    float push = 0;
    float snap = std::numeric_limits<float>::max();
    float angles = 0;
    int groundedFeet = 0;
    for (int i = 0; i < 3; ++i) {
        NoAllocationSmartFeetcast& foot = *feet[i];
        const RaycastHitList& hits = foot.GetRaycastHits();
        const int best = ClosestHit(hits);
        if (best < 0) continue;
        const Engine::RaycastHit2D& hit = hits[static_cast<size_t>(best)];
        *stored[i] = hit;
        // Negative inside the ground, positive for a gap. With length 1 and look-ahead 0.25, a
        // fraction of 0.6 gives -0.25 and 0.9 gives 0.125.
        const float penetration = hit.fraction * (foot.Length() + foot.LookAhead()) - foot.Length();
        if (enemyInteractsWithPlatforms) {
            if (Platform* platform = hit.Collider()->Owner().GetComponent<Platform>()) {
                platformCollisionArgs.RaycastCollider = &foot;
                platformCollisionArgs.Penetration = penetration;
                // Collide runs for every foot on a platform, but only the first one accepted sets
                // the parent.
                if (platform->Collide(platformCollisionArgs) && !parented) {
                    ParentTo(*platform);
                    parented = true;
                }
            }
        }
        // Keeps the deepest overlap and never rises above zero: 0.1 followed by -0.2 gives 0, then
        // -0.2.
        push = anyHit ? std::min(push, penetration) : std::min(penetration, 0.0f);
        anyHit = true;
        if (penetration <= groundedLookAhead) {
            grounded = true;
            currentGround = hit.Collider();
            angles += GroundAngle(hit.normal);
            snap = std::min(snap, penetration);
            ++groundedFeet;
        }
    }

    // Cancels the fall on contact but leaves a rising enemy its upward speed.
    if (grounded && snap < 0 && Velocity().y <= 0) SetVelocityY(0);
    const EnemyState s = State();
    const EnemyMovement* main = movement.Get();
    // An overlap is always pushed out, while closing a gap downwards depends on the movement and
    // is skipped for dead or damaged enemies.
    if (push < 0) {
        Translate(0, -push, false);
    } else if (grounded && (!main || main->ShouldSnapToGround()) && s != EnemyState::DEAD && s != EnemyState::DAMAGED) {
        Translate(0, -snap, false);
    }
    // Only grounded feet count: angles of 10 and 20 with the third foot in the air give 15.
    if (groundedFeet > 0) SetSlopeTargetRotation(angles / static_cast<float>(groundedFeet));
    if (enemyInteractsWithPlatforms && !parented) {
        GetTransform().DetachFromParent();
        if (parentPlatform.Get()) UnParentPlatform();
    }
}

void RotatingEnemy::CalculateTargetRotation() {
    auto angleOf = [this](const Engine::RaycastHit2D& hit, float& angle) {
        if (!hit.Collider()) return false;
        // Measured from straight up, positive when the normal leans right: (0, 1) gives 0 and
        // (0.5, 0.866) about 30.
        angle = std::atan2(hit.normal.x, hit.normal.y) * Engine::Rad2Deg;
        // A foot on ground steeper than the limit is treated as having no ground.
        return angle >= -maxSlopeRotation && angle <= maxSlopeRotation;
    };
    float left = 0;
    float right = 0;
    const bool hasLeft = angleOf(leftFootCollision, left);
    const bool hasRight = angleOf(rightFootCollision, right);
    if (hasLeft && hasRight) {
        slope = std::fabs(left - right) < 1e-3f ? left : (left + right) * 0.5f;
        rotationPoint = -1;
    } else if (hasLeft) {
        slope = left;
        rotationPoint = 0;
    } else if (hasRight) {
        slope = right;
        rotationPoint = 1;
    } else {
        // With no usable foot the target is upright, and rotationPoint keeps its last value.
        slope = 0;
    }
}

void RotatingEnemy::DoRotation() {
    const float limit = rotationSpeed * TimeManager::FrameTime();
    // The slope has the opposite sign to the rotation, hence the minus. Wrapping picks the shorter
    // way round, and at speed 90 with a 0.02 second frame the step is at most 1.8 degrees.
    // rotationSpeed must not be negative, since clamp needs its bounds in order.
    const float difference = std::clamp(Wrap(-slope - SlopeActualRotation()), -limit, limit);
    if (difference == 0) return;
    Engine::Transform& t = GetTransform();
    t.RotateAround(t.Position2D(), difference);
}

}  // namespace Stridekit
