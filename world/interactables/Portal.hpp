#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/HeroInterfaces.hpp"

namespace Engine {
class AudioSource;
class CameraRooms;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// Takes the hero to `destination` behind a closed screen (1 s of game time: the screen closes,
/// the hero moves, it opens again, centred on the camera room `centerOnRoom` when one is named).
/// Picking up the shotgun or triggering an ending takes its access away for good.
class Portal : public Engine::Component, public Engine::ITriggerListener, public IInteractable {
public:
    Engine::Handle<Engine::SceneObject> destination;
    std::string centerOnRoom;
    bool hasAccess = true;
    Engine::Handle<Engine::CameraRooms> rooms;
    Engine::Handle<Engine::AudioSource> audioSource;

    /// Each half of the teleport (closing, then opening).
    static constexpr float HalfTime = 0.5f;

    static void Describe(Engine::TypeBuilder<Portal>& t);

    bool IsInteractionAvailable() override { return hasAccess; }
    void Interact() override;
    void DeactivateAccess();
    /// A teleport is under way.
    bool Teleporting() const { return teleporting_; }

    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void SetAutomaticRooms(bool on);
    bool teleporting_ = false;
};

}  // namespace Brem
