#include "character/core/BasicRaycast.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

Engine::Vec2 BasicRaycast::GetDirection() const {
    switch (GetRaycastType()) {
        case RaycastType::SIDE_LEFT: return {-1, 0};
        case RaycastType::SIDE_RIGHT: return {1, 0};
        case RaycastType::FOOT: return {0, -1};
        case RaycastType::HEAD: return {0, 1};
        default: break;
    }
    Engine::Console::Error(std::string("Trying to get a raycast direction for an invalid raycast type: ") +
                           std::string(Stridekit::AsString(GetRaycastType())));
    return {0, 0};
}

Engine::Vec2 BasicRaycast::WorldDirection() const {
    const Engine::Vec2 d = GetDirection();
    Engine::Transform* t = GetTransform();
    return t ? t->TransformDirection(d) : d;
}

Engine::Vec2 BasicRaycast::WorldExtent() const {
    Engine::Transform* t = GetTransform();
    if (!t) return {0, 0};
    return t->Position2D() + t->TransformDirection(Extent());
}

Engine::Vec2 BasicRaycast::WorldPosition() const { return WorldExtent() - WorldDirection() * Length(); }

float BasicRaycast::PenetrationAt(float fraction) const {
    const float length = Length();
    return fraction * (length + LookAhead()) - length;
}

bool BasicRaycast::CastSpan(Engine::Vec2& origin, Engine::Vec2& direction, float& distance) const {
    // Each part once (the length of a smart ray is worked out from its mob's motion): the
    // start is the world extent moved back along the ray by the length, as WorldPosition has it.
    direction = WorldDirection();
    const float length = Length();
    distance = length + LookAhead();
    origin = WorldExtent() - direction * length;
    // A ray of no direction or no length finds nothing (and must not reach the physics engine).
    return direction.SqrLength() > 0 && distance > 0 && std::isfinite(distance);
}

Engine::RaycastHit2D BasicRaycast::GetRaycastHit() {
    Engine::Vec2 origin, direction;
    float distance = 0;
    if (Disabled() || !CastSpan(origin, direction, distance)) return {};
    return Engine::Physics2D::Raycast(origin, direction, distance, LayerMask());
}

const RaycastHitList& BasicRaycast::GetRaycastHits() {
    hits_.clear();
    Engine::Vec2 origin, direction;
    float distance = 0;
    if (Disabled() || !CastSpan(origin, direction, distance)) return hits_;
    std::array<Engine::RaycastHit2D, 16> found;
    const int count = Engine::Physics2D::RaycastNonAlloc(origin, direction, distance, LayerMask(), found);
    hits_.assign(found.begin(), found.begin() + count);
    return hits_;
}

void BasicRaycast::Describe(Engine::TypeBuilder<BasicRaycast>& t) {
    t.Field("extent", &BasicRaycast::extent_)
        .Field("length", &BasicRaycast::length_)
        .Field("disabled", &BasicRaycast::disabled_);
}

}  // namespace Stridekit
