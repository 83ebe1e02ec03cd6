/*
 * Moves a door between two positions that Init works out from where the object stands. DoOpen and
 * DoClose set OPENING or CLOSING, raise the event and hand over to MoveTo. The final OPEN or
 * CLOSED is set on arrival, by DoorOpened or DoorClosed.
 */
#include "kit/doors/RisingDoor.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "kit/effects/PositionTweener.hpp"

namespace Stridekit {

void RisingDoor::Init() {
    Door::Init();
    const Engine::Vec3 here = GetTransform().Position();
    // The placed position is the end the door starts at. Placed at y 5 with raiseAmount 2, a door
    // that starts open closes to 3, and one that starts closed opens to 7.
    if (startOpen) {
        openPosition = here;
        closedPosition = here - Engine::Vec3(0, raiseAmount, 0);
    } else {
        closedPosition = here;
        openPosition = here + Engine::Vec3(0, raiseAmount, 0);
    }
    PositionTweener* found = GetComponent<PositionTweener>();
    if (!found) {
        found = Owner().AddComponent<PositionTweener>();
        found->UseGameTime = true;
    }
    tweener = found;
}

void RisingDoor::MoveTo(Engine::Vec3 destination, float speed, bool opening) {
    PositionTweener* t = tweener.Get();
    if (!t) {
        // Without set-up there is nothing to move with: go there at once.
        GetTransform().SetPosition(destination);
        if (opening) DoorOpened(GetTransform(), destination);
        else DoorClosed(GetTransform(), destination);
        return;
    }
    t->Stop();
    auto arrived = [this, opening](Engine::Transform& transform, Engine::Vec3 position) {
        if (opening) DoorOpened(transform, position);
        else DoorClosed(transform, position);
    };
    // While a saved state is put back, SNAP replaces the configured mode.
    t->TweenWithRate(restoring ? TweenMode::SNAP : tweenMode, GetTransform(), destination, speed, arrived);
}

void RisingDoor::DoOpen(Character* character) {
    state = DoorState::OPENING;
    // Raised before the move begins, so handlers see OPENING, not OPEN.
    OnOpened(character);
    MoveTo(openPosition, raiseSpeed, true);
}

void RisingDoor::DoClose(Character* character) {
    state = DoorState::CLOSING;
    OnClosed(character);
    MoveTo(closedPosition, closeSpeed, false);
}

void RisingDoor::DoorOpened(Engine::Transform&, Engine::Vec3) { state = DoorState::OPEN; }

void RisingDoor::DoorClosed(Engine::Transform&, Engine::Vec3) { state = DoorState::CLOSED; }

}  // namespace Stridekit
