#include "app/Breakable.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace App {

void Breakable::OnDamage(const Brem::Damage& damage) {
    // One swing is one hit, however many of its colliders touch.
    if (broken_ || damage.ID == lastHit_) return;
    lastHit_ = damage.ID;
    toughness -= damage.amount;
    if (toughness <= 0) Break();
}

void Breakable::Break() {
    if (broken_) return;
    broken_ = true;
    if (auto* burst = Owner().GetComponentInChildren<Engine::ParticleSystem>(true)) {
        // The burst outlives the pot by the time it takes.
        burst->GetTransform().SetParent(nullptr, true);
        burst->Play();
        GetWorld().Destroy(&burst->Owner(), 1);
    }
    GetWorld().Destroy(&Owner());
}

}  // namespace App
