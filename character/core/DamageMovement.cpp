/*
 * Checks, when a death movement is initialised, that the implementation created for it can play a
 * death.
 */
#include "character/core/DamageMovement.hpp"

#include "engine/Console.hpp"

namespace Stridekit {

Movement* DeathMovement::Init(Character& c) {
    Movement* made = BaseMovement<DeathMovement>::Init(c);
    // A null result and this component itself pass through unchanged; only a separate
    // implementation is checked.
    if (made && made != this && !dynamic_cast<DamageMovement*>(made)) {
        Engine::Console::Error("A death movement must name a damage movement class: " + movementType);
        return nullptr;
    }
    return made;
}

}  // namespace Stridekit
