#pragma once
#include <vector>

#include "kit/triggers/Trigger.hpp"

namespace Stridekit {

/// A trigger fired by the registered characters coming within `radius` of it and left when they
/// go further (unless it leaves by itself after autoLeaveTime). A character whose entry a
/// condition vetoed is tried again every frame while it stays close.
class ProximityTrigger : public Trigger {
public:
    float radius = 0;
    std::vector<Engine::Handle<Character>> charactersInProximity;
    std::vector<Engine::Handle<Character>> charactersInProximityWithoutTrigger;

    void Init() override;
    virtual void CheckProximity();

    static void Describe(Engine::TypeBuilder<ProximityTrigger>& t) { t.Field("radius", &ProximityTrigger::radius); }

protected:
    void Update() override { CheckProximity(); }
};

}  // namespace Stridekit
