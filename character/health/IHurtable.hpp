#pragma once
#include "character/core/Damage.hpp"

namespace Stridekit {

class IMob;

/// Anything that can be hurt where a hit box touches it: a character's hurt box, the world
/// kit's enemies, hazards and destructible platforms.
class IHurtable {
public:
    virtual ~IHurtable() = default;
    virtual void Damage(DamageInfo* info) = 0;
    /// The mob that owns this hurt box, or none.
    virtual IMob* Mob() = 0;
};

}  // namespace Stridekit
