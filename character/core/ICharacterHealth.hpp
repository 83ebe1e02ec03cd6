#pragma once
#include "character/core/Damage.hpp"

namespace Stridekit {

/// What the movements need of a character's health (the health component on the character's
/// scene object implements it): hurting the character, and switching invulnerability on and off.
class ICharacterHealth {
public:
    virtual ~ICharacterHealth() = default;
    /// Turns a hit into health loss (or death) as the health decides.
    virtual void Damage(DamageInfo* info) = 0;
    /// Invulnerable until SetVulnerable.
    virtual void SetInvulnerable() = 0;
    virtual void SetVulnerable() = 0;
};

}  // namespace Stridekit
