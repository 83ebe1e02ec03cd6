#pragma once

namespace App {

/// Registers every type that the game's files may name: the engine's, each subsystem's and the
/// executable's own. Called once at start-up before any scene, template or data asset is read;
/// calling it again changes nothing.
void RegisterAllTypes();

}  // namespace App
