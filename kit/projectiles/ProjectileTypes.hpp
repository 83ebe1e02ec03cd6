#pragma once
#include <array>
#include <cstdint>

#include "character/worldkit/KitObjects.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

/// When a grenade goes off: at its first contact, or a fixed time after the throw.
enum class GrenadeType : int32_t { EXPLODE_ON_HIT = 0, EXPLODE_AFTER_DELAY = 1 };

}  // namespace Stridekit

template <> struct Engine::EnumInfo<Stridekit::GrenadeType> {
    static constexpr std::array<Engine::EnumEntry<Stridekit::GrenadeType>, 2> entries{
        {{Stridekit::GrenadeType::EXPLODE_ON_HIT, "EXPLODE_ON_HIT"},
         {Stridekit::GrenadeType::EXPLODE_AFTER_DELAY, "EXPLODE_AFTER_DELAY"}}};
};

template <> struct Engine::EnumInfo<Stridekit::ProjectileAimingTypes> {
    using T = Stridekit::ProjectileAimingTypes;
    static constexpr std::array<Engine::EnumEntry<T>, 6> entries{{{T::NONE, "NONE"},
                                                                  {T::MOUSE, "MOUSE"},
                                                                  {T::EIGHT_WAY, "EIGHT_WAY"},
                                                                  {T::SIX_WAY, "SIX_WAY"},
                                                                  {T::ANGLED, "ANGLED"},
                                                                  {T::FOUR_WAY, "FOUR_WAY"}}};
};
