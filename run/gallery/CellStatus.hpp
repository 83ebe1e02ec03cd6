#pragma once
#include <array>

#include "engine/EnumNames.hpp"

namespace Brem {

/// What a gallery cell shows of its ending.
enum class CellStatus : int {
    Undefined = 0,
    Unlocked = 1,    ///< its picture; it can be replayed
    Hint = 2,        ///< a hint mark: the player knows where to look
    Locked = 3,      ///< nothing
    ComingSoon = 4,  ///< the ending is not in this build
};

}  // namespace Brem

template <> struct Engine::EnumInfo<Brem::CellStatus> {
    static constexpr std::array<Engine::EnumEntry<Brem::CellStatus>, 5> entries{
        {{Brem::CellStatus::Undefined, "Undefined"},
         {Brem::CellStatus::Unlocked, "Unlocked"},
         {Brem::CellStatus::Hint, "Hint"},
         {Brem::CellStatus::Locked, "Locked"},
         {Brem::CellStatus::ComingSoon, "ComingSoon"}}};
};
