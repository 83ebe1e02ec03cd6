#pragma once
#include <cstdint>
#include <vector>

#include "kit/triggers/Trigger.hpp"

namespace Stridekit {

/// A trigger fired by other triggers through their FORWARD rows: it fires once `threshold`
/// of them are in (each firing counts, with allowStacking) and leaves when fewer are.
class TriggerCombiner : public Trigger {
public:
    int32_t threshold = 1;
    bool allowStacking = true;
    std::vector<Engine::Handle<Trigger>> triggers;
    bool isEntered = false;

    virtual void EnteredTrigger(Trigger* trigger, Character* character);
    virtual void LeftTrigger(Trigger* trigger, Character* character);
    virtual void CheckConditions(Character* character);

    static void Describe(Engine::TypeBuilder<TriggerCombiner>& t) {
        t.Field("threshold", &TriggerCombiner::threshold).Field("allowStacking", &TriggerCombiner::allowStacking);
    }

protected:
    void Awake() override { triggers.clear(); }
};

}  // namespace Stridekit
