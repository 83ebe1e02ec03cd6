#pragma once
#include "engine/Math.hpp"
#include "kit/cameras/PlatformCamera.hpp"
#include "kit/effects/TweenMode.hpp"

namespace Engine {
class Transform;
}

namespace Stridekit {

class PositionTweener;

/// A platform camera that glides to the new zone's centre at transitionSpeed units per second
/// (at once with SNAP). While it moves it is in no zone (isInTransition); on arrival it is in
/// the target's ActualZone.
class FixedZoneCamera : public PlatformCamera {
public:
    float transitionSpeed = 0;
    TweenMode tweenMode = TweenMode::SNAP;
    bool isInTransition = false;
    Engine::Handle<PositionTweener> tweener;
    Engine::Handle<CameraZone> targetZone;

    void Init() override;
    void ChangeZone(CameraZone* zone) override;
    virtual void ZoneHasBeenChanged(Engine::Transform& transform, Engine::Vec3 position);

    static void Describe(Engine::TypeBuilder<FixedZoneCamera>& t) {
        t.Field("transitionSpeed", &FixedZoneCamera::transitionSpeed).Field("tweenMode", &FixedZoneCamera::tweenMode);
    }
};

}  // namespace Stridekit
