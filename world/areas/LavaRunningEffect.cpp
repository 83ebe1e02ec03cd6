/*
 * Passes one particle system to the camera on trigger entry and takes it back on exit, using the
 * static attach and detach helpers of LavaRisingEffect. Both handlers resolve the handle at the
 * moment of the event, so an unset or destroyed particle system turns them into no-ops.
 */
#include "world/areas/LavaRunningEffect.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "world/areas/LavaRisingEffect.hpp"

namespace Brem {

void LavaRunningEffect::Describe(Engine::TypeBuilder<LavaRunningEffect>& t) {
    t.Field("particles", &LavaRunningEffect::particles)
        .Field("onCameraProportionPositionX", &LavaRunningEffect::onCameraProportionPositionX)
        .Field("onCameraProportionPositionY", &LavaRunningEffect::onCameraProportionPositionY)
        .Field("timeAfterExitDeactivation", &LavaRunningEffect::timeAfterExitDeactivation);
}

void LavaRunningEffect::OnTriggerEnterAction(Engine::Collider2D&) {
    if (Engine::ParticleSystem* p = particles.Get())
        LavaRisingEffect::AttachToCamera(p->GetTransform(), p, onCameraProportionPositionX,
                                         onCameraProportionPositionY);
}

void LavaRunningEffect::OnTriggerExitAction(Engine::Collider2D&) {
    // Unlike the entry, this passes the handle itself rather than the raw pointer, along with the
    // delay and this component.
    if (Engine::ParticleSystem* p = particles.Get())
        LavaRisingEffect::DetachFromCamera(p->GetTransform(), particles, timeAfterExitDeactivation, this);
}

}  // namespace Brem
