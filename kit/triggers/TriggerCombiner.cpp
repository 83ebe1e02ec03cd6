/*
 * Lists the triggers that are in and compares the length of that list with threshold after each
 * report. isEntered remembers the side last acted on, so only crossing the threshold enters or
 * leaves.
 */
#include "kit/triggers/TriggerCombiner.hpp"

#include <algorithm>

namespace Stridekit {

void TriggerCombiner::EnteredTrigger(Trigger* trigger, Character* character) {
    if (trigger) {
        const bool listed = std::any_of(triggers.begin(), triggers.end(),
                                        [trigger](const Engine::Handle<Trigger>& h) { return h.Get() == trigger; });
        if (allowStacking || !listed) triggers.emplace_back(trigger);
    }
    CheckConditions(character);
}

void TriggerCombiner::LeftTrigger(Trigger* trigger, Character* character) {
    auto it = std::find_if(triggers.begin(), triggers.end(),
                           [trigger](const Engine::Handle<Trigger>& h) { return h.Get() == trigger; });
    // Removes a single entry. With stacking and threshold 2, one trigger firing twice makes two
    // entries and enters; its first leave drops the count to 1 and leaves.
    if (trigger && it != triggers.end()) triggers.erase(it);
    CheckConditions(character);
}

void TriggerCombiner::CheckConditions(Character* character) {
    const int32_t n = static_cast<int32_t>(triggers.size());
    if (isEntered && n < threshold) {
        LeaveTrigger(character);
        isEntered = false;
    } else if (!isEntered && n >= threshold) {
        EnterTrigger(character);
        isEntered = true;
    }
}

}  // namespace Stridekit
