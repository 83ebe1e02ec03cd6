#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

class TrapDoor;

/// A trap-door bridge that the super form's headbutt ("Break") drops in half a second, with a
/// camera shake for the super form (Shake, bound in the scene to the trap door's events).
class HeadbuttDropBridge : public Engine::Component {
public:
    static constexpr float DropTime = 0.5f;

    Engine::ShakePreset bridgeDropPreset;
    Engine::Handle<TrapDoor> trapdoor;
    bool broken = false;

    static void Describe(Engine::TypeBuilder<HeadbuttDropBridge>& t);

    void Break();
    void Shake();

protected:
    void Start() override;
};

}  // namespace Brem
