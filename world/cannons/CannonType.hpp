#pragma once
#include <array>
#include <string>

#include "engine/EnumNames.hpp"

namespace Brem {

/// The places a bought cannon of the hero's fires to.
enum class CannonType : int { Undefined = 0, Beach = 1, Town = 2, Castle = 3 };

}  // namespace Brem

template <> struct Engine::EnumInfo<Brem::CannonType> {
    using T = Brem::CannonType;
    static constexpr std::array<Engine::EnumEntry<T>, 4> entries{
        {{T::Undefined, "Undefined"}, {T::Beach, "Beach"}, {T::Town, "Town"}, {T::Castle, "Castle"}}};
};
