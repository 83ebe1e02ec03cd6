#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class CharacterHealth;

/// Lets the owner act while the character has at least `requiredHealth`; with numberConsumed,
/// acting costs that much health, and kills the character when it has no more than that.
class MinimumHealthCondition : public AdditionalCondition {
public:
    Engine::Handle<CharacterHealth> characterHealth;
    int32_t requiredHealth = 0;
    int32_t numberConsumed = 0;
    bool cacheCharacterHealth = true;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;
    void Activated(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<MinimumHealthCondition>& t) {
        t.Field("requiredHealth", &MinimumHealthCondition::requiredHealth)
            .Field("numberConsumed", &MinimumHealthCondition::numberConsumed)
            .Field("cacheCharacterHealth", &MinimumHealthCondition::cacheCharacterHealth);
    }

private:
    CharacterHealth* FindHealth(Character* character);
};

}  // namespace Stridekit
