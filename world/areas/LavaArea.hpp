#pragma once
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Engine {
class SceneObject;
}

namespace Brem {

/// Lava: the hero who falls in ends the run, unless he carries the lava trinket or the princess,
/// whose fire carries him out to `trinketRespawn`.
class LavaArea : public TriggerArea {
public:
    Engine::Handle<Engine::SceneObject> trinketRespawn;

    static constexpr float EndingDelay = 0.5f;

    static void Describe(Engine::TypeBuilder<LavaArea>& t);

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
