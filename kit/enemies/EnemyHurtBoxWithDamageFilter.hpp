#pragma once
#include <vector>

#include "character/core/Damage.hpp"
#include "kit/enemies/EnemyHurtBox.hpp"

namespace Stridekit {

/// An enemy hurt box that absorbs some kinds of damage entirely (a fire creature ignoring fire):
/// such a hit does nothing to the enemy at all.
class EnemyHurtBoxWithDamageFilter : public EnemyHurtBox {
public:
    std::vector<DamageType> ignoredDamageTypes;

    void Damage(DamageInfo* info) override;
    /// False for a hit of an ignored kind.
    virtual bool ShouldDoDamage(const DamageInfo& info) const;

    static void Describe(Engine::TypeBuilder<EnemyHurtBoxWithDamageFilter>& t) {
        t.Field("ignoredDamageTypes", &EnemyHurtBoxWithDamageFilter::ignoredDamageTypes);
    }
};

}  // namespace Stridekit
