#pragma once
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "run/hero/HeroInterfaces.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

class EndLauncher;

/// An ending the player confirms with the action button: while the hero stands in the area it is
/// his interactable, and interacting launches the EndLauncher on the same object. With
/// `triggerOnce` it offers nothing in a slot where its ending is already unlocked.
class ActionableEnding : public TriggerArea, public IInteractable {
public:
    /// Invoked when the player interacts, before the ending is launched.
    Engine::SceneEvent onAction;
    /// Hide the hero when the interaction runs.
    bool dissapearHero = false;
    /// Offer no interaction once the ending is unlocked in the slot.
    bool triggerOnce = false;

    static void Describe(Engine::TypeBuilder<ActionableEnding>& t) {
        t.Field("onAction", &ActionableEnding::onAction)
            .Field("dissapearHero", &ActionableEnding::dissapearHero)
            .Field("triggerOnce", &ActionableEnding::triggerOnce);
    }

    /// Whether the area offers its interaction in this run (decided on its first frame).
    bool IsActionable() const { return isActionable_; }

    /// The area's requirements are met.
    bool IsInteractionAvailable() override { return RequirementsAreMet(); }
    void Interact() override;

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;

private:
    Engine::Handle<EndLauncher> launcher_;
    bool isActionable_ = false;
};

}  // namespace Brem
