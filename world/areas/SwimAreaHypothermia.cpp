/*
 * Measures how long the hero stays still in the water and launches an ending when the time is up.
 * The trigger callbacks set the `inWater` flag and drive the chronometer, and `Update` reads both.
 */
#include "world/areas/SwimAreaHypothermia.hpp"

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void SwimAreaHypothermia::Describe(Engine::TypeBuilder<SwimAreaHypothermia>& t) {
    t.Field("timeToTriggerEnding", &SwimAreaHypothermia::timeToTriggerEnding)
        .Field("inWater", &SwimAreaHypothermia::inWater);
}

// The other methods dereference this optional unchecked, so it has to be filled before they run.
void SwimAreaHypothermia::Awake() { chronometer.emplace(false, false); }

void SwimAreaHypothermia::Start() { hero = Hero::Instance(); }

void SwimAreaHypothermia::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.Owner().GetComponent<Hero>()) return;
    inWater = true;
    chronometer->Start();
}

void SwimAreaHypothermia::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!other.Owner().GetComponent<Hero>()) return;
    inWater = false;
    chronometer->Pause();
}

void SwimAreaHypothermia::Update() {
    if (!inWater || launched) return;
    if (!hero.Get()) hero = Hero::Instance();
    Hero* h = hero.Get();
    Stridekit::Character* character = h ? h->GetCharacter() : nullptr;
    if (!character) return;
    const Engine::Vec2 v = character->Velocity();
    // Compares the squared speed, which avoids a square root: 1e-10 corresponds to a speed of
    // 0.00001.
    const bool still = v.x * v.x + v.y * v.y < 1e-10f;
    // Both conditions are needed: a hero moving at the moment the time is up falls through to the
    // restart below.
    if (chronometer->Passed(timeToTriggerEnding) && still) {
        if (EndLauncher* launcher = GetComponent<EndLauncher>()) {
            // Set only when a launcher is found; without one the check is repeated in later
            // frames.
            launched = true;
            launcher->LaunchEnding();
        }
        return;
    }
    if (!still) chronometer->Start();
}

}  // namespace Brem
