#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Engine {

/// The kind of system the game runs on, as content names it (a requirement or an image that
/// holds on some platforms only).
enum class PlatformId : int32_t { Linux = 0, Windows = 1, MacOS = 2, Android = 3, IOS = 4, Switch = 5 };

/// The platform this build runs on.
PlatformId CurrentPlatform();

}  // namespace Engine

template <> struct Engine::EnumInfo<Engine::PlatformId> {
    static constexpr std::array<Engine::EnumEntry<Engine::PlatformId>, 6> entries{
        {{Engine::PlatformId::Linux, "Linux"},
         {Engine::PlatformId::Windows, "Windows"},
         {Engine::PlatformId::MacOS, "MacOS"},
         {Engine::PlatformId::Android, "Android"},
         {Engine::PlatformId::IOS, "IOS"},
         {Engine::PlatformId::Switch, "Switch"}}};
};
