#pragma once
// Marker components of the mini-game's world: they carry no data, other pieces look for them.

#include "engine/Component.hpp"

namespace Proto {

/// What the hook can cling to: the hero looks for it straight above itself.
class HookSurface : public Engine::Component {};

/// Marks the object that draws the hook's line.
class HookRenderer : public Engine::Component {};

}  // namespace Proto
