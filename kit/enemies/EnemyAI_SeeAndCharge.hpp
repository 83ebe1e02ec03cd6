#pragma once
#include <cstdint>

#include "engine/Math.hpp"
#include "kit/enemies/EnemyAI.hpp"

namespace Stridekit {

/// Charges for `chargeTime` seconds after it last saw a character ahead of it; otherwise, at
/// each decision, looks the other way with a chance of `changeSightDirection` percent.
class EnemyAI_SeeAndCharge : public EnemyAI {
public:
    float sightDistance = 0;
    float yOffset = 0;
    int32_t sightLayers = 0;
    /// Percent.
    float changeSightDirection = 0;
    float chargeTime = 0;

    EnemyState Decide() override;
    bool Sense() override;

    float ChargeTimer() const { return chargeTimer; }

    static void Describe(Engine::TypeBuilder<EnemyAI_SeeAndCharge>& t) {
        t.Field("sightDistance", &EnemyAI_SeeAndCharge::sightDistance)
            .Field("yOffset", &EnemyAI_SeeAndCharge::yOffset)
            .Field("sightLayers", &EnemyAI_SeeAndCharge::sightLayers)
            .Field("changeSightDirection", &EnemyAI_SeeAndCharge::changeSightDirection)
            .Field("chargeTime", &EnemyAI_SeeAndCharge::chargeTime);
    }

protected:
    void Awake() override;
    void Update() override;

    float chargeTimer = 0;
    Engine::Vec3 offset;
};

}  // namespace Stridekit
