/*
 * Counts frame time down to zero and then fires or leaves in turn, with nextStateIsExit choosing
 * which.
 */
#include "kit/triggers/TimerTrigger.hpp"

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/World.hpp"

namespace Stridekit {

void TimerTrigger::Init() {
    Trigger::Init();
    timer = timeToEnter;
    if (!character.Get()) character = GetWorld().FindObjectOfType<Character>();
}

void TimerTrigger::UpdateTimer() {
    if (numberOfRepeats >= 1 && repeatCount >= numberOfRepeats) return;
    timer -= TimeManager::FrameTime();
    if (timer > 0) return;
    if (nextStateIsExit) {
        LeaveTrigger(character.Get());
        nextStateIsExit = false;
        timer = timeToEnter;
        // Counted at the leave, so numberOfRepeats = 2 gives two full rounds of enter and leave
        // before the clock stops.
        ++repeatCount;
    } else {
        EnterTrigger(character.Get());
        nextStateIsExit = true;
        timer = timeToExit;
    }
}

}  // namespace Stridekit
