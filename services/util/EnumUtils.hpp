#pragma once
#include "engine/EnumNames.hpp"

// The game's enumerations declare their names with the engine's mechanism
// (Engine::EnumInfo, engine/EnumNames.hpp); the game reads them through these names.
namespace Brem {

using Engine::EnumEntry;
using Engine::EnumUtils;

}  // namespace Brem
