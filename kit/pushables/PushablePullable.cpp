/*
 * Stores a pull as a pending offset in the fields inherited from Pushable; a newer pull replaces
 * an unapplied one.
 */
#include "kit/pushables/PushablePullable.hpp"

#include "engine/physics/Rigidbody2D.hpp"

namespace Stridekit {

void PushablePullable::Pull(IMob&, Engine::Vec2 amount) {
    Engine::Rigidbody2D* body = body2D.Get();
    if (!body) return;
    if (resetVelocityOnPush) ResetVelocity(*body);
    targetPosition = amount;
    targetSet = true;
}

}  // namespace Stridekit
