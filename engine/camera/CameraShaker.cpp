#include "engine/camera/CameraShaker.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/camera/CameraRig.hpp"

namespace Engine {

namespace {

bool Near(Vec3 a, Vec3 b) {
    constexpr float e = 1e-4f;
    return std::fabs(a.x - b.x) <= e && std::fabs(a.y - b.y) <= e && std::fabs(a.z - b.z) <= e;
}

float SmoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float CameraShaker::Random() {
    if (random) return std::clamp(random(), 0.0f, 1.0f);
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_);
}

void CameraShaker::Shake(const ShakePreset& preset) {
    Running shake;
    shake.preset = preset;
    const float duration = std::max(0.0f, preset.duration);
    shake.preset.duration = duration;
    // Whole swings over the shake, at least one: the last one comes back to the start.
    const float swings = std::round(duration * std::max(0.0f, preset.vibrato));
    shake.segments = std::max(1, static_cast<int>(std::min(swings, 100000.0f)));
    shake.from = {};
    shake.to = Point(shake, 1);
    running_.push_back(std::move(shake));
}

bool CameraShaker::Shake(int presetIndex) {
    if (presetIndex < 0 || presetIndex >= static_cast<int>(presets.size())) {
        Console::Error("CameraShaker on " + Owner().Name() + " has no shake preset " + std::to_string(presetIndex));
        return false;
    }
    Shake(presets[static_cast<size_t>(presetIndex)]);
    return true;
}

void CameraShaker::StopShaking() {
    running_.clear();
    offset_ = {};
}

// The point the shake reaches at the end of swing k-1 (k counts from 1; the last is the start).
Vec2 CameraShaker::Point(Running& shake, int k) {
    if (k >= shake.segments) return {};
    const float randomness = std::clamp(shake.preset.randomness, 0.0f, 180.0f);
    if (k == 1) shake.angle = Random() * 360.0f;
    else shake.angle += 180.0f + (Random() * 2 - 1) * randomness;
    shake.angle = std::fmod(shake.angle, 360.0f);
    const float fade = 1.0f - static_cast<float>(k) / static_cast<float>(shake.segments);
    const float a = shake.angle * Deg2Rad;
    return {std::cos(a) * shake.preset.strength.x * fade, std::sin(a) * shake.preset.strength.y * fade};
}

Vec2 CameraShaker::OffsetOf(const Running& shake) {
    const float segment = shake.preset.duration / static_cast<float>(shake.segments);
    if (!(segment > 0)) return {};
    const float into = shake.time - segment * static_cast<float>(shake.index);
    const float frac = std::clamp(into / segment, 0.0f, 1.0f);
    const float smoothness = std::clamp(shake.preset.smoothness, 0.0f, 1.0f);
    // The share of the swing spent gliding; a swing without glide jumps as it begins.
    float k = smoothness > 0 ? std::min(1.0f, frac / smoothness) : 1.0f;
    k = SmoothStep(k);
    return Vec2::Lerp(shake.from, shake.to, k);
}

Vec2 CameraShaker::Advance() {
    const TimeState& clock = GetWorld().GetTime();
    if (advancedFrame_ == clock.frameCount) return offset_;
    advancedFrame_ = clock.frameCount;
    Vec2 total{};
    for (size_t i = 0; i < running_.size();) {
        Running& s = running_[i];
        s.time += std::max(0.0f, FrameDelta(clock, s.preset.time));
        if (s.time >= s.preset.duration * (1 - 1e-5f)) {  // frame times adding up to it end it
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
            ++completed_;
            continue;
        }
        const float segment = s.preset.duration / static_cast<float>(s.segments);
        const int at = std::min(s.segments - 1, static_cast<int>(s.time / segment));
        while (s.index < at) {
            ++s.index;
            s.from = s.to;
            s.to = Point(s, s.index + 1);
        }
        total += OffsetOf(s);
        ++i;
    }
    offset_ = total;
    return offset_;
}

Vec3 CameraShaker::Unshaken(Vec3 current) const {
    return written_ && Near(current, lastWritten_) ? lastBase_ : current;
}

void CameraShaker::NoteWritten(Vec3 written, Vec3 base) {
    written_ = true;
    lastWritten_ = written;
    lastBase_ = base;
    // Run after the camera is back in place, so that a callback sees where the shake ended.
    for (; completed_ > 0; --completed_)
        if (onShakeCompleted) onShakeCompleted();
}

void CameraShaker::LateUpdate() {
    // With a rig on the object the rig places the camera and applies the shake.
    if (CameraRig* rig = GetComponent<CameraRig>(); rig && rig->IsActiveAndEnabled()) return;
    Transform& transform = GetTransform();
    Vec3 base = Unshaken(transform.Position());
    Vec2 off = Advance();
    Vec3 out{base.x + off.x, base.y + off.y, base.z};
    transform.SetPosition(out);
    NoteWritten(out, base);
}

void CameraShaker::OnDisable() {
    // A disabled shaker leaves the camera where the shake started.
    StopShaking();
    completed_ = 0;
    Transform& transform = GetTransform();
    if (written_ && Near(transform.Position(), lastWritten_)) transform.SetPosition(lastBase_);
    written_ = false;
}

}  // namespace Engine
