/*
 * Loads an ending when something enters the trigger, choosing by how many skills the hero carries.
 */
#include "proto/endings/EndTrigger.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "proto/endings/GameManager.hpp"
#include "proto/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Proto {

void EndTrigger::Describe(Engine::TypeBuilder<EndTrigger>& t) {
    t.Field("endingType", &EndTrigger::endingType).Field("requireFullWeight", &EndTrigger::requireFullWeight);
}

// Only the princess ending varies with the count; other types come back unchanged.
EndingTypes EndTrigger::EndingFor(int skills) const {
    if (endingType == EndingTypes::Princess && skills >= kEquippedSkills) return EndingTypes::PrincessNoEquipment;
    return endingType;
}

void EndTrigger::OnTriggerEnter2D(Engine::Collider2D&) {
    const Hero* hero = Hero::Current();
    // With no current hero the count is 0.
    const int skills = hero ? static_cast<int>(hero->currentSkills.size()) : 0;
    if (requireFullWeight) {
        // Exactly kFullWeight skills is not enough; it takes at least one more. The delayed call
        // loads endingType directly, without passing through EndingFor.
        if (skills > kFullWeight) Invoke("DelayedEnding", kFullWeightDelay);
        return;
    }
    Brem::Core::Log()->Debug("Skills: {0}", skills);
    // The trigger keeps its own ending: a lighter hero coming by later still gets the princess.
    GameManager::LoadEnding(EndingFor(skills));
}

void EndTrigger::DelayedEnding() { GameManager::LoadEnding(endingType); }

}  // namespace Proto
