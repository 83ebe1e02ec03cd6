/*
 * Keeps a door's state and announces its changes. Open and Close test the conditions, and Open
 * also the key, while ForceOpen and ForceClosed skip the tests. After set-up they all end in the
 * virtual DoOpen or DoClose, which here set the state, raise the event and then tell a persistence
 * component, if there is one. Requests that come before Start are held in `pending_` and carried
 * out there.
 */
#include "kit/doors/Door.hpp"

#include "character/core/Character.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

void Door::SetActivated(bool) {
    Engine::Console::Warning("You should not call Activate on a door. Instead use Open() or Close().");
}

void Door::Init() {
    // With a persistence component the saved state is put back instead.
    if (!GetComponent<IPersistableObject>()) state = startOpen ? DoorState::OPEN : DoorState::CLOSED;
    Platform::Init();
}

void Door::Start() {
    Init();
    initialised_ = true;
    // Only the latest early request is kept: ForceOpen followed by ForceClosed leaves 0, so the
    // door closes. `restoring` is set just around the call, so that the state is not written back
    // to persistence.
    if (pending_ >= 0) {
        const bool open = pending_ == 1;
        pending_ = -1;
        restoring = true;
        if (open) DoOpen(nullptr);
        else DoClose(nullptr);
        restoring = false;
    }
}

bool Door::IgnoreCollision(Character&, const BasicRaycast&) { return false; }

bool Door::ConditionsHold(Character* character) {
    // Dead handles are skipped, so a door with no live conditions lets the request through.
    for (const auto& handle : conditions) {
        AdditionalCondition* condition = handle.Get();
        if (condition && !condition->CheckCondition(character, ConditionAsker{static_cast<Engine::Component*>(this)}))
            return false;
    }
    return true;
}

void Door::Open(Character* character) {
    if (!initialised_) {
        pending_ = 1;
        return;
    }
    if (!ConditionsHold(character)) return;
    if (!keyType.empty()) {
        // A null character carries no items, so a door with a key stays as it is on Open(nullptr);
        // ForceOpen does not look at the key.
        IItemManager* items = character ? character->GetComponentInChildren<IItemManager>() : nullptr;
        if (!items) {
            Engine::Console::Error("Door requires a key but there is no item manager in the scene.");
            return;
        }
        if (items->ItemCount(keyType) < 1) return;
    }
    DoOpen(character);
}

void Door::Close(Character* character) {
    if (!initialised_) {
        pending_ = 0;
        return;
    }
    if (!ConditionsHold(character)) return;
    DoClose(character);
}

void Door::ForceOpen() {
    if (!initialised_) pending_ = 1;
    else DoOpen(nullptr);
}

void Door::ForceClosed() {
    if (!initialised_) pending_ = 0;
    else DoClose(nullptr);
}

void Door::OnOpened(Character* character) {
    eventArgs_ = DoorEventArgs(this, character);
    Opened.Raise(*this, eventArgs_);
}

void Door::OnClosed(Character* character) {
    eventArgs_ = DoorEventArgs(this, character);
    Closed.Raise(*this, eventArgs_);
}

void Door::DoOpen(Character* character) {
    // Set before the event is raised, so that handlers already read OPEN from the door.
    state = DoorState::OPEN;
    OnOpened(character);
    // A state that was just put back from the save is already recorded there.
    if (auto* persistence = GetComponent<IPersistableObject>(); persistence && !restoring) persistence->SetState(true);
}

void Door::DoClose(Character* character) {
    state = DoorState::CLOSED;
    OnClosed(character);
    if (auto* persistence = GetComponent<IPersistableObject>(); persistence && !restoring) persistence->SetState(false);
}

}  // namespace Stridekit
