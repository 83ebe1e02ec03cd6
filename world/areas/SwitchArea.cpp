/*
 * Sends one named message to a target object the first time the area fires, with the area's
 * trigger type deciding which callback may fire it.
 */
#include "world/areas/SwitchArea.hpp"

#include <any>

#include "engine/SceneObject.hpp"

namespace Brem {

void SwitchArea::Describe(Engine::TypeBuilder<SwitchArea>& t) {
    t.Field("target", &SwitchArea::target).Field("messageToSend", &SwitchArea::messageToSend).Field("used", &SwitchArea::used);
}

void SwitchArea::Start() {
    if (!target.Get()) target = Engine::Handle<Engine::SceneObject>(&Owner());
}

void SwitchArea::OnTriggerEnterAction(Engine::Collider2D&) {
    if (triggerType == TriggerType::EnterAndExit) UseSwitch();
}

void SwitchArea::OnTriggerStayAction(Engine::Collider2D&) {
    if (triggerType == TriggerType::Stay) UseSwitch();
}

void SwitchArea::UseSwitch() {
    if (used) return;
    // Set before sending, so a receiver that leads back here cannot fire the switch twice. It also
    // reduces the repeated stay callbacks to one message.
    used = true;
    // Entered before its first frame, the switch still knows where to send.
    if (!target.Get()) target = Engine::Handle<Engine::SceneObject>(&Owner());
    Engine::SceneObject* receiver = target.Get();
    // The argument is the receiver itself, held as an `Engine::SceneObject*`, so a handler has to
    // unpack exactly that type.
    receiver->SendMessage(messageToSend, std::any(receiver));
}

}  // namespace Brem
