#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

/// A wooden ceiling (or beam) the hero's hook takes, on the object of the ceiling's collider.
class HookSurface : public Engine::Component, public Services::IHookSurface {
public:
    /// The surface takes the hook now.
    bool active = true;

    bool Active() const override { return active; }

    static void Describe(Engine::TypeBuilder<HookSurface>& t) { t.Field("active", &HookSurface::active); }
};

}  // namespace Brem
