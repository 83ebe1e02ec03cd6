#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// After the owner acts, holds it back for coolDownTime seconds of kit frame time (standing
/// still while the game is paused). Without startEnabled the first use waits too.
class CoolDownCondition : public AdditionalCondition {
public:
    float coolDownTime = 1;
    bool startEnabled = true;
    float currentTimer = 0;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;
    void Activated(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<CoolDownCondition>& t) {
        t.Field("coolDownTime", &CoolDownCondition::coolDownTime)
            .Field("startEnabled", &CoolDownCondition::startEnabled);
    }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Stridekit
