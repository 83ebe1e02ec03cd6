/*
 * Decides whether a skin's row is unlocked by asking the progression service about its ending, and
 * names the row's fields for serialization.
 */
#include "skins/skins/HeroSkinUnlockable.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

bool HeroSkinUnlockable::Unlocked() const {
    // Answered first, so no service is needed here.
    if (endingToUnlock == EndingTypes::None) return true;
    return Core::Get<Services::IProgressionService>()->IsEndingUnlocked(endingToUnlock);
}

void HeroSkinUnlockable::Describe(Engine::TypeBuilder<HeroSkinUnlockable>& t) {
    t.Field("descriptionKey", &HeroSkinUnlockable::descriptionKey);
    t.Field("endingToUnlock", &HeroSkinUnlockable::endingToUnlock);
    t.Field("skin", &HeroSkinUnlockable::skin);
}

}  // namespace Brem
