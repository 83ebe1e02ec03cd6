#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "kit/effects/FX_Base.hpp"
#include "kit/effects/PositionTweener.hpp"
#include "kit/effects/TweenMode.hpp"

namespace Stridekit::Extras {

/// Moves its own object to `toPosition` at `moveSpeed` through the position tweener on its
/// object (added on game time when there is none). `toPosition` is fixed once, on the first
/// frame or the first effect: `targetPosition`, or where the object was then plus
/// `targetPosition` with isRelative.
class FX_MoveTo : public FX_Base {
public:
    Engine::Vec3 targetPosition;
    float moveSpeed = 0;
    TweenMode tweenMode = TweenMode::SNAP;
    bool isRelative = false;
    Engine::Vec3 toPosition;
    Engine::Handle<PositionTweener> tweener;

    void DoEffect() override;
    virtual void EnsureToPosition();

    static void Describe(Engine::TypeBuilder<FX_MoveTo>& t) {
        t.Field("targetPosition", &FX_MoveTo::targetPosition)
            .Field("moveSpeed", &FX_MoveTo::moveSpeed)
            .Field("tweenMode", &FX_MoveTo::tweenMode)
            .Field("isRelative", &FX_MoveTo::isRelative);
    }

protected:
    void Start() override { EnsureToPosition(); }
    bool PlaysOnAwakeWhileDisabled() const override { return true; }
    /// Whether a tweener added here runs on game time.
    virtual bool TweenOnGameTime() const { return true; }

    bool hasSetToPosition = false;
};

/// FX_MoveTo for a UI element: its tweener runs on real time, so it moves during a pause.
class FX_UIMoveTo : public FX_MoveTo {
protected:
    bool TweenOnGameTime() const override { return false; }
};

}  // namespace Stridekit::Extras
