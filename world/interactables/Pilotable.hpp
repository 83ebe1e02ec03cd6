#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Promise.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/HeroInterfaces.hpp"

namespace Engine {
class Collider2D;
}
namespace Stridekit {
class Input;
}

namespace Brem {

/// An object that takes over the hero's controls while the player uses it: the hero stands still
/// under script-driven input, the player's left and right presses go to the object (one call per
/// press), and action, run or jump gives the controls back. Presses in the first
/// `IgnoreTime` seconds after taking over are not read.
class Pilotable : public Engine::Component, public Engine::ITriggerListener, public IInteractable {
public:
    int previousHorizontalAxis = 0;
    Engine::Handle<Stridekit::Input> input;
    double openTime = 0;
    Engine::Handle<Engine::Collider2D> collider;
    bool InUse = false;

    static constexpr double IgnoreTime = 0.15;

    static void Describe(Engine::TypeBuilder<Pilotable>& t);

    bool IsInteractionAvailable() override = 0;
    void Interact() override { BaseInteraction(); }
    void BaseInteraction();
    void GetControl();
    void ReturnControl();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    static Engine::Promise<void> GetDummyPromise() { return Engine::Promise<void>::Resolved(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// A scene change while piloting: the hero gets his controls back.
    void OnDestroy() override;

    virtual Engine::Promise<void> BeforeReturnControl() = 0;
    virtual void AfterReturnControl() = 0;
    virtual Engine::Promise<void> BeforeGetControl() = 0;
    virtual void AfterGetControl() = 0;
    virtual void OnLeftPressed() = 0;
    virtual void OnRightPressed() = 0;
};

}  // namespace Brem
