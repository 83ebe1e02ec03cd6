#pragma once
#include <array>

#include "engine/EnumNames.hpp"

namespace Brem {

/// The labels of the boss's states.
enum class DarkestMinionStates : int {
    InitialAnimation = 0,
    Dash = 1,
    Jump = 2,
    EarthQuake = 3,
    Relax = 4,
    Died = 5,
    Damaged = 6,
};

}  // namespace Brem

template <> struct Engine::EnumInfo<Brem::DarkestMinionStates> {
    using T = Brem::DarkestMinionStates;
    static constexpr std::array<Engine::EnumEntry<T>, 7> entries{{{T::InitialAnimation, "InitialAnimation"},
                                                                  {T::Dash, "Dash"},
                                                                  {T::Jump, "Jump"},
                                                                  {T::EarthQuake, "EarthQuake"},
                                                                  {T::Relax, "Relax"},
                                                                  {T::Died, "Died"},
                                                                  {T::Damaged, "Damaged"}}};
};
