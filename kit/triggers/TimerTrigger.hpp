#pragma once
#include <cstdint>

#include "character/core/Character.hpp"
#include "kit/triggers/Trigger.hpp"

namespace Stridekit {

/// A trigger that fires and leaves on a clock for one character (by default the first in the
/// scene): timeToEnter seconds of kit frame time, fire, timeToExit seconds, leave, and again,
/// numberOfRepeats times (0 or less: for ever).
class TimerTrigger : public Trigger {
public:
    float timeToEnter = 1;
    float timeToExit = 1;
    int32_t numberOfRepeats = -1;
    Engine::Handle<Character> character;
    bool nextStateIsExit = false;
    float timer = 0;
    int32_t repeatCount = 0;

    void Init() override;
    virtual void UpdateTimer();

    static void Describe(Engine::TypeBuilder<TimerTrigger>& t) {
        t.Field("timeToEnter", &TimerTrigger::timeToEnter)
            .Field("timeToExit", &TimerTrigger::timeToExit)
            .Field("numberOfRepeats", &TimerTrigger::numberOfRepeats)
            .Field("character", &TimerTrigger::character);
    }

protected:
    void Update() override { UpdateTimer(); }
};

}  // namespace Stridekit
