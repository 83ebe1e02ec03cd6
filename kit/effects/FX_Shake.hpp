#pragma once
#include <random>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Repeatable.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit {
class PlatformCamera;
}

namespace Stridekit::Extras {

/// Shakes a scene object (its own when `shakeTarget` is empty) around where it stood: every
/// `shakeRate` seconds of the kit's frame time a new offset of up to the current intensity is
/// drawn and the object glides towards it; the intensity falls by `decay` at each draw until
/// it is below a thirtieth of the start, then the shake ends and the axes marked to return go
/// back to the start.
class FX_Shake : public FX_Base {
public:
    Engine::Handle<Engine::SceneObject> shakeTarget;
    Engine::Vec3 shakeAmount{0.5f, 0.5f, 0};
    float shakeRate = 0.033f;
    float decay = 0.85f;
    bool returnToOriginalX = false;
    bool returnToOriginalY = false;
    bool returnToOriginalZ = false;
    /// A platform camera on the target, switched off while it shakes so that it does not pull
    /// the view back to its zone meanwhile.
    Engine::Handle<PlatformCamera> zoneCamera;

    void DoEffect() override;

    bool Shaking() const { return shakeStarted_; }
    Engine::Vec3 OriginalPosition() const { return originalPosition_; }
    Engine::Vec3 LastShakePosition() const { return lastShakePosition_; }

    static void Describe(Engine::TypeBuilder<FX_Shake>& t) {
        t.Field("shakeTarget", &FX_Shake::shakeTarget)
            .Field("shakeAmount", &FX_Shake::shakeAmount)
            .Field("shakeRate", &FX_Shake::shakeRate)
            .Field("decay", &FX_Shake::decay)
            .Field("returnToOriginalX", &FX_Shake::returnToOriginalX)
            .Field("returnToOriginalY", &FX_Shake::returnToOriginalY)
            .Field("returnToOriginalZ", &FX_Shake::returnToOriginalZ);
    }

protected:
    /// After the frame updates, so the shake has the last word on the target's place.
    void LateUpdate() override;

private:
    Engine::SceneObject* Target();
    void EndShake(Engine::SceneObject& target);
    float Random(float min, float max);

    Engine::Vec3 currentIntensityMax_;
    Engine::Vec3 originalPosition_;
    Engine::Vec3 lastShakePosition_;
    bool shakeStarted_ = false;
    float shakeTimer_ = 0;
    Engine::Vec3 shakeTargetPosition_;
    Engine::Vec3 lastShakeDirection_;
    std::mt19937 random_{Engine::Repeatable::Seed()};
};

}  // namespace Stridekit::Extras
