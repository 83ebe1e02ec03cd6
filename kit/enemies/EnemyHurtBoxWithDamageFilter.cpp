/*
 * Drops hits of listed damage types before they reach the enemy; an empty list lets every type
 * through.
 */
#include "kit/enemies/EnemyHurtBoxWithDamageFilter.hpp"

#include <algorithm>

namespace Stridekit {

void EnemyHurtBoxWithDamageFilter::Damage(DamageInfo* info) {
    // A null record is dropped too.
    if (info && ShouldDoDamage(*info)) EnemyHurtBox::Damage(info);
}

bool EnemyHurtBoxWithDamageFilter::ShouldDoDamage(const DamageInfo& info) const {
    return std::find(ignoredDamageTypes.begin(), ignoredDamageTypes.end(), info.GetDamageType()) ==
           ignoredDamageTypes.end();
}

}  // namespace Stridekit
