#pragma once
// Shared by the benchmarks that play the run's level: its hero starts in bed, in the wake-up
// cinematic, and walks only once a player has got it up; the keys of its walk.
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

/// The hero's keys in the run's level at frame `frame` of a cycle of 240: right for 15 frames,
/// still for 105 (a jump held for 10 frames, then a punch), left for 15, still for 105 (the
/// same). The walk stays between the bed and the area of the cinematic that first shows the
/// road (a unit and a half to the right): the cannon, the sword and the enemies are out of
/// reach, so that nothing happens but walking, jumping and punching.
inline void ShortWalkKeys(Engine::ScriptedInput& keys, int frame) {
    const int f = frame % 240, g = f % 120;
    using K = Engine::KeyCode;
    if (f == 0) keys.PressKey(K::RightArrow);
    if (f == 15) keys.ReleaseKey(K::RightArrow);
    if (f == 120) keys.PressKey(K::LeftArrow);
    if (f == 135) keys.ReleaseKey(K::LeftArrow);
    if (g == 50) keys.PressKey(K::Z);
    if (g == 60) keys.ReleaseKey(K::Z);
    if (g == 90) keys.PressKey(K::X);
    if (g == 93) keys.ReleaseKey(K::X);
}

}  // namespace BenchApp
