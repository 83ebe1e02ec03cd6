#pragma once
// Shared by the benchmarks that play the run's level: its hero starts in bed, in the wake-up
// cinematic, and walks only once a player has got it up.
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "presentation/cinematics/CinematicManager.hpp"

namespace BenchApp {

/// Gets the run's hero out of bed as a player does: Return (a key nobody else uses) now and
/// then until the wake-up cinematic has ended, for at most 30 seconds of frames. `step` runs one
/// frame. Whether the hero has control again (true at once where there is no wake-up).
template <class Step> bool GetUp(Engine::World& world, Engine::ScriptedInput& keys, Step step) {
    Engine::SceneObject* o = world.Find("Wake Up");
    Brem::CinematicManager* cinematic = o ? o->GetComponent<Brem::CinematicManager>() : nullptr;
    if (!cinematic) return true;
    for (int i = 0; i < 3 && !cinematic->Playing(); ++i) step();
    for (int i = 0; i < 30 * 60 && cinematic->Playing(); ++i) {
        if (i % 20 == 19) {
            keys.PressKey(Engine::KeyCode::Return);
            step();
            keys.ReleaseKey(Engine::KeyCode::Return);
        }
        step();
    }
    return !cinematic->Playing();
}

}  // namespace BenchApp
