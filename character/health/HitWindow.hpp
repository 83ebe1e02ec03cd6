#pragma once
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace Engine {
class Collider2D;
}  // namespace Engine

namespace Stridekit {

/// The timed window of a hit box (the character's and the enemies'): `timer` counts kit time from
/// 0, the collider is switched on once it reaches `enableTime` and off again once it reaches
/// `disableTime`. The timer stays the box's own, readable while the window runs. Run by the box
/// as its routine, so that the references outlive it.
Engine::Routine HitWindow(float& timer, float enableTime, float disableTime,
                          const Engine::Handle<Engine::Collider2D>& collider);

}  // namespace Stridekit
