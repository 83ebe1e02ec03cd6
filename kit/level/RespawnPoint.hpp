#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A place where characters come back to life, named by `identifier`. Triggers and responders
/// make it the active point (SetActive) or only enable it (SetEnabled) through the level
/// manager; the level's default starting point is used while no known point is active.
class RespawnPoint : public Engine::Component {
public:
    bool isDefaultStartingPoint = false;
    std::string identifier;

    /// Makes this the level manager's active respawn point.
    virtual void SetActive();
    /// Adds this point to the level manager's enabled points.
    virtual void SetEnabled();

    /// The enabled points on active objects, in the engine's order (creation order). The list
    /// is kept as points are enabled and disabled, so asking costs no scene search.
    static const std::vector<Engine::Handle<RespawnPoint>>& EnabledPoints();

    static void Describe(Engine::TypeBuilder<RespawnPoint>& t) {
        t.Field("isDefaultStartingPoint", &RespawnPoint::isDefaultStartingPoint)
            .Field("identifier", &RespawnPoint::identifier);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Stridekit
