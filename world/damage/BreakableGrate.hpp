#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "world/damage/IBreakable.hpp"

namespace Brem {

/// A grate that a break stops from working: its tweened Platform is taken away, so that an
/// activation no longer moves it.
class BreakableGrate : public Engine::Component, public IBreakable {
public:
    bool broken = false;

    static void Describe(Engine::TypeBuilder<BreakableGrate>& t) { t.Field("broken", &BreakableGrate::broken); }

    void Break() override;
};

}  // namespace Brem
