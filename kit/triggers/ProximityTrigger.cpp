/*
 * Measures the distance to the registered characters every frame and acts on changes. One list
 * holds the characters within radius, the other those among them whose EnterTrigger returned
 * false. Coming close tries to fire, staying close retries only for the second list, and going
 * away removes the character from both.
 */
#include "kit/triggers/ProximityTrigger.hpp"

#include <algorithm>
#include <cmath>

#include "character/core/Character.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

namespace {

bool Contains(const std::vector<Engine::Handle<Character>>& list, const Character* c) {
    return std::any_of(list.begin(), list.end(), [c](const Engine::Handle<Character>& h) { return h.Get() == c; });
}

void Erase(std::vector<Engine::Handle<Character>>& list, const Character* c) {
    std::erase_if(list, [c](const Engine::Handle<Character>& h) { return h.Get() == c; });
}

}  // namespace

void ProximityTrigger::Init() {
    Trigger::Init();
    charactersInProximity.clear();
    charactersInProximityWithoutTrigger.clear();
}

void ProximityTrigger::CheckProximity() {
    const std::vector<Engine::Handle<Character>>& all = AllCharacters();
    const Engine::Vec2 here = GetTransform().Position2D();
    // By index: a trigger's actions may add characters to the registry.
    for (size_t i = 0; i < AllCharacters().size(); ++i) {
        Character* c = all[i].Get();
        if (!c) continue;
        const Engine::Vec2 d = c->GetTransform().Position2D() - here;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        // The test is strict: a character exactly at radius is outside, and a radius of 0 never
        // fires.
        const bool close = distance < radius;
        const bool inside = Contains(charactersInProximity, c);
        if (close && !inside) {
            if (!EnterTrigger(c)) charactersInProximityWithoutTrigger.emplace_back(c);
            // Listed even when the entry was refused, so the next frame takes the retry branch,
            // and a character that did fire the trigger does not fire it again while it stays.
            charactersInProximity.emplace_back(c);
        } else if (close && Contains(charactersInProximityWithoutTrigger, c)) {
            if (EnterTrigger(c)) Erase(charactersInProximityWithoutTrigger, c);
        } else if (!close && inside) {
            if (autoLeaveTime == 0) LeaveTrigger(c);
            Erase(charactersInProximity, c);
            Erase(charactersInProximityWithoutTrigger, c);
        }
    }
}

}  // namespace Stridekit
