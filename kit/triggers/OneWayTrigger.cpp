/*
 * Checks registered characters against a line every frame and fires for those that pass it in the
 * direction of velocity. A character is first listed while close on the starting side; a later
 * frame that finds it beyond the line calls EnterTrigger. Init settles the line's orientation,
 * which CheckMoveThrough reads.
 */
#include "kit/triggers/OneWayTrigger.hpp"

#include <algorithm>
#include <cmath>

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

void OneWayTrigger::Init() {
    Trigger::Init();
    charactersOnTriggeringSide.clear();
    float angle = std::fmod(GetTransform().Rotation(), 360.0f);
    // fmod keeps the sign, so a rotation of -270 stays -270 here and becomes 90, the up-and-down
    // case.
    if (angle < 0) angle += 360.0f;
    isUpAndDownTrigger = std::fabs(angle - 90.0f) < 0.01f;
    if (!isUpAndDownTrigger && angle != 0.0f)
        Engine::Console::Warning("One way trigger may be rotated by 0 or 90 degrees, no other values are supported");
}

void OneWayTrigger::CheckMoveThrough() {
    if (velocity == 0) return;
    const Engine::Vec2 here = GetTransform().Position2D();
    const bool positive = velocity > 0;
    const std::vector<Engine::Handle<Character>>& all = AllCharacters();
    for (size_t i = 0; i < AllCharacters().size(); ++i) {
        Character* c = all[i].Get();
        if (!c) continue;
        const Engine::Vec2 offset = c->GetTransform().Position2D() - here;
        const float across = isUpAndDownTrigger ? offset.y : offset.x;
        const float along = isUpAndDownTrigger ? offset.x : offset.y;
        const bool onStartSide = positive ? (across > -Proximity && across < 0) : (across > 0 && across < Proximity);
        auto listed = std::find_if(charactersOnTriggeringSide.begin(), charactersOnTriggeringSide.end(),
                                   [c](const Engine::Handle<Character>& h) { return h.Get() == c; });
        if (listed == charactersOnTriggeringSide.end()) {
            // Listing and firing take separate frames. With velocity 1, across = -0.3 lists the
            // character and across = 0.2 in the next frame fires; a jump from -0.8 to 0.2 was
            // never listed and does not.
            if (onStartSide && along >= 0 && along <= height) charactersOnTriggeringSide.emplace_back(c);
            continue;
        }
        const bool crossed = positive ? across > 0 : across < 0;
        if (crossed) EnterTrigger(c);
        // Only a character still waiting on the starting side stays listed: after firing it must
        // come back before it can fire again.
        const bool stays = onStartSide && along >= 0 && along < height;
        if (!stays) {
            std::erase_if(charactersOnTriggeringSide, [c](const Engine::Handle<Character>& h) { return h.Get() == c; });
        }
    }
}

}  // namespace Stridekit
