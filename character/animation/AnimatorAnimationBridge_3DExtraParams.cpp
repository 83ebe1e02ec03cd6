/*
 * Extends the base bridge's start and update with slope and health parameters, sent after the base
 * has done its own work each frame.
 */
#include "character/animation/AnimatorAnimationBridge_3DExtraParams.hpp"

#include "character/health/CharacterHealth.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

void AnimatorAnimationBridge_3DExtraParams::Start() {
    AnimatorAnimationBridge_3D::Start();
    // The base Start returns nothing, so its success has to be read from this flag before the mob
    // is used.
    if (!Initialised()) return;
    if (auto* mob = dynamic_cast<Engine::Component*>(Mob())) health_ = mob->GetComponent<CharacterHealth>();
}

void AnimatorAnimationBridge_3DExtraParams::Update() {
    AnimatorAnimationBridge_3D::Update();
    if (!Initialised()) return;
    if (IMob* mob = Mob()) SetFloatParameter("SlopeRotation", mob->SlopeActualRotation());
    if (const CharacterHealth* health = health_.Get())
        SetFloatParameter("Health", static_cast<float>(health->CurrentHealth()));
}

}  // namespace Stridekit
