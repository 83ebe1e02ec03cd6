#pragma once
#include <vector>

#include "kit/triggers/Trigger.hpp"

namespace Stridekit {

/// A trigger fired by a registered character crossing a line of length `height` in one
/// direction: the sign of `velocity` gives the direction (0 never fires). The line runs up from
/// the trigger's position, or, with the trigger turned by 90 degrees, to the right (then the
/// crossing is upwards or downwards). It never leaves by itself except through autoLeaveTime.
class OneWayTrigger : public Trigger {
public:
    /// How close to the line, on the starting side, a character must come to count as there.
    static constexpr float Proximity = 0.5f;

    float height = 0;
    float velocity = 0;
    std::vector<Engine::Handle<Character>> charactersOnTriggeringSide;
    bool isUpAndDownTrigger = false;

    void Init() override;
    virtual void CheckMoveThrough();

    static void Describe(Engine::TypeBuilder<OneWayTrigger>& t) {
        t.Field("height", &OneWayTrigger::height).Field("velocity", &OneWayTrigger::velocity);
    }

protected:
    void Update() override { CheckMoveThrough(); }
};

}  // namespace Stridekit
