#pragma once

namespace Brem {

/// Registers the cinematic player, its world triggers, the skip button and every step kind
/// (records derived from CinematicStepBase, for the polymorphic step lists of scene data) with
/// their by-name messages (once).
void RegisterCinematicTypes();

}  // namespace Brem
