#pragma once
#include "kit/triggers/Trigger.hpp"

namespace Stridekit {

/// The trigger a TriggerPlatform drives: it fires and leaves only when the platform on its
/// object tells it a character stood on, headbutted or stepped off it.
class TriggerPlatformTrigger : public Trigger {
public:
    virtual void CharacterEnteredTrigger(Character* character) { EnterTrigger(character); }
    virtual void CharacterLeftTrigger(Character* character) { LeaveTrigger(character); }

    static void Describe(Engine::TypeBuilder<TriggerPlatformTrigger>&) {}
};

}  // namespace Stridekit
