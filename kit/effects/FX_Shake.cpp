#include "kit/effects/FX_Shake.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "kit/cameras/CameraZone.hpp"
#include "kit/cameras/PlatformCamera.hpp"

namespace Stridekit::Extras {

namespace {

float LengthSquared(Engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

/// Turns the offset against the reference: same sign, other way.
float Against(float offset, float reference) {
    return (offset > 0 && reference > 0) || (offset < 0 && reference < 0) ? -offset : offset;
}

}  // namespace

Engine::SceneObject* FX_Shake::Target() {
    if (Engine::SceneObject* t = shakeTarget.Get()) return t;
    return &Owner();
}

float FX_Shake::Random(float min, float max) { return std::uniform_real_distribution<float>(min, max)(random_); }

void FX_Shake::DoEffect() {
    Engine::SceneObject* target = Target();
    // A shake started during another keeps the first one's resting place.
    if (!shakeStarted_) originalPosition_ = target->GetTransform().Position();
    lastShakePosition_ = target->GetTransform().Position();
    currentIntensityMax_ = shakeAmount;
    shakeTimer_ = 0;
    shakeTargetPosition_ = originalPosition_;
    zoneCamera = target->GetComponent<PlatformCamera>();
    if (PlatformCamera* camera = zoneCamera.Get()) camera->SetEnabled(false);
    shakeStarted_ = true;
}

void FX_Shake::LateUpdate() {
    if (!shakeStarted_) return;
    Engine::SceneObject* target = Target();
    // A shake of nothing ends at once instead of holding the target in place for ever.
    const float endBelow = 0.033f * LengthSquared(shakeAmount);
    if (endBelow <= 0 || LengthSquared(currentIntensityMax_) < endBelow) {
        EndShake(*target);
        return;
    }
    shakeTimer_ -= TimeManager::FrameTime();
    if (shakeTimer_ <= 0) {
        // Offsets are turned against where the last one went (seen from the resting place), so
        // that successive ones swing to and fro about it; the first has a random reference.
        Engine::Vec3 reference = lastShakePosition_ - originalPosition_;
        if (LengthSquared(lastShakeDirection_) < 1e-12f) reference = {Random(-1, 1), Random(-1, 1), Random(-1, 1)};
        const Engine::Vec3 offset{Against(Random(0.5f, 1) * currentIntensityMax_.x, reference.x),
                                  Against(Random(0.5f, 1) * currentIntensityMax_.y, reference.y),
                                  Against(Random(0.5f, 1) * currentIntensityMax_.z, reference.z)};
        shakeTargetPosition_ = originalPosition_ + offset;
        lastShakeDirection_ = offset;
        shakeTimer_ = shakeRate;
        currentIntensityMax_ = currentIntensityMax_ * decay;
    }
    const float progress = shakeRate > 0 ? (shakeRate - shakeTimer_) / shakeRate : 1.0f;
    lastShakePosition_ = Engine::Vec3::Lerp(originalPosition_, shakeTargetPosition_, progress);
    target->GetTransform().SetPosition(lastShakePosition_);
}

void FX_Shake::EndShake(Engine::SceneObject& target) {
    Engine::Vec3 p = target.GetTransform().Position();
    if (returnToOriginalX) p.x = originalPosition_.x;
    if (returnToOriginalY) p.y = originalPosition_.y;
    if (returnToOriginalZ) p.z = originalPosition_.z;
    target.GetTransform().SetPosition(p);
    if (PlatformCamera* camera = zoneCamera.Get()) camera->SetEnabled(true);
    lastShakeDirection_ = {};
    shakeStarted_ = false;
}

}  // namespace Stridekit::Extras
