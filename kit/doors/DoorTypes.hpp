#pragma once
#include <array>
#include <cstdint>

#include "character/core/EventRecords.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

class Door;

PIXELRUN_ENUM(DoorState, int32_t, OPEN = 0, CLOSED = 1, OPENING = 2, CLOSING = 3)

/// How a character goes through an enterable door once it is open.
PIXELRUN_ENUM(DoorInputType, int32_t, AUTOMATIC = 0, PRESS_UP = 1, PRESS_ACTION_KEY = 2)

/// What a door's events carry: the door and the character that opened, closed or entered it.
class DoorEventArgs : public CharacterEventArgs {
public:
    DoorEventArgs() = default;
    DoorEventArgs(Door* door, Character* character) : CharacterEventArgs(character), door_(door) {}

    Door* GetDoor() const { return door_; }
    void SetDoor(Door* door) { door_ = door; }
    /// Not filled by the kit's doors.
    DoorState State = DoorState::CLOSED;

private:
    Door* door_ = nullptr;
};

}  // namespace Stridekit
