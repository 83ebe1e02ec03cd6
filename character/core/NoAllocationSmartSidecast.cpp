/*
 * Casts a ray sideways from a mob and keeps only hits on surfaces steep enough to be walls.
 * GetRaycastHit casts once against the whole mask, while GetRaycastHits goes layer by layer and
 * fills hits_, whose size SetLayerMask or Init has fixed beforehand. Both end in IsWall, which
 * hands shallower angles to the mob, so a query can change the mob's state.
 */
#include "character/core/NoAllocationSmartSidecast.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/IMob.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Stridekit {

namespace {
// The order is the priority when hits_ runs out of slots. A mask bit outside this table gets no
// cast in GetRaycastHits, though CountBits still counts it.
constexpr int kCastLayers[] = {0, 4, 8, 9, 10, 11, 12, 13, 14, 15};

Engine::Vec2 Rotate(Engine::Vec2 v, float degrees) {
    const float r = degrees * Engine::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

int NoAllocationSmartSidecast::CountBits(int layerMask) const {
    return std::popcount(static_cast<unsigned>(layerMask));
}

// One slot per mask bit up to MAX_HITS: two bits give 2 slots, six give 4.
void NoAllocationSmartSidecast::SetLayerMask(int layerMask) {
    layerMask_ = layerMask;
    hits_ = RaycastHitList(static_cast<size_t>(std::min(CountBits(layerMask), MAX_HITS)));
}

void NoAllocationSmartSidecast::Init() { hits_ = RaycastHitList(MAX_HITS); }

float NoAllocationSmartSidecast::Length() const {
    if (!character_) {
        Engine::Console::Error("Smart Raycasts need a Mob (Character) Reference");
        return minSideLength;
    }
    const float vx = character_->Velocity().x;
    // At vx 6 and a frame of 0.02 s the length is 0.33 + 0.12 = 0.45.
    if (GetRaycastType() == RaycastType::SIDE_RIGHT && vx > 0) return minSideLength + vx * TimeManager::FrameTime();
    if (GetRaycastType() == RaycastType::SIDE_LEFT && vx < 0) return minSideLength - vx * TimeManager::FrameTime();
    return minSideLength;
}

// Turns the normal a quarter so that it runs along the surface, then compares it with the ray: on
// the right, (-1, 0) becomes (0, 1), 90 degrees from (1, 0).
float NoAllocationSmartSidecast::WallAngle(Engine::Vec2 normal) const {
    const Engine::Vec2 d = WorldDirection();
    const bool right = GetRaycastType() == RaycastType::SIDE_RIGHT;
    const Engine::Vec2 rotated = Rotate(normal, right ? -90.0f : 90.0f);
    float angle = Engine::Vec2::Angle(d, rotated);
    const float z = Engine::Vec2::Cross(d, rotated);
    if ((right && z < 0) || (!right && z > 0)) angle = 360.0f - angle;
    return angle;
}

bool NoAllocationSmartSidecast::IsWall(float angle) {
    if (!character_) return true;
    if (angle >= character_->MinSideAngle()) return true;
    character_->SetIgnoredSlope(angle);
    return false;
}

Engine::RaycastHit2D NoAllocationSmartSidecast::GetRaycastHit() {
    Engine::Vec2 origin, direction;
    float distance = 0;
    if (Disabled() || !CastSpan(origin, direction, distance)) return emptyRaycastHit;
    Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(origin, direction, distance, LayerMask());
    if (!hit.Collider() || !(hit.fraction > 0)) return emptyRaycastHit;
    // A normal straight against the ray is at 180 degrees and gives 90; flat ground is at 90 and
    // gives 0.
    const float angle = std::fabs(Engine::Vec2::Angle(hit.normal, direction) - 90.0f);
    return IsWall(angle) ? hit : emptyRaycastHit;
}

const RaycastHitList& NoAllocationSmartSidecast::GetRaycastHits() {
    Engine::Vec2 origin, direction;
    float distance = 0;
    size_t filled = 0;
    if (!Disabled() && CastSpan(origin, direction, distance)) {
        for (int layer : kCastLayers) {
            if (filled >= hits_.size()) break;
            const int single = 1 << layer;
            if ((layerMask_ & single) == 0) continue;
            hits_[filled] = Engine::Physics2D::Raycast(origin, direction, distance, single);
            const Engine::RaycastHit2D& hit = hits_[filled];
            // A refused hit does not advance filled, so the next layer overwrites its slot.
            if (hit.Collider() && hit.fraction > 0 && IsWall(WallAngle(hit.normal))) ++filled;
        }
    }
    // Clears hits of an earlier call as well as a refused one left in the last slot tried.
    for (size_t i = filled; i < hits_.size(); ++i) hits_[i] = emptyRaycastHit;
    return hits_;
}

}  // namespace Stridekit
