#include "app/testlevel/CameraFollow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

Engine::Vec2 CameraFollow::Goal() const {
    Engine::Vec2 goal = centre_;
    if (Engine::SceneObject* t = target.Get()) goal = t->GetTransform().Position2D() + offset;
    // Bounds given the wrong way round hold the view at their middle rather than jumping between them.
    auto clamp = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f; };
    return {clamp(goal.x, boundsMin.x, boundsMax.x), clamp(goal.y, boundsMin.y, boundsMax.y)};
}

void CameraFollow::Start() {
    centre_ = GetTransform().Position2D();
    centre_ = Goal();
    MoveTo(centre_);
}

void CameraFollow::LateUpdate() {
    const Engine::Vec2 goal = Goal();
    const float dt = GetWorld().GetTime().deltaTime;
    if (followRate > 0 && dt > 0) {
        const float share = std::min(1.0f, followRate * dt);
        centre_ = centre_ + (goal - centre_) * share;
    } else {
        centre_ = goal;
    }
    MoveTo(centre_);
}

void CameraFollow::MoveTo(Engine::Vec2 centre) {
    // The view's centre on a whole pixel: every sprite then lands on the same pixels however far
    // the camera has scrolled.
    auto snap = [](float v) { return std::round(v * Engine::kPixelsPerUnit) / Engine::kPixelsPerUnit; };
    Engine::Vec3 p = GetTransform().Position();
    p.x = snap(centre.x);
    p.y = snap(centre.y);
    GetTransform().SetPosition(p);
}

void CameraFollow::Describe(Engine::TypeBuilder<CameraFollow>& t) {
    t.Field("target", &CameraFollow::target)
        .Field("offset", &CameraFollow::offset)
        .Field("boundsMin", &CameraFollow::boundsMin)
        .Field("boundsMax", &CameraFollow::boundsMax)
        .Field("followRate", &CameraFollow::followRate);
}

}  // namespace App
