#pragma once
#include <functional>

#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "presentation/cinematics/CinematicManager.hpp"

namespace AppTests {

/// The shipped gameplay level's wake-up cinematic, or nullptr.
inline Brem::CinematicManager* WakeUpCinematic(Engine::World& world) {
    Engine::SceneObject* o = world.Find("Wake Up");
    return o ? o->GetComponent<Brem::CinematicManager>() : nullptr;
}

/// Gets the run's hero out of bed as a player does: a key nobody else uses (Return) now and then
/// until the wake-up cinematic has ended, at most `seconds`. A key speeds up the opening text,
/// gets the hero up once it is written, and skips the whole wake-up where its text was read in an
/// earlier run. Whether the hero has control again.
inline bool GetUp(Engine::World& world, Engine::ScriptedInput& keys, const std::function<void()>& step,
                  float seconds = 30) {
    Brem::CinematicManager* cinematic = WakeUpCinematic(world);
    if (!cinematic) return false;
    // A scene just loaded plays it from its first frame.
    for (int i = 0; i < 3 && !cinematic->Playing(); ++i) step();
    for (int i = 0; i < static_cast<int>(seconds * 60) && cinematic->Playing(); ++i) {
        if (i % 20 == 19) {
            keys.PressKey(Engine::KeyCode::Return);
            step();
            keys.ReleaseKey(Engine::KeyCode::Return);
        }
        step();
    }
    return !cinematic->Playing();
}

}  // namespace AppTests
