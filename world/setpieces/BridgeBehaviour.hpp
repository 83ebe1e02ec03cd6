#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

class TrapDoor;

/// A drawbridge: a trap door that the scene lowers (DeployBridge) and that stands up again at
/// once when the hero gets the shotgun. The hook cannot take its surfaces (its children's
/// HookSurfaces) while it swings down.
class BridgeBehaviour : public Engine::Component {
public:
    Engine::Handle<TrapDoor> trapDoor;

    static void Describe(Engine::TypeBuilder<BridgeBehaviour>& t);

    void DeployBridge();
    void SetHookSurface(bool active);
    void OnShotgunPicked();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Brem
