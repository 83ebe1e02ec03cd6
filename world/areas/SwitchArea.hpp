#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

/// A switch the hero walks into: the first time it fires it sends its by-name message (by
/// default "Activate_") to its target, and never again in the scene. Entering fires it in an
/// enter-and-exit area, staying inside in a stay area.
class SwitchArea : public TriggerArea {
public:
    /// Receiver of the message; none means the area's own object.
    Engine::Handle<Engine::SceneObject> target;
    std::string messageToSend = "Activate_";
    /// The switch has fired.
    bool used = false;

    static void Describe(Engine::TypeBuilder<SwitchArea>& t);

    virtual void UseSwitch();

protected:
    void Start() override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerStayAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
