#pragma once
#include <cstdint>

#include "character/core/Platform.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class TriggerPlatformTrigger;

/// A platform that drives the TriggerPlatformTrigger on its own object: standing on it, hitting
/// it from below and stepping off it can each enter or leave that trigger. It never carries.
class TriggerPlatform : public Platform {
public:
    /// Enter the trigger when first stood on.
    bool triggeEnterOnStand = false;
    /// Enter the trigger when hit from below.
    bool triggedOnHeadButt = false;
    /// Leave the trigger when nobody stands on it any more.
    bool triggeLeaveOnEndStand = false;
    bool isBeingStoodOn = false;
    /// Rays seen this frame.
    int32_t feetCount = 0;
    int32_t headCount = 0;
    Engine::Handle<Character> lastCharacterToStand;
    Engine::Handle<TriggerPlatformTrigger> myTrigger;

    void Init() override;
    bool CustomCollide(PlatformCollisionArgs& args) override;

    static void Describe(Engine::TypeBuilder<TriggerPlatform>& t) {
        t.Field("triggeEnterOnStand", &TriggerPlatform::triggeEnterOnStand)
            .Field("triggedOnHeadButt", &TriggerPlatform::triggedOnHeadButt)
            .Field("triggeLeaveOnEndStand", &TriggerPlatform::triggeLeaveOnEndStand);
    }

private:
    /// Head rays arrived last frame: the character's look-ahead meets the block a frame before
    /// its head does, and one headbutt must not enter the trigger twice.
    bool headbuttLastFrame_ = false;

protected:
    /// Stepping off is judged after every frame update, once the frame's rays are all in.
    void LateUpdate() override;
};

}  // namespace Stridekit
