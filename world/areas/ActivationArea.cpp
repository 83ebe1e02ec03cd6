#include "world/areas/ActivationArea.hpp"

#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

namespace {

/// Sends "Activate_" to every component of the object that receives it; an object without a
/// receiver is a fault of the scene and is reported.
void SendActivate(Engine::SceneObject& object) {
    bool received = false;
    for (const auto& c : object.Components())
        if (c && Engine::Messages::HasReceiver(*c, "Activate_")) received = true;
    if (!received) {
        Engine::Console::Error("ActivationArea: " + object.Name() + " has no receiver of Activate_");
        return;
    }
    object.SendMessage("Activate_");
}

}  // namespace

void ActivationArea::Describe(Engine::TypeBuilder<ActivationArea>& t) {
    t.Field("drawLines", &ActivationArea::drawLines)
        .Field("itemsToDeactivate", &ActivationArea::itemsToDeactivate)
        .Field("itemsToActivate", &ActivationArea::itemsToActivate)
        .Field("itemsToSendActivateMessage", &ActivationArea::itemsToSendActivateMessage)
        .Field("delegates", &ActivationArea::delegates)
        .Field("tilesToRemove", &ActivationArea::tilesToRemove)
        .Field("roomToRemove", &ActivationArea::roomToRemove);
}

void ActivationArea::UseSwitch() {
    // Copies: a step may change what the lists' objects hold (an activated area firing back).
    const auto deactivate = itemsToDeactivate;
    for (const auto& h : deactivate)
        if (Engine::SceneObject* o = h.Get()) o->SetActive(false);
    const auto activate = itemsToActivate;
    for (const auto& h : activate)
        if (Engine::SceneObject* o = h.Get()) o->SetActive(true);
    const auto send = itemsToSendActivateMessage;
    for (const auto& h : send)
        if (Engine::SceneObject* o = h.Get()) SendActivate(*o);
    if (Services::ITilemapManager* tiles = Services::ITilemapManager::Instance()) tiles->RemoveTiles(tilesToRemove);
    delegates.Invoke();
    if (roomToRemove >= 0)
        if (Engine::CameraRig* rig = Engine::CameraRig::Instance())
            if (auto* rooms = rig->GetComponent<Engine::CameraRooms>()) rooms->RemoveRoomAt(roomToRemove);
}

}  // namespace Brem
