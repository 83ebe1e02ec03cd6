/*
 * Shifts an object by a share of the main camera's travel. Start records the reference positions,
 * and LateUpdate works out the place from them afresh each frame.
 */
#include "app/testlevel/Parallax.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

bool Parallax::CameraPosition(Engine::Vec2& out) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    out = camera->GetTransform().Position2D();
    return true;
}

void Parallax::Start() {
    origin_ = GetTransform().LocalPosition();
    started_ = CameraPosition(cameraStart_);
}

void Parallax::LateUpdate() {
    Engine::Vec2 camera;
    if (!CameraPosition(camera)) return;
    // With no main camera at Start, the first frame that has one supplies the reference, so travel
    // starts at zero.
    if (!started_) {
        cameraStart_ = camera;
        started_ = true;
    }
    auto snap = [](float v) { return std::round(v * Engine::kPixelsPerUnit) / Engine::kPixelsPerUnit; };
    const Engine::Vec2 travel = camera - cameraStart_;
    Engine::Vec3 p = origin_;
    // Working from origin_ keeps rounding from adding up; origin 3, travel 10 and factor 0.5 give
    // 8.
    p.x = snap(origin_.x + travel.x * factor.x);
    p.y = snap(origin_.y + travel.y * factor.y);
    GetTransform().SetLocalPosition(p);
}

void Parallax::Describe(Engine::TypeBuilder<Parallax>& t) { t.Field("factor", &Parallax::factor); }

}  // namespace App
