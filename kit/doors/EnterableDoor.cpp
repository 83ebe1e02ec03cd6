/*
 * Turns a character's foot contact into a door request. CustomCollide filters the contact,
 * CheckForEnter either asks a door that is not open to open or tests the entry input, and DoEnter
 * raises `Entered`.
 */
#include "kit/doors/EnterableDoor.hpp"

#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"

namespace Stridekit {

bool EnterableDoor::CustomCollide(PlatformCollisionArgs& args) {
    if (args.RaycastCollider && args.RaycastCollider->GetRaycastType() == RaycastType::FOOT) {
        if (auto* character = dynamic_cast<Character*>(args.Character)) CheckForEnter(*character);
    }
    return false;
}

void EnterableDoor::CheckForEnter(Character& character) {
    // The contact that opens the door does not also enter it: even with AUTOMATIC, entering takes
    // a later contact.
    if (state != DoorState::OPEN) {
        Open(&character);
        return;
    }
    Input* input = character.GetInput();
    switch (doorEntryMethod) {
        case DoorInputType::AUTOMATIC: DoEnter(character); break;
        case DoorInputType::PRESS_UP:
            // DOWN ties entry to the moment of pressing, so an up direction that is merely HELD
            // does not enter.
            if (input && input->VerticalAxisDigital() == 1 && input->VerticalAxisState() == ButtonState::DOWN)
                DoEnter(character);
            break;
        case DoorInputType::PRESS_ACTION_KEY:
            if (input && input->GetActionButtonState(actionKey) == ButtonState::DOWN) DoEnter(character);
            break;
    }
}

void EnterableDoor::DoEnter(Character& character) { OnEntered(&character); }

void EnterableDoor::OnEntered(Character* character) {
    enteredArgs_ = DoorEventArgs(this, character);
    Entered.Raise(*this, enteredArgs_);
}

}  // namespace Stridekit
