#pragma once
#include "engine/Object.hpp"
#include "run/hero/HeroInterfaces.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

class CinematicManager;

/// A cinematic the hero starts with the action button while he stands in its area; it plays
/// once (the component and its collider switch off).
class InteractableCinematic : public TriggerArea, public IInteractable {
public:
    /// Taken from its own object when not set.
    Engine::Handle<CinematicManager> cinematic;

    static void Describe(Engine::TypeBuilder<InteractableCinematic>& t);

    bool IsInteractionAvailable() override { return true; }
    void Interact() override;

protected:
    void Awake() override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
