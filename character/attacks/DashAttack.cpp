/*
 * Fixes a direction when the attack takes control, then sets velocity and moves the character
 * along it whenever DoMove() runs.
 */
#include "character/attacks/DashAttack.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

bool DashAttack::Attack() {
    const bool tookControl = BasicAttacks::Attack();
    // Read once at the start, so turning round later does not bend the dash.
    if (tookControl) dashDirection = character->LastFacedDirection();
    return tookControl;
}

void DashAttack::DoMove() {
    // The initial 0 moves nothing. At speed 5 facing left, a 0.02 s frame moves the character by
    // -0.1.
    if (dashDirection != 1 && dashDirection != -1) return;
    const float speed = dashSpeed * static_cast<float>(dashDirection);
    character->SetVelocityX(speed);
    character->Translate(speed * TimeManager::FrameTime(), 0, false);
}

void DashAttack::Describe(Engine::TypeBuilder<DashAttack>& t) {
    t.Field("dashSpeed", &DashAttack::dashSpeed).Field("dashDirection", &DashAttack::dashDirection);
}

}  // namespace Stridekit
