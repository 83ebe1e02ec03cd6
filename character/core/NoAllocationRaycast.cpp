/*
 * Casts one ray per selected layer into a reused hit buffer, and sizes the character's feet and
 * head rays by its motion in the frame. The base walk takes its span from CastSpan and asks the
 * virtual Accepts whether to keep each hit, which lets the smart rays skip ignored colliders
 * without a walk of their own. Setting the mask or calling Init replaces the buffer, so hits read
 * earlier are lost.
 */
#include "character/core/NoAllocationRaycast.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/IMob.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Stridekit {

namespace {
/// The layers the allocation-free rays cast against, in order.
constexpr int kCastLayers[] = {0, 4, 8, 9, 10, 11, 12, 13, 14, 15};
}  // namespace

int NoAllocationRaycast::CountBits(int layerMask) const { return std::popcount(static_cast<unsigned>(layerMask)); }

void NoAllocationRaycast::SetLayerMask(int layerMask) {
    layerMask_ = layerMask;
    // A mask of six layers gets four slots; an empty mask gets none, and then nothing is cast.
    const int slots = std::min(CountBits(layerMask), MAX_HITS);
    hits_ = RaycastHitList(static_cast<size_t>(slots));
}

void NoAllocationRaycast::Init() { hits_ = RaycastHitList(MAX_HITS); }

const RaycastHitList& NoAllocationRaycast::GetRaycastHits() {
    Engine::Vec2 origin, direction;
    float distance = 0;
    size_t filled = 0;
    if (!Disabled() && CastSpan(origin, direction, distance)) {
        for (int layer : kCastLayers) {
            if (filled >= hits_.size()) break;
            static_assert(MAX_LAYER == 16);
            const int single = 1 << layer;
            if ((layerMask_ & single) == 0) continue;
            hits_[filled] = Engine::Physics2D::Raycast(origin, direction, distance, single);
            // A rejected hit doesn't advance `filled`, so the next layer's cast overwrites it or
            // the loop below clears it.
            if (Accepts(hits_[filled])) ++filled;
        }
    }
    // Clears the unused tail, so no hit from an earlier call remains, even when the ray is
    // disabled.
    for (size_t i = filled; i < hits_.size(); ++i) hits_[i] = EmptyRaycastHit;
    return hits_;
}

IMob* NoAllocationSmartFeetcast::RequireMob() const {
    if (!character_) Engine::Console::Error("Smart Raycasts need a Mob (Character) Reference");
    return character_;
}

bool NoAllocationSmartFeetcast::Accepts(const Engine::RaycastHit2D& hit) {
    const Engine::Collider2D* collider = hit.Collider();
    if (!collider) return false;
    return !(character_ && character_->IsColliderIgnored(collider));
}

float NoAllocationSmartFeetcast::Length() const {
    const IMob* mob = RequireMob();
    if (!mob) return minFeetLength;
    const Engine::Vec2 v = mob->Velocity();
    const float rotation = mob->SlopeActualRotation();
    if (v.y < 0 || rotation != 0) {
        const float t = TimeManager::FrameTime();
        // Adds the drop a slope needs for the sideways speed to the fall itself. With v = (10,
        // -2), a 30 degree slope and a 0.02 s frame: 0.33 + 0.02 * (5 + 2) = 0.47.
        return minFeetLength + t * (std::fabs(std::sin(rotation * Engine::Deg2Rad) * v.x) - v.y);
    }
    return minFeetLength;
}

float NoAllocationSmartHeadcast::Length() const {
    const IMob* mob = RequireMob();
    if (!mob) return minFeetLength;
    const Engine::Vec2 v = mob->Velocity();
    // Rising at 5 in a 0.02 s frame gives 0.33 + 0.1 = 0.43; slopes play no part here.
    if (v.y > 0) return minFeetLength + v.y * TimeManager::FrameTime();
    return minFeetLength;
}

}  // namespace Stridekit
