#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

/// A wooden ceiling (or beam) the hero's hook takes, on the object of the ceiling's collider.
/// On a tweened Platform it lets go of the hook while the platform moves, unless
/// `disableWhileMoving` is set: then (as without a platform) it keeps its `active` value, which
/// other components may set.
class HookSurface : public Engine::Component, public Services::IHookSurface {
public:
    /// The surface takes the hook now.
    bool active = true;
    bool disableWhileMoving = false;

    bool Active() const override { return active; }
    void SetActive(bool value) { active = value; }

    static void Describe(Engine::TypeBuilder<HookSurface>& t) {
        t.Field("active", &HookSurface::active).Field("disableWhileMoving", &HookSurface::disableWhileMoving);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    EventToken moveStart_ = 0;
    EventToken moveEnd_ = 0;
};

}  // namespace Brem
