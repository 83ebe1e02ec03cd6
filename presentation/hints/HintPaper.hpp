#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "run/hero/HeroInterfaces.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// A hint paper lying in the level: the hero picks it up with the action button, which collects
/// the slot's hint of the paper's id and plays the hero's pick-up with the Hint item.
class HintPaper : public Engine::Component, public Engine::ITriggerListener, public IInteractable, public IPickable {
public:
    /// The paper's place among the papers, set when it wakes.
    int id = 0;

    static void Describe(Engine::TypeBuilder<HintPaper>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    bool IsInteractionAvailable() override { return true; }
    void Interact() override;

    Engine::Transform& PickTransform() override { return GetTransform(); }
    ItemTypes ItemToDisplay() override { return ItemTypes::Hint; }
    void OnItemPicked() override;
    void OnAnimationEnded() override {}

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The hero no longer holds this paper as its interactable.
    void Release();
};

}  // namespace Brem
