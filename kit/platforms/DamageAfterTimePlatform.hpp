#pragma once
#include <cstdint>

#include "character/core/Damage.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"

namespace Stridekit {

class IMob;

/// A floor that hurts whoever stands on it for `damageTime` seconds without a break; leaving
/// in time cancels the damage, and one stand deals it once.
class DamageAfterTimePlatform : public ParentOnStandPlatform {
public:
    int32_t damageAmount = 1;
    DamageType damageType = DamageType::NONE;
    /// Seconds of standing before the damage.
    float damageTime = 1;

    void Parent(IMob& mob) override;
    /// Stops every running damage timer, also those of others standing on it.
    void UnParent(IMob& mob) override;
    void DoMove() override {}

    static void Describe(Engine::TypeBuilder<DamageAfterTimePlatform>& t) {
        t.Field("damageAmount", &DamageAfterTimePlatform::damageAmount)
            .Field("damageType", &DamageAfterTimePlatform::damageType)
            .Field("damageTime", &DamageAfterTimePlatform::damageTime);
    }

protected:
    virtual Engine::Routine DamageCharacter(IMob* mob);

private:
    DamageInfo damageInfo_;
};

}  // namespace Stridekit
