#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/camera/CameraTypes.hpp"

namespace Engine {

/// Shakes the camera on its object: each shake (a ShakePreset) moves the camera away from the
/// place the rig gives it and ends back there. Shakes started together add up. With a camera
/// rig on the same object the rig applies the shake as it places the camera; without one the
/// shaker moves its object itself, around wherever the object is put.
class CameraShaker : public Component {
public:
    /// After the camera rig, which drives the shaker when there is one.
    static constexpr int ExecutionOrder = 910;

    /// Presets the game starts by index (scene data).
    std::vector<ShakePreset> presets;
    /// Called once each time a shake runs to its end (not when it is stopped).
    std::function<void()> onShakeCompleted;
    /// The random source, giving values in [0, 1); empty uses the shaker's own generator.
    std::function<float()> random;

    void Shake(const ShakePreset& preset);
    /// Starts `presets[index]`; an index outside the list is reported on the console and shakes
    /// nothing (false).
    bool Shake(int presetIndex);
    /// Ends every shake at once, without the completed callback; the camera is back in place
    /// the next time it is placed.
    void StopShaking();
    bool IsShaking() const { return !running_.empty(); }
    /// How far the shakes move the camera now.
    Vec2 Offset() const { return offset_; }
    /// Restarts the shaker's own generator (shakes then repeat exactly).
    void SetSeed(uint32_t seed) { generator_.seed(seed); }

    // --- used by whoever places the camera (the rig) ---
    /// The camera's place without the shake: `current` minus the offset when `current` is where
    /// the shaker last put the camera, else `current` (something else has moved it).
    Vec3 Unshaken(Vec3 current) const;
    /// Advances the shakes to this frame (once a frame however often it is called) and returns
    /// their offset.
    Vec2 Advance();
    /// Tells the shaker where the camera was put (`written`) from which unshaken place (`base`);
    /// then runs the completed callbacks of the shakes that ended this frame.
    void NoteWritten(Vec3 written, Vec3 base);

    static void Describe(TypeBuilder<CameraShaker>& t);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Running {
        ShakePreset preset;
        float time = 0;
        int segments = 1;
        int index = 0;  // the segment whose start is `from`
        Vec2 from{}, to{};
        float angle = 0;  // direction of `to`, degrees
    };
    float Random();
    Vec2 Point(Running& shake, int k);
    static Vec2 OffsetOf(const Running& shake);

    std::vector<Running> running_;
    std::mt19937 generator_{0x5eedu};
    Vec2 offset_{};
    int64_t advancedFrame_ = -1;
    int completed_ = 0;
    bool written_ = false;
    Vec3 lastWritten_{};
    Vec3 lastBase_{};
};

}  // namespace Engine
