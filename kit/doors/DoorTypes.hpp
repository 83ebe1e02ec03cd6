#pragma once
#include <array>
#include <cstdint>

#include "character/core/EventRecords.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

class Door;

enum class DoorState : int32_t { OPEN = 0, CLOSED = 1, OPENING = 2, CLOSING = 3 };

/// How a character goes through an enterable door once it is open.
enum class DoorInputType : int32_t { AUTOMATIC = 0, PRESS_UP = 1, PRESS_ACTION_KEY = 2 };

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

template <> struct Engine::EnumInfo<Stridekit::DoorState> {
    static constexpr std::array<Engine::EnumEntry<Stridekit::DoorState>, 4> entries{
        {{Stridekit::DoorState::OPEN, "OPEN"},
         {Stridekit::DoorState::CLOSED, "CLOSED"},
         {Stridekit::DoorState::OPENING, "OPENING"},
         {Stridekit::DoorState::CLOSING, "CLOSING"}}};
};

template <> struct Engine::EnumInfo<Stridekit::DoorInputType> {
    static constexpr std::array<Engine::EnumEntry<Stridekit::DoorInputType>, 3> entries{
        {{Stridekit::DoorInputType::AUTOMATIC, "AUTOMATIC"},
         {Stridekit::DoorInputType::PRESS_UP, "PRESS_UP"},
         {Stridekit::DoorInputType::PRESS_ACTION_KEY, "PRESS_ACTION_KEY"}}};
};
