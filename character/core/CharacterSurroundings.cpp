// The parts of the character's update that read the ray hits for more than collision: the
// ladder and wall it touches, the slope under its feet, the tilt towards it, and the mirroring
// of the rays when the character turns.
#include <cmath>
#include <limits>

#include "character/common/TimeManager.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Movement.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Stridekit {

namespace {
constexpr float kRadToDeg = 57.29578f;

// Gives the signed angle in degrees between the hit normal and straight up. Passing x before y to
// atan2 makes up the zero direction: normal (0, 1) gives 0 and (1, 0) gives 90. A straight down
// normal gives 180 or -180 depending on the sign of its zero x, which is why the slope code has to
// reconcile the two.
float SlopeAngle(const Engine::RaycastHit2D& hit) { return std::atan2(hit.normal.x, hit.normal.y) * kRadToDeg; }

// The tolerance scales with the larger value, about 0.000045 for angles near 45. The tiny fixed
// term keeps two zeros equal, since a strict comparison with a tolerance of zero would fail.
bool Approximately(float a, float b) {
    return std::fabs(a - b) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}
}  // namespace

void Character::CheckForLadder() {
    // With -1 the method leaves currentLadder as it was instead of clearing it.
    if (defaultLadderMovement == -1) return;
    const auto& rays = Colliders();
    // Rays of every type are searched, and the first matching hit in ray order wins. Only a full
    // pass without a match clears currentLadder.
    for (size_t i = 0; i < rays.size(); ++i) {
        const RaycastHitList* hits = currentCollisions_[i];
        if (!hits) continue;
        for (size_t h = 0; h < hits->size(); ++h) {
            Engine::Collider2D* collider = (*hits)[h].Collider();
            if (!collider) continue;
            const Engine::SceneObject& o = collider->Owner();
            const bool ladder = detectLaddersByTag ? o.Tag() == ladderLayerOrTagName : o.Layer() == ladderLayerNumber;
            if (ladder) {
                currentLadder = collider;
                return;
            }
        }
    }
    currentLadder = nullptr;
}

bool Character::IsWallHit(const Engine::RaycastHit2D& hit) const {
    const Engine::Collider2D* collider = hit.Collider();
    if (!collider) return false;
    const Engine::SceneObject& o = collider->Owner();
    // The geometry mask is tested first, so even detectAllWalls accepts nothing outside those
    // layers.
    if (!Engine::LayerMask::Contains(geometryLayerMask, o.Layer())) return false;
    if (detectAllWalls) return true;
    if (detectWallsByTag) return o.Tag() == wallLayerOrTagName;
    return o.Layer() == wallLayerNumber;
}

// Both output arguments are reset first, so a side without wall hits returns 0 with a null wall
// and ray -1. wallRay is an index into Colliders(), not into the list of one side. Rays at equal
// height keep the earlier one.
int Character::CountWallHits(RaycastType side, Engine::Collider2D*& wall, int& wallRay) {
    const auto& rays = Colliders();
    int count = 0;
    wall = nullptr;
    wallRay = -1;
    for (size_t i = 0; i < rays.size(); ++i) {
        if (rays[i]->GetRaycastType() != side) continue;
        const RaycastHitList* hits = currentCollisions_[i];
        if (!hits) continue;
        for (size_t h = 0; h < hits->size(); ++h) {
            const Engine::RaycastHit2D& hit = (*hits)[h];
            if (!IsWallHit(hit)) continue;
            ++count;
            // The highest ray that touches the wall names it.
            if (wallRay < 0 || rays[i]->WorldExtent().y > rays[static_cast<size_t>(wallRay)]->WorldExtent().y) {
                wall = hit.Collider();
                wallRay = static_cast<int>(i);
            }
        }
    }
    return count;
}

void Character::UpdateCurrentWall() {
    if (defaultWallMovement == -1) return;
    const int facing = LastFacedDirection();
    const RaycastType front = facing == -1 ? RaycastType::SIDE_LEFT : RaycastType::SIDE_RIGHT;
    const RaycastType back = facing == -1 ? RaycastType::SIDE_RIGHT : RaycastType::SIDE_LEFT;
    Engine::Collider2D* wall = nullptr;
    int wallRay = -1;
    int count = CountWallHits(front, wall, wallRay);
    // The side behind is tried only when the front has too few hits. This call overwrites wall and
    // wallRay, so nothing found in front is mixed into the result for the back.
    if (!wall || count < minimumWallColliders) count = CountWallHits(back, wall, wallRay);
    // The null test matters when minimumWallColliders is 0 or less, because a count of 0 would
    // otherwise pass without a wall.
    if (!wall || count < minimumWallColliders) {
        currentWall = nullptr;
        currentWallCollider = -1;
        currentWallColliderCount_ = 0;
        return;
    }
    currentWall = wall;
    currentWallCollider = wallRay;
    currentWallColliderCount_ = count;
}

void Character::CalculateTargetRotation() {
    const Movement* active = ActiveMovement();
    // If the active movement has its foot collisions resolved, those results are reused; otherwise
    // the foot pass is run here, so that the code below has current hits to measure.
    if (active && Stridekit::Contains(active->ShouldDoBaseCollisions(), RaycastType::FOOT)) {
        // The resolver's choice of hits (which honours platforms that let the feet through).
        if (const BaseCollisions* resolver = baseMovement.Get()) {
            // Only the feet are taken over: the head and side entries hold this frame's own
            // passes, which later movements (a ceiling hang) still read.
            const auto& chosen = resolver->ClosestColliders();
            const auto& rays = Colliders();
            for (size_t i = 0; i < closestColliders.size() && i < chosen.size() && i < rays.size(); ++i)
                if (rays[i] && rays[i]->GetRaycastType() == RaycastType::FOOT) closestColliders[i] = chosen[i];
        }
    } else {
        DoBaseCollisionsForRaycastType(RaycastType::FOOT);
    }
    const int feet = FootCount();
    if (feet <= 0) {
        // Nothing to stand on can be measured without feet: treated as no usable foot.
        timeSinceSlope_ += TimeManager::FrameTime();
        slope = IsGravityFlipped() ? 180.0f : 0.0f;
        return;
    }

    // Reports whether an end foot can be used for the slope. Passthrough ground counts only while
    // the character is not rising. The angle may be written even when the range test rejects it,
    // so callers must check the result before using it.
    auto endFoot = [&](int index, float& angle) {
        const Engine::RaycastHit2D hit = GetClosestCollision(index);
        const Engine::Collider2D* collider = hit.Collider();
        if (!collider) return false;
        const int layer = collider->Layer();
        const bool onLayer = Engine::LayerMask::Contains(geometryLayerMask, layer) ||
                             (Engine::LayerMask::Contains(passthroughLayerMask, layer) && velocity_.y <= 0);
        if (!onLayer) return false;
        angle = SlopeAngle(hit);
        return angle >= -maxSlopeRotation && angle <= maxSlopeRotation;
    };
    float a = 0, b = 0;
    // With a single foot both calls read index 0, so the two angles match and the slope is simply
    // that foot's angle.
    const bool leftUsable = endFoot(0, a);
    const bool rightUsable = endFoot(feet - 1, b);

    if (leftUsable && rightUsable) {
        if (Approximately(a, b)) {
            slope = a;
            timeSinceSlope_ = 0;
        } else {
            // 180 and -180 are the same direction, but averaging them with an angle of the other
            // sign goes wrong. For a = -170 and b = 180 the mean would be 5; turning b into -180
            // gives -175.
            if (a < 0 && b == 180.0f) b = -180.0f;
            else if (a >= 0 && b == -180.0f) b = 180.0f;
            if (b < 0 && a == 180.0f) a = -180.0f;
            else if (b >= 0 && a == -180.0f) a = 180.0f;
            const float substitute = (b >= 0 || a >= 0) ? 180.0f : -180.0f;
            float sum = a + b;
            int count = 2;
            // The feet between the ends refine the average, and those without a suitable hit drop
            // out of both sum and count. Ends of 10 and 20 with one middle foot at 30 give 60 / 3
            // = 20.
            for (int i = 1; i < feet - 1; ++i) {
                const Engine::RaycastHit2D hit = GetClosestCollision(i);
                const Engine::Collider2D* collider = hit.Collider();
                if (!collider) continue;
                const int layer = collider->Layer();
                if (!Engine::LayerMask::Contains(geometryLayerMask, layer) &&
                    !Engine::LayerMask::Contains(passthroughLayerMask, layer))
                    continue;
                float c = SlopeAngle(hit);
                if (!(c > -maxSlopeRotation && c < maxSlopeRotation)) continue;
                if (c == -180.0f || (c == 180.0f && (a < 0 || b < 0))) c = substitute;
                sum += c;
                ++count;
            }
            slope = sum / static_cast<float>(count);
        }
        // -1 means that no single foot carries the character, which makes DoRotation turn about
        // the middle of the feet.
        rotationPoint = -1;
    } else if (rightUsable) {
        slope = b;
        timeSinceSlope_ = 0;
        rotationPoint = feet - 1;
    } else if (leftUsable) {
        slope = a;
        timeSinceSlope_ = 0;
        rotationPoint = 0;
    } else {
        timeSinceSlope_ += TimeManager::FrameTime();
        // Without a usable foot the target goes back to upright for the current gravity, which is
        // 180 when it is flipped.
        slope = IsGravityFlipped() ? 180.0f : 0.0f;
    }
}

void Character::DoRotation() {
    Engine::Transform& t = GetTransform();
    const float z = t.Rotation();
    // The target rotation is the negated slope, or 0 when rotateToSlopes is off; d is the turn
    // still needed to reach it.
    float d = rotateToSlopes ? -slope - z : -z;
    // Brings the turn into -180 to 180 so that the short way round is taken. With slope -170 and z
    // -170, d is 340 and becomes -20.
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;

    Engine::Vec2 pivot = t.Position2D();
    const bool haveFeet = !feetColliders.empty();
    auto middle = [&]() { return (feetColliders.front()->WorldExtent() + feetColliders.back()->WorldExtent()) * 0.5f; };
    if (characterRotationType == CharacterRotationType::MIDDLE_TO_AVERAGE && haveFeet) {
        pivot = middle();
    } else if (characterRotationType == CharacterRotationType::COLLIDING_TO_AVERAGE && haveFeet) {
        // A rotationPoint of -1 or one past the list falls back to the middle of the feet.
        if (rotationPoint >= 0 && static_cast<size_t>(rotationPoint) < feetColliders.size())
            pivot = feetColliders[static_cast<size_t>(rotationPoint)]->WorldExtent();
        else pivot = middle();
    }
    // Caps the turn for this frame: at rotationSpeed 180 and a frame of 0.02 seconds it is at most
    // 3.6 degrees, and the rest follows in later frames.
    const float limit = rotationSpeed * TimeManager::FrameTime();
    d = std::clamp(d, -limit, limit);
    if (d != 0) t.RotateAround(pivot, d);
}

// Mirrors the rays in place. They keep their lists and positions, so after a switch a ray in
// leftColliders can have type SIDE_RIGHT, and code that needs the side must ask the ray's type. A
// second call undoes the first.
void Character::SwitchColliders() {
    for (auto* list : {&feetColliders, &leftColliders, &rightColliders, &headColliders}) {
        for (auto& ray : *list) {
            if (!ray) continue;
            Engine::Vec2 e = ray->Extent();
            e.x = -e.x;
            ray->SetExtent(e);
            if (ray->GetRaycastType() == RaycastType::SIDE_LEFT) ray->SetRaycastType(RaycastType::SIDE_RIGHT);
            else if (ray->GetRaycastType() == RaycastType::SIDE_RIGHT) ray->SetRaycastType(RaycastType::SIDE_LEFT);
        }
    }
}

}  // namespace Stridekit
