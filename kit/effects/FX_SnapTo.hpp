#pragma once
#include "engine/Math.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit::Extras {

/// Puts its own object at `targetPosition` at once, or moves it by `targetPosition` with
/// isRelative.
class FX_SnapTo : public FX_Base {
public:
    Engine::Vec3 targetPosition;
    bool isRelative = false;
    /// Where the last effect put the object.
    Engine::Vec3 toPosition;

    void DoEffect() override;

    static void Describe(Engine::TypeBuilder<FX_SnapTo>& t) {
        t.Field("targetPosition", &FX_SnapTo::targetPosition).Field("isRelative", &FX_SnapTo::isRelative);
    }

protected:
    bool PlaysOnAwakeWhileDisabled() const override { return true; }
};

}  // namespace Stridekit::Extras
