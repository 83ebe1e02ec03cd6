#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "kit/effects/FX_Base.hpp"
#include "kit/effects/RotationBySpeedTweener.hpp"
#include "kit/effects/TweenMode.hpp"

namespace Stridekit::Extras {

/// Spins its own object at `rotationSpeed` degrees per second for `rotationTime` seconds of
/// game time, through the rotation tweener on its object (added when there is none).
class FX_SpinningObject : public FX_Base {
public:
    Engine::Vec3 rotationSpeed;
    float rotationTime = 0;
    TweenMode tweenMode = TweenMode::SNAP;
    Engine::Handle<RotationBySpeedTweener> tweener;

    void DoEffect() override;

    static void Describe(Engine::TypeBuilder<FX_SpinningObject>& t) {
        t.Field("rotationSpeed", &FX_SpinningObject::rotationSpeed)
            .Field("rotationTime", &FX_SpinningObject::rotationTime)
            .Field("tweenMode", &FX_SpinningObject::tweenMode);
    }
};

}  // namespace Stridekit::Extras
