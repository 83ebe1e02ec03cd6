#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/HeroInterfaces.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Engine {
class Animator;
class Collider2D;
class ParticleSystem;
}  // namespace Engine

namespace Brem {

/// A checkpoint of the level: the hero standing at it blows the whistle with the action button;
/// the pedestal lights and the session keeps a respawn at `respawnPoint`. One of the children of
/// the scene's PedestalManager; its id is its index there.
class WhistlePedestal : public TriggerArea, public IInteractable {
public:
    /// Where the hero respawns.
    Engine::Handle<Engine::SceneObject> respawnPoint;
    /// Lit while the pedestal is the current one.
    Engine::Handle<Engine::ParticleSystem> particles;
    /// Lit, or its interaction spent.
    bool used = false;
    int id = 0;
    bool broken = false;

    static void Describe(Engine::TypeBuilder<WhistlePedestal>& t);

    bool IsInteractionAvailable() override { return !used; }
    void Interact() override;
    /// Lights (true) or puts out (false); a broken pedestal only loses its collider.
    void SetPedestalUsed(bool value);
    /// Breaks the pedestal for good.
    void SetPedestalBroken();

protected:
    void Awake() override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;

private:
    Engine::Handle<Engine::Animator> animator_;
    Engine::Handle<Engine::Collider2D> collider_;
};

}  // namespace Brem
